#!/usr/bin/env bash
# A recording replays to the same profile: replay.sh PILOT WIDTHxHEIGHT [--mute]. Stages 1 and 2 are played by touches
# from launch and recorded; the recording is replayed with nothing drawn and with the real renderer drawing four frames
# a second, at the same size and with the same sound switches, and each run's profile in memory is compared.
set -euo pipefail
pilot=$1 size=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "FAILED: $1" >&2
    exit 1
}

# Upgrades would wait for their cool-down by moving the wall clock, which a recording does not hold.
"$pilot" --size "$size" "$@" --record "$work/play.rec" --profile "$work/played.xml" campaign --no-upgrades --stop-before 3
"$pilot" --size "$size" "$@" --replay "$work/play.rec" --profile "$work/null.xml" replay
"$pilot" --size "$size" "$@" --offscreen --replay "$work/play.rec" --profile "$work/drawn.xml" replay --draw-every 15

[[ $(grep -o 'Class="PlayerLevelProgress"' "$work/played.xml" | wc -l) -ge 3 ]] || fail "stages 1 and 2 were not both won"
cmp "$work/played.xml" "$work/null.xml" || fail "the replay without drawing ends in another profile"
cmp "$work/played.xml" "$work/drawn.xml" || fail "the replay on the real renderer ends in another profile"
echo "the same profile after $(wc -c <"$work/play.rec") bytes of recording"
