#!/usr/bin/env bash
# Makes a table of packages with the program given and prints the SHA-256 of
# every file they hold, one line each, sorted: a change that should not alter
# what `make` writes (a move of code, a rename) is checked by running this
# with the program before and after and comparing the two outputs.
#
#   tools/package-hashes/package-hashes.sh PROGRAM [SCRATCH]
#
# The voices are made here: speech from espeak-ng, a tone from sox, and a
# recorded voice of asterisk-core-sounds-en-g722 made into a noisy laptop
# recording (so trimming, levelling and noise reduction all have work).
set -euo pipefail
program=$(realpath "$1")
scratch=${2:-$(mktemp -d)}
mkdir -p "$scratch"
cd "$scratch"

espeak-ng -w speech.wav "Welcome to our shop. Fresh bread every morning, and coffee until six." 2>/dev/null
sox -R -n -r 44100 -c 2 -b 16 tone.wav synth 2.5 sine 440 vol 0.3
clip=/usr/share/asterisk/sounds/en_US_f_Allison/vm-intro.g722
if [ -f "$clip" ]; then
  ffmpeg -loglevel error -y -f g722 -i "$clip" -ar 48000 -ac 1 clean.wav
  sox -R -n -r 48000 -c 1 -b 16 noise.wav synth 6 pinknoise vol 0.01 : synth 6 sine 50 vol 0.004
  sox -R clean.wav padded.wav vol 0.15 pad 1.5 2
  sox -R -m padded.wav noise.wav laptop.wav trim 0 "$(soxi -D padded.wav)"
else
  cp speech.wav laptop.wav
fi
ffmpeg -loglevel error -y -i speech.wav -codec:a libmp3lame -b:a 64k speech.mp3
printf 'Welcome to our shop.\nFresh bread every morning.\n' > transcript.txt

# name | options
cases=(
  "plain|--voice speech.wav --no-level --no-trim"
  "polished|--voice speech.wav"
  "laptop|--voice laptop.wav"
  "laptop-denoise|--voice laptop.wav --denoise"
  "laptop-raw|--voice laptop.wav --no-level --no-trim"
  "mp3|--voice speech.mp3 --design 4 --buttons 1 --color #FF8000 --width 200"
  "loop|--voice speech.wav --loop 3 --fade-up --fade-out --start-volume 80 --bg-volume 10 --lead-time 2 --end-time 4"
  "stereo|--voice tone.wav --stereo --bitrate 128 --sample-rate 44100 --no-trim"
  "options|--voice speech.wav --autoplay --jump-url https://example.com/thanks.html --transcript-file transcript.txt --design 6"
  "web|--voice speech.wav --web-address https://www.myshop.com/audio/ --loop 12"
  "flash|--voice speech.wav --flash-only --design 2"
  "flash-web|--voice speech.wav --flash-only --web-address https://www.myshop.com/audio/"
  "bread|--voice speech.wav --name Bäckerei --bitrate 8 --sample-rate 11025"
)
for entry in "${cases[@]}"; do
  name=${entry%%|*}
  # shellcheck disable=SC2086
  "$program" make --quiet ${entry#*|} --out "out-$name" > "tag-$name.txt"
done
# A package changed through --from, in place and into another folder.
"$program" make --quiet --from out-loop/Project1 --color '#336699' --no-fade-out > tag-from.txt
"$program" make --quiet --from out-options/Project1 --out out-copy --name Copy > tag-copy.txt

find . -path './out-*' -type f -print0 -o -name 'tag-*' -type f -print0 | sort -z | xargs -0 sha256sum
