#!/usr/bin/env bash
# Makes the game's sound effects. Their notes come from the music's mode, Shur on D, so the two never clash.
set -euo pipefail

out_dir=${1:?usage: effects.sh OUT_DIR}
# shellcheck source-path=SCRIPTDIR source=instruments.sh
source "$(dirname "${BASH_SOURCE[0]}")/instruments.sh"
mkdir -p "$out_dir"

# effect NAME SECONDS PEAK_DB STROKE...: a stroke is "SECONDS INSTRUMENT NOTE LOUDNESS".
# The second half fades out, so that whatever still rings ends in silence.
effect() {
  local name=$1 seconds=$2 peak=$3 fade
  fade=$(awk -v seconds="$seconds" 'BEGIN { print seconds / 2 }')
  printf '%s\n' "${@:4}" | perform "$work/effect.sox"
  sox "$work/effect.sox" "$work/padded.sox" pad 0 "$seconds"
  sox "$work/padded.sox" -b 16 "$out_dir/$name.wav" \
    highpass 60 reverb 30 60 40 100 0 -6 fade h 0.001 "$seconds" "$fade" gain -n "$peak"
}

# Heard constantly, so brief and soft: one knock, a falling pair, a rising pair.
effect tap 0.07 -13 '0 wood A5 1' '0 wood D5 0.4'
effect back 0.13 -13 '0 wood G5 0.8' '0.05 wood D5 1'
effect ok 0.18 -13 '0 wood A5 0.8' '0.055 wood D6 0.8' '0.055 bell D6 0.25'

# These repeat while a button is held. Coins fall as they are paid and rise as they come in.
effect buy 0.2 -11 '0 coin D7 0.7' '0.055 coin A6 1' '0.055 wood D5 0.6'
effect sell 0.2 -11 '0 coin G6 0.8' '0.04 coin C7 0.7' '0.08 coin D7 1'

# Notices.
effect message 0.7 -10 '0 bell D6 0.8' '0.13 bell A5 1'
effect tutorial 0.8 -10 '0 wood D5 0.4' '0 bell D5 0.8' '0.11 bell F5 0.7' '0.22 bell G5 1'
effect event 1.15 -5 \
  '0 tom D3 1' '0 setar D4 0.6' '0.16 tom D3 0.7' '0.32 tom D3 0.9' '0.32 santur G4 0.7' '0.32 santur C5 0.8'
effect event_report 1.15 -6 \
  '0 bak A4 0.5' '0 damped G5 0.8' '0.13 damped F5 0.7' '0.26 damped Ep5 0.8' '0.42 santur D5 1' '0.42 setar D4 0.6'

# Work done.
effect submit 0.45 -7 '0 bak A4 0.6' '0.09 tom D3 0.9' '0.09 damped D5 0.7' '0.11 damped A5 0.7'
effect build 0.85 -6 \
  '0 wood G4 0.9' '0 bak D4 0.6' '0.14 wood A4 0.9' '0.14 bak D4 0.6' \
  '0.3 tom D3 0.9' '0.3 santur G4 0.6' '0.32 santur D5 0.7'
effect upgrade 0.8 -6 '0 damped G4 0.7' '0.08 damped C5 0.8' '0.16 damped D5 0.8' '0.24 santur G5 1' '0.24 bell G5 0.3'
effect skill 0.9 -7 \
  '0 damped A5 0.4' '0.055 damped A5 0.5' '0.11 damped A5 0.6' '0.165 damped C6 0.7' \
  '0.25 bell D6 0.8' '0.25 santur D5 0.6'

# Celebrations.
effect gift 1 -8 '0 bell F5 0.7' '0.08 bell A5 0.7' '0.16 bell C6 0.7' '0.24 bell A5 0.5' '0.34 bell F6 0.9'
effect reward 1 -6 \
  '0 santur G4 0.7' '0.03 santur D5 0.7' '0.06 santur G5 0.8' '0.12 coin G6 0.7' '0.2 coin D7 0.7' \
  '0.26 coin A6 0.6' '0.35 coin C7 0.6' '0.41 coin G6 0.4' '0.5 coin D7 0.6'
effect level_up 1.28 -4 \
  '0 tom D3 0.7' '0 damped D5 0.7' '0.09 damped Ep5 0.6' '0.18 damped F5 0.7' '0.27 damped G5 0.7' \
  '0.36 damped A5 0.8' '0.36 bak A4 0.4' '0.5 tom D3 0.8' '0.5 santur D5 0.6' '0.515 santur A5 0.6' \
  '0.53 santur D6 0.9' '0.53 bell D6 0.4'
