#!/usr/bin/env bash
# shots.sh PILOT WIDTHxHEIGHT: plays through the campaign taking pictures, and checks that every screen was reached
# and that nothing asked for a picture that is not there.
set -euo pipefail
pilot=$1 size=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

fail() {
    echo "FAILED: $1" >&2
    exit 1
}

last=$("$pilot" --size "$size" --log "$folder/game.log" shots "$folder/shots" | tail -n 1)
echo "$last"
[[ $last =~ ^shots=[0-9]+$ ]] || fail "no count of pictures"
pictures=("$folder"/shots/*.png)
[[ ${#pictures[@]} == "${last#shots=}" ]] || fail "the count is not that of the pictures saved"

! grep -m 5 'miss texture' "$folder/game.log" || fail "the play asked for missing pictures"
for screen in title lobby briefing selection tutorial talk build-ring pause slot-machine unlock result-win result-lose \
    levelup finish-cooldown levelup-locked early-unlock help-1 help-2 lane-left lane-right map-1; do
    compgen -G "$folder/shots/*-$screen*.png" >/dev/null || fail "no picture of $screen"
done
for stage in $(seq -w 1 22); do
    compgen -G "$folder/shots/*-stage$stage-battle.png" >/dev/null || fail "no battle of stage $stage"
done
