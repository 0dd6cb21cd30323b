# Writes the SHA-1 of PICTURE into OUTPUT: which picture a larger version was
# drawn for.
file(SHA1 ${PICTURE} hash)
file(WRITE ${OUTPUT} "${hash}\n")
