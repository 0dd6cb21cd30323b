#!/usr/bin/env bash
# Makes the seven voice clips of the characters with espeak-ng (Mandarin) and
# sox, into data/Sound/ or the folder given. The clips are kept in the project,
# so the game needs neither tool; run this again only to change a voice.
#
# Every clip: 22050 Hz, mono, 16-bit; silence trimmed, short fades at both
# ends, peak normalised (voices to -1 dBFS, the resting tune to -12 dBFS).
set -euo pipefail

out=${1:-"$(cd "$(dirname "$0")/.." && pwd)/data/Sound"}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# -R: same input, same bytes out (dither is seeded alike every run).
SOX=(sox -R)
FORMAT=(-r 22050 -c 1 -b 16)

# speak FILE TEXT "ESPEAK OPTIONS" "SOX EFFECTS"
# The voice is Mandarin with Latin read as pinyin: in this espeak-ng the plain
# "cmn" voice reads the Chinese characters out as English letters.
speak() {
  local file=$1 text=$2 espeak_options=$3 effects=$4
  # shellcheck disable=SC2086
  espeak-ng -v cmn-latn-pinyin $espeak_options -w "$work/raw.wav" "$text"
  # Trim the silence at both ends (the reverse lets the fade-out run from the
  # end without knowing the length), leave headroom for the voice effects,
  # cut the rumble below the voice, then fade in and normalise.
  # shellcheck disable=SC2086
  "${SOX[@]}" "$work/raw.wav" "${FORMAT[@]}" "$out/$file" \
    silence 1 0.02 0.3% reverse silence 1 0.02 0.3% fade q 0.06 reverse \
    gain -6 $effects highpass 60 fade q 0.02 gain -n -1
}

# The old sheep: slow, low and warm.
SHEEP=("-s 140 -p 30" "pitch -200 bass +3")
speak OldSheepYes.wav "真棒，好孩子！" "${SHEEP[@]}"
speak OldSheepNo.wav "没关系，再来。" "${SHEEP[@]}"

# The wolf: low and quick, playful.
WOLF=("-s 165 -p 20" "pitch -400")
speak WolfYes.wav "嘿嘿，算对啦！" "${WOLF[@]}"
speak WolfNo.wav "哎呀，差一点！" "${WOLF[@]}"

# The lamb: high and bright.
LAMB=("-s 175 -p 80" "pitch 300 treble +2")
speak WoollyYes.wav "答对了，好棒！" "${LAMB[@]}"
speak WoollyNo.wav "再想想！加油！" "${LAMB[@]}"

# The lamb's resting tune comes back every few seconds all game long: three
# soft rising notes with round ends and a little room, quieter than the voices
# (a sine carries more power than speech at the same peak).
note() { # NAME FREQUENCY
  "${SOX[@]}" -n "${FORMAT[@]}" "$work/$1.wav" synth 0.42 sine "$2" fade h 0.05 0.42 0.3
}
note n1 329.63 # E4
note n2 392.00 # G4
note n3 523.25 # C5
"${SOX[@]}" "$work/n1.wav" "$work/n2.wav" "$work/n3.wav" "${FORMAT[@]}" "$out/WoollyThink.wav" \
  pad 0 0.3 reverb 30 50 60 reverse fade q 0.3 reverse fade q 0.02 gain -n -12

for file in OldSheepYes OldSheepNo WoollyThink WoollyYes WoollyNo WolfYes WolfNo; do
  printf '%-12s %ss\n' "$file" "$(soxi -D "$out/$file.wav")"
done
