#!/usr/bin/env bash
# script.sh PILOT: follows a file of steps from the title into the lobby, and stops at the first step it cannot do.
set -euo pipefail
pilot=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

fail() {
    echo "FAILED: $1" >&2
    exit 1
}

cat >"$folder/steps" <<STEPS
# The splash and the title's intro.
wait 5
state
press onStartGame
wait 6
state
shot $folder/lobby.png
STEPS
said=$("$pilot" script "$folder/steps")
echo "$said"
[[ $(sed -n 1p <<<"$said") == scene=title ]] || fail "the title was not reached"
[[ $(sed -n 2p <<<"$said") =~ ^scene=[0-9]+\ gems=[0-9]+$ ]] || fail "start did not lead into the game"
[[ $(sed -n 3p <<<"$said") =~ ^frames=[0-9]+$ ]] || fail "no count of frames"
[[ -s $folder/lobby.png ]] || fail "no picture"

printf 'wait 1\n\nfly away\nstate\n' >"$folder/bad"
if said=$("$pilot" script "$folder/bad" 2>&1); then fail "a step it cannot do passed"; fi
[[ $said == "$folder/bad:3: cannot do \"fly away\"" ]] || fail "the bad step was reported as: $said"
