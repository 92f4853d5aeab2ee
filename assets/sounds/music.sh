#!/usr/bin/env bash
# Makes the background music: a seamless loop for santur, setar and tombak, in Shur on D and in 6/8.
set -euo pipefail

out_dir=${1:?usage: music.sh OUT_DIR}
# shellcheck source-path=SCRIPTDIR source=instruments.sh
source "$(dirname "${BASH_SOURCE[0]}")/instruments.sh"
mkdir -p "$out_dir"

readonly EIGHTH=0.32 # seconds
readonly PEAK_DB=-17 # well below the effects

# A line is a bar: melody | bass note and the setar's two answers | tombak. A blank line ends a phrase.
# Melody: NOTE:EIGHTHS (one if left out), - for a rest, NOTE~ for a tremolo, GRACE/NOTE for a grace note.
# Tombak: a sign to each sixteenth: T deep stroke, B rim stroke, b fingertip, . nothing.
score() {
  cat <<'SCORE'
# The opening circles the home note.
C5 D5:2 D5 Ep5 F5            | D2 A3 D4  | T.....b.....
G5/F5:2 Ep5 D5~:3            | D2 A3 D4  | T.....b...b.
F5:1.5 Ep5:.5 D5 Ep5 D5 C5   | C2 G3 C4  | T.....b.....
Ep5/D5:4 -:2                 | D2 A3 D4  | T...b.B...b.

C5 D5 Ep5 F5:2 G5            | D2 A3 D4  | T...b.B.....
G5~:3 A5/G5 F5 Ep5           | G2 D4 G4  | T...b.B...b.
F5 G5:.5 F5:.5 Ep5 Ep5:2 C5  | C2 G3 C4  | T...b.B.....
D5~:3 -:3                    | D2 A3 D4  | T...b.B.bbb.

# It climbs to the fourth and lingers there.
G5:2 G5 F5 G5 A5             | G2 D4 G4  | T..bb.B.T.b.
Bb5/A5:2 G5 G5~:3            | G2 D4 G4  | T...b.B...b.
F5:1.5 G5:.5 A5 G5 F5 Ep5    | F2 C4 F4  | T..bb.B.T.b.
G5/F5:4 - F5                 | F2 C4 A3  | T...b.B.....

G5 A5 Bb5 C6/Bb5:2 A5        | G2 D4 G4  | T..bb.B.T.b.
A5~:3 G5:1.5 F5:.5 G5        | F2 C4 F4  | T...b.B...b.
A5 G5 F5 G5:.5 F5:.5 Ep5 F5  | C2 G3 C4  | T..bb.B.T.b.
G5~:4 -:2                    | G2 D4 G4  | T...b.B.bbbb

# The peak, and the way down by steps.
A5 Bb5 C6 C6~:3              | F2 C4 F4  | T..bb.B.T.B.
D6/C6:1.5 Bb5:.5 A5 Bb5:2 G5 | G2 D4 G4  | T..bb.B.T.b.
Bb5/A5:1.5 G5:.5 F5 A5:2 F5  | F2 C4 F4  | T..bb.B.T.B.
G5:4 -:2                     | G2 D4 Bb3 | T...b.B...bb

A5/G5:1.5 F5:.5 Ep5 G5:2 Ep5 | C2 G3 C4  | T..bb.B.T.b.
G5/F5:1.5 Ep5:.5 D5 F5:2 D5  | D2 A3 D4  | T...b.B...b.
Ep5~:3 F5/Ep5 D5 C5          | C2 G3 C4  | T...b.B.....
D5:4 -:2                     | D2 A3 D4  | T.....b.....

# A quiet answer below the home note, then the close.
A4:2 Bb4 C5:2 D5             | F2 C4 F4  | ......b.....
D5/C5:2 Bb4 A4~:3            | F2 C4 F4  | ......b...b.
G4 A4 Bb4 C5/Bb4 A4 Bb4      | G2 D4 G3  | T.....b.....
C5:4 -:2                     | C2 G3 C4  | T.....b...b.

D5 Ep5 F5 G5~:3              | G2 D4 G4  | T...b.B.....
G5/F5:1.5 Ep5:.5 D5 Ep5:2 C5 | C2 G3 C4  | T...b.B...b.
F5/Ep5 D5 C5 D5~:3           | D2 A3 D4  | T...b.B.....
D5:3 -:3                     | D2 A3 D4  | T.....b...b.

SCORE
}

