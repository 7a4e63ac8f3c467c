#!/usr/bin/env bash
# Holds the campaign to its balance by playing it: campaign.sh PILOT CHECK [TYPE]
set -euo pipefail
pilot=$1

# Shows the rows and keeps them. A stuck game or a failed assertion fails every check.
play() {
    local status=0
    rows=$("$pilot" campaign "$@") || status=$?
    echo "$rows"
    return $status
}

fail() {
    echo "FAILED: $1" >&2
    exit 1
}

case $2 in
plain)
    play
    grep -q '^won=22 of=22 ' <<<"$rows" || fail "a sensible player does not win every stage"
    ! grep -Eq '^ +[0-9]+ +1 +lost ' <<<"$rows" || fail "a sensible player loses a stage at the first try"
    grep -Eq '^ +[0-9]+ +[0-9] +won +\**-' <<<"$rows" || fail "every first win has three stars"
    ;;
idle)
    play --idle
    [[ $(grep -c ' idle ' <<<"$rows") == 22 ]] || fail "not every stage was tried"
    ;;
no-upgrades)
    play --no-upgrades
    ! grep -Eq '^ +15 ' <<<"$rows" || fail "stage 15 is reached without upgrades"
    ! "$pilot" campaign --no-upgrades --stop-before 15 >/dev/null 2>&1 ||
        fail "a campaign that ends before the stage it was to stop at reports success"
    ;;
slow)
    # A player who taps once every five seconds wins the first stages at the first try, whatever the seed.
    for seed in 0 1 2; do
        play --pace 5 --seed "$seed" --stop-before 4
        for stage in 1 2 3; do
            grep -Eq "^ +$stage +1 +won " <<<"$rows" || fail "a slow hand (seed $seed) does not win stage $stage at once"
        done
    done
    ;;
patient)
    # A player who taps once every three seconds wins the first fourteen stages, and earns the stars that open the
    # first cave on the way and wins it.
    play --pace 3 --stop-before 15
    for stage in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 21; do
        grep -Eq "^ +$stage +[0-9] +won " <<<"$rows" || fail "a hand of one touch in three seconds does not win stage $stage"
    done
    ;;
steady)
    # A player who taps once a second wins every stage, replaying earlier ones for gems where it must.
    play --pace 1
    grep -q '^won=22 of=22 ' <<<"$rows" || fail "a hand of one touch a second does not win every stage"
    ;;
only)
    play --only "$3"
    ! grep -Eq '^ +20 +[0-9] +won' <<<"$rows" || fail "$3 alone wins the campaign"
    ;;
*) fail "no such check: $2" ;;
esac
