# shellcheck shell=bash
# The instruments and the mixer shared by effects.sh and music.sh. Sourcing it makes $work, removed on exit.

export LC_ALL=C # Decimal points must be points, whatever the builder's locale.
readonly RATE=44100
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Repeatable noise and no dither, so that every build gives the same bytes.
sox() { command sox -R -D "$@"; }

# synth OUT ARGS...: the input has three channels so that up to three oscillators can sound together.
synth() { sox -r "$RATE" -c 3 -n -b 32 -c 1 "$1" synth "${@:2}"; }

# hertz NOTE: a letter, then b (flat) or p (koron, a quarter-tone flat) if needed, then the octave: Bb4, Ep5.
hertz() {
  awk -v note="$1" 'BEGIN {
    semitones = index("C.D.EF.G.A.B", substr(note, 1, 1)) - 10 + 12 * (substr(note, length(note)) - 4)
    print 440 * 2 ^ ((semitones - (note ~ /b/) - (note ~ /p/) / 2) / 12)
  }'
}

# partials OUT HZ RATIO:LEVEL:SECONDS...: a struck body, as sines that each die away at their own pace.
partials() {
  local out=$1 hz=$2 frequency level seconds parts=()
  while read -r frequency level seconds; do
    synth "$work/partial-$frequency.sox" "$seconds" sine "$frequency" remix 1 fade l 0 "$seconds" "$seconds"
    parts+=(-v "$level" "$work/partial-$frequency.sox")
  done < <(printf '%s\n' "${@:3}" | awk -F: -v hz="$hz" '{ print hz * $1, $2, $3 }')
  sox -m "${parts[@]}" "$out"
}

# course OUT HZ SECONDS CUTOFF: two strings a shade apart shimmer as a santur's do. The fundamental of sox's pluck
# is strong on some notes and missing on others, so it is filtered out and a sine takes its place.
course() {
  local out=$1 hz=$2 seconds=$3 cutoff=$4 sharp overtones ring
  read -r sharp overtones ring < <(awk -v hz="$hz" -v s="$seconds" 'BEGIN { print hz * 1.0018, hz * 1.6, s * 1.8 }')
  synth "$work/strings.sox" "$seconds" pluck "$hz" 0 0 55 45 80 pluck "$sharp" 0 0 50 35 80 \
    remix 1v0.25,2v0.15 highpass "$overtones" lowpass "$cutoff" fade t 0 "$seconds" "$seconds"
  partials "$work/body.sox" "$hz" "1:0.14:$ring" 2:0.03:0.4
  sox -m "$work/strings.sox" "$work/body.sox" "$out"
}

# The instruments. Each takes OUT and HZ.
play_santur() { course "$1" "$2" 2.4 3600; }
play_damped() { course "$1" "$2" 0.55 3000; }
play_setar() { course "$1" "$2" 2.2 1500; }
play_bass() { partials "$1" "$2" 1:0.4:6 2:0.25:4 3:0.12:3 4:0.05:2; }
play_bell() { partials "$1" "$2" 1:0.5:2.4 2:0.16:1.4 3.01:0.07:0.8 4.2:0.04:0.35; }
play_coin() { partials "$1" "$2" 1:0.4:0.45 1.51:0.14:0.3 2.32:0.14:0.25 3.17:0.07:0.12; }
play_wood() { partials "$1" "$2" 1:0.5:0.16 2.57:0.14:0.07 4.1:0.04:0.03; }
# The tombak: tom is the deep stroke at the centre of the skin, bak the dry one at its rim.
play_tom() { partials "$1" "$2" 1:0.4:0.8 1.59:0.16:0.4 2.14:0.12:0.3 2.92:0.08:0.2 4.6:0.05:0.1; }
play_bak() {
  partials "$work/skin.sox" "$2" 1:0.3:0.22 1.59:0.2:0.15 2.3:0.14:0.1 3.6:0.08:0.07
  synth "$work/slap.sox" 0.12 whitenoise remix 1v0.4 bandpass 2200 1q fade l 0 0.12 0.12
  sox -m "$work/skin.sox" "$work/slap.sox" "$1"
}
play_drone() { synth "$1" 7.6 triangle "$2" remix 1v0.5 lowpass 700 fade q 3.5 7.6 3.5; }

# perform OUT: mixes the "SECONDS INSTRUMENT NOTE LOUDNESS" lines on standard input; it takes at least two.
# Each instrument's note is made once, with a softened attack and 18 dB of room for others to ring over it.
perform() {
  local out=$1 at instrument note loudness sample inputs=()
  while read -r at instrument note loudness; do
    sample=$work/$instrument-$note.sox
    if [[ ! -f $sample ]]; then
      "play_$instrument" "$work/raw.sox" "$(hertz "$note")"
      sox "$work/raw.sox" "$sample" fade h 0.002 gain -n -18
    fi
    inputs+=(-v "$loudness" "|sox -R -D '$sample' -p pad $at")
  done
  sox -m "${inputs[@]}" "$out"
}