# Turns the score into a file of strokes for each phrase, and prints each phrase's length in samples.
arrange() {
  awk -F'|' -v eighth="$EIGHTH" -v rate="$RATE" -v dir="$work" '
    # Our own generator, because rand() differs from one awk to the next.
    function chance() { seed = (seed * 75 + 74) % 65537; return seed / 65537 }

    # A hand is never quite even in time or in weight.
    function strike(beat, instrument, note, loudness,    at) {
      at = (6 * bar + beat) * eighth + 0.012 * chance()
      printf "%.4f %s %s %.3f\n", at, instrument, note, loudness * (0.88 + 0.24 * chance()) > (dir "/strokes-" phrase)
    }

    function tremolo(beat, note, eighths,    i, count) {
      count = 4 * eighths - 2
      for (i = 1; i < count; i++) strike(beat + i / 4, "damped", note, (i % 2 ? 0.34 : 0.44) * (1 - 0.4 * i / count))
    }

    function melody(text,    words, count, i, field, note, eighths, beat, delay, rolled) {
      count = split(text, words, " ")
      for (i = 1; i <= count; i++) {
        eighths = split(words[i], field, ":") > 1 ? field[2] : 1
        note = field[1]
        rolled = sub(/~/, "", note)
        delay = 0
        if (split(note, field, "/") > 1) {
          strike(beat, "damped", field[1], 0.45)
          note = field[2]
          delay = 0.22
        }
        if (note != "-") strike(beat + delay, eighths < 1 ? "damped" : "santur", note, beat % 3 ? 0.7 : 0.95)
        if (rolled) tremolo(beat, note, eighths)
        beat += eighths
      }
      if (beat != 6) { print "music.sh: not six eighths: " text > "/dev/stderr"; exit 1 }
    }

    function accompaniment(text,    notes) {
      split(text, notes, " ")
      strike(0, "bass", notes[1], 0.4)
      strike(2, "setar", notes[2], 0.26)
      strike(bar % 2 ? 4 : 3, "setar", notes[3], 0.3)
      # The two drone notes overlap, so that one swells while the other fades.
      if (bar % 2 == 0) strike(0, "drone", bar ? "D4" : "D3", bar ? 0.035 : 0.06)
    }

    function tombak(text,    i, sign) {
      gsub(/ /, "", text)
      for (i = 0; i < 12; i++) {
        sign = substr(text, i + 1, 1)
        if (sign == "T") strike(i / 2, "tom", "A2", 0.5)
        if (sign == "B") strike(i / 2, "bak", "A4", 0.36)
        if (sign == "b") strike(i / 2, "bak", "D5", 0.17)
      }
    }

    BEGIN { phrase = 0 }
    /^#/ { next }
    NF { melody($1); accompaniment($2); tombak($3); bar++; next }
    { printf "%.0f\n", 6 * bar * eighth * rate; phrase++; bar = 0 }
  '
}

score | arrange > "$work/lengths"

# Mixing phrase by phrase spares sox from padding every stroke out to the whole length of the piece.
phrase=0
length=0
phrases=()
while read -r samples; do
  perform "$work/phrase.sox" < "$work/strokes-$phrase"
  sox "$work/phrase.sox" "$work/phrase-$phrase.sox" pad "${length}s"
  phrases+=(-v 1 "$work/phrase-$phrase.sox")
  phrase=$((phrase + 1))
  length=$((length + samples))
done < "$work/lengths"
sox -m "${phrases[@]}" "$work/piece.sox" pad 0 4 highpass 45 reverb 60 55 85 100 18 -3

# What rings on past the last bar is laid over the first, so that the end runs straight into the start.
sox "$work/piece.sox" "$work/tail.sox" trim "${length}s"
sox -m "$work/piece.sox" "$work/tail.sox" -b 16 "$out_dir/music.wav" trim 0 "${length}s" gain -n "$PEAK_DB"
