# SPDX-FileCopyrightText: 2026 Qorvane
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the SHA-1 of PICTURE into OUTPUT: which picture a larger version was
# drawn for.
file(SHA1 ${PICTURE} hash)
file(WRITE ${OUTPUT} "${hash}\n")
