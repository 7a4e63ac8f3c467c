#!/usr/bin/env bash
# report.sh LINE COMMAND...: runs a tool that ends its report with a verdict, and passes only when the tool exited
# cleanly and its last line is LINE (an extended regular expression for the whole line). A tool that crashed may well
# have printed a clean verdict first.
set -uo pipefail
verdict=$1
shift
said=$(mktemp)
trap 'rm -f "$said"' EXIT

fail() {
    echo "FAILED: $1" >&2
    exit 1
}

"$@" | tee "$said"
status=${PIPESTATUS[0]}
((status <= 128)) || fail "$(basename "$1") was ended by signal $((status - 128))"
((status == 0)) || fail "$(basename "$1") exited with status $status"
last=$(tail -n 1 "$said")
[[ $last =~ ^($verdict)$ ]] || fail "the last line is not the verdict $verdict: $last"
