#!/usr/bin/env bash
# Damaged installs: install.sh PILOT sample|all. With any one file of Resources gone, the game either plays on or
# stops with one line that names the file. It never crashes, hangs or harms the profile that it finds.
set -euo pipefail
pilot=$1 which=$2
resources=$(readlink -f "$(dirname "$pilot")/Resources")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The first stages won, and a save to go on from.
"$pilot" --save-dir "$work/profile" campaign --stop-before 4 >/dev/null

# What only grows: the stars won and the stages opened.
progress() {
    local file=$1/playerInfo.xml
    [[ $(tail -c 9 "$file") == '</Object>' ]] || {
        echo "not whole"
        return
    }
    echo "$(grep -o '<starNum Class="int" Value="[0-9]*"' "$file" | tr -dc '0-9\n' | awk '{ s += $1 } END { print s + 0 }')" \
        "$(grep -o 'Class="PlayerLevelProgress"' "$file" | wc -l)"
}
before=$(progress "$work/profile")

# All the files, or a few of each kind: the first and the last in the listing and every 15th, with every layout and
# the lists of the buildings and the units, which the game cannot do without.
listing() {
    (cd "$resources" && find . -type f | sed 's|^\./||' | sort) |
        if [[ $which == all ]]; then cat; else awk -F. '{ kind = $NF; n[kind]++ } n[kind] == 1 || NR % 15 == 0 || kind == "ccbi" || /traplist|monsterIndex/ { print } { last[kind] = $0 } END { for (k in last) print last[k] }' | sort -u; fi
}

# try FILE: prints nothing when the game behaved. Failed assertions are the game's own notes on what it went without.
try() {
    local missing=$1 place status=0 said figures
    place=$(mktemp -d "$work/try.XXXXXX")
    cp -rs "$resources" "$place/"
    # Only ever the link goes, never the installed file.
    [[ -L $place/Resources/$missing ]] || {
        echo "$missing: no link to remove"
        return
    }
    rm "$place/Resources/$missing"
    cp -r "$work/profile" "$place/saves"
    figures=$(timeout 300 "$pilot" --data "$place" --save-dir "$place/saves" monkey --seed 3 --frames 4000 \
        2>"$place/said") || status=$?
    said=$(grep -v 'an assertion failed' "$place/said" || true)
    if ((status == 124)); then
        echo "$missing: the game hung"
    elif ((status > 1)) || [[ $(tail -n 1 <<<"$figures") != frames=* ]]; then
        echo "$missing: the game crashed with status $status: $said"
    elif [[ $said == *"the game quit: "* ]]; then
        [[ $said == *"$missing"* && $said != *$'\n'* ]] || echo "$missing: the game stopped without naming it: $said"
    elif [[ -n $said ]]; then
        echo "$missing: the game neither played on nor named the file: $said"
    fi
    local after
    after=$(progress "$place/saves")
    if [[ $after == "not whole" ]] || (($(cut -d' ' -f1 <<<"$after") < $(cut -d' ' -f1 <<<"$before"))) ||
        (($(cut -d' ' -f2 <<<"$after") < $(cut -d' ' -f2 <<<"$before"))); then
        echo "$missing: the profile went from $before to $after"
    fi
    rm -rf "$place"
}
export -f try progress
export pilot resources work before

faults=$(listing | xargs -P 3 -I{} bash -c 'try "$1"' _ {})
tried=$(listing | wc -l)
if [[ -n $faults ]]; then
    echo "$faults"
    echo "FAILED: $(wc -l <<<"$faults") of $tried missing files"
    exit 1
fi
echo "files=$tried faults=0"
