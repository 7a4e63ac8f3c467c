#!/usr/bin/env bash
# host.sh GAME CHECK: tries the real program from outside, in a real window where the check needs one.
set -euo pipefail
game=$1 check=$2

if [[ $check != errors && -z ${ON_VIRTUAL_DISPLAY:-} ]]; then
    # Each check has its own display numbers: two that look for a free one at once may pick the same.
    ON_VIRTUAL_DISPLAY=1 exec xvfb-run --auto-servernum --server-num=$((100 + $$ % 800)) -s "-screen 0 960x640x24" "$0" "$@"
fi

saves=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -KILL $pid 2>/dev/null; rm -rf "$saves"' EXIT

fail() {
    echo "FAILED: $*"
    tail -n 20 "$saves/lanehold.log" 2>/dev/null
    exit 1
}

# eventually WHAT COMMAND..., for up to $patience seconds
eventually() {
    local what=$1 deadline=$((SECONDS + ${patience:-120}))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || fail "$what"
        sleep 0.2
    done
}

logged() { grep -qs "$1" "$saves/lanehold.log"; }
click() { xdotool mousemove "$1" $((640 - $2)) click 1; }
has_ended() { ! kill -0 $pid 2>/dev/null; }

launch_to_title() {
    rm -f "$saves/lanehold.log"
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$saves/heard "$game" --size 960x640 --save-dir "$saves" "$@" &
    pid=$!
    eventually "the title never came" logged "~StartGameLayer"
    sleep 2  # The buttons slide in.
}

expect_clean_exit() {
    eventually "the game did not quit on $1" has_ended
    wait $pid || fail "$1 gave the status $?"
    pid=
}

# refuses TEXT COMMAND...: a refusal is an exit with a status of failure and one line, never a crash.
refuses() {
    local text=$1 said status=0
    shift
    said=$("$@" --save-dir "$saves" 2>&1) || status=$?
    ((status != 0)) || fail "$* succeeded"
    ((status < 128)) || fail "$* was ended by signal $((status - 128))"
    [[ $said == "lanehold: "*"$text"* && $said != *$'\n'* ]] || fail "$* said: $said"
}

errors() {
    refuses --colour "$game" --colour
    refuses --size "$game" --size 12
    refuses --record "$game" --record ../elsewhere
    refuses Resources "$game" --data "$saves"
    refuses display env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$saves" "$game"
    refuses absent env SDL_VIDEODRIVER=offscreen "$game" --replay "$saves/absent"
    echo "not a recording" >"$saves/garbage"
    local file said status
    for file in "$saves/garbage" "$saves" /dev/null; do
        refuses "$file is not a recording" env SDL_VIDEODRIVER=offscreen "$game" --replay "$file"
    done
    one_line "empty name" "$game" --save-dir ""
    one_line "cannot write $saves/garbage/play" env SDL_VIDEODRIVER=offscreen "$game" --save-dir "$saves/garbage" \
        --record play
    [[ $("$game" --version) == Lanehold* ]] || fail "no version"

    # With no sound device, muted or not, the sound driver's own lines stay off the terminal.
    for file in --mute --size=960x640; do
        rm -f "$saves/lanehold.log"
        SDL_AUDIODRIVER=alsa ALSA_CARD=none SDL_VIDEODRIVER=offscreen "$game" --save-dir "$saves" "$file" \
            2>"$saves/said" &
        pid=$!
        eventually "the title never came" logged "~StartGameLayer"
        kill -TERM $pid
        expect_clean_exit SIGTERM
        said=$(<"$saves/said")
        [[ $said == "lanehold: no sound device: playing silently" ]] || fail "without a sound device, $file: $said"
    done
}

# one_line TEXT COMMAND...: as `refuses`, with the command's own options.
one_line() {
    local text=$1 said status=0
    shift
    said=$("$@" 2>&1) || status=$?
    ((status != 0 && status < 128)) || fail "$* gave the status $status"
    [[ $said == "lanehold: "*"$text"* && $said != *$'\n'* ]] || fail "$* said: $said"
}

# Every way of quitting keeps the profile; a second copy on the folder says so in one line and leaves the first alone.
saves() {
    local signal said status
    for signal in HUP INT TERM; do
        # The map's first-time mark tells that the map is up.
        rm -f "$saves/playerInfo.xml" "$saves/preferences.xml"
        launch_to_title
        eventually "a click on Play did not lead to the map" press_play
        kill -$signal $pid
        expect_clean_exit SIG$signal
        [[ -s $saves/playerInfo.xml ]] || fail "SIG$signal saved no profile"
    done

    rm -f "$saves/playerInfo.xml" "$saves/preferences.xml"
    launch_to_title
    status=0
    said=$("$game" --size 960x640 --save-dir "$saves" 2>&1) || status=$?
    ((status != 0 && status < 128)) || fail "a second copy on the folder gave the status $status"
    [[ $said == "lanehold: another copy of the game is using the save folder $saves/" ]] ||
        fail "a second copy said: $said"
    logged "~StartGameLayer" || fail "the second copy emptied the log of the first"
    eventually "a click on Play did not lead to the map" press_play
    kill -TERM $pid
    expect_clean_exit SIGTERM
    [[ -s $saves/playerInfo.xml ]] || fail "the first copy saved no profile"
}

press_play() { logged "analytics: firstMap" || { click 480 84 && false; }; }

window() {
    launch_to_title
    xdotool mousemove 480 320 key Escape
    expect_clean_exit Escape

    launch_to_title
    eventually "a click on Play did not lead to the map" press_play
    kill -TERM $pid
    expect_clean_exit SIGTERM
    [[ -s $saves/playerInfo.xml ]] || fail "quitting saved no profile"
}

last_second_is_silent() { [[ $(tail -c 352800 "$saves/heard" | tr -d '\0' | wc -c) == 0 ]]; }
last_second_is_heard() { ! last_second_is_silent; }
heard_so_far() { stat -c %s "$saves/heard"; }
heard_since() { [[ $(tail -c +$(($1 + 1)) "$saves/heard" | tr -d '\0' | wc -c) != 0 ]]; }

sound() {
    launch_to_title --mute
    [[ -s $saves/heard && $(tr -d '\0' <"$saves/heard" | wc -c) == 0 ]] || fail "--mute is not silent"
    click 836 48
    eventually "switching the music on stayed silent" last_second_is_heard
    click 836 48
    eventually "switching the music off did not silence it" last_second_is_silent
    # A switch clicks before it flips: switching the effects on is silent, switching them off is heard.
    local from
    from=$(heard_so_far)
    click 912 48
    sleep 1.5
    ! heard_since "$from" || fail "an effect was heard while the effects were off"
    from=$(heard_so_far)
    click 912 48
    eventually "an effect stayed silent while the effects were on" heard_since "$from"
    kill -TERM $pid
    expect_clean_exit SIGTERM
}

# entry KEY: the value of KEY in the installed desktop entry.
entry() { sed -n "s/^$1=//p" "$saves/moved/share/applications/lanehold.desktop"; }
# png_side FILE: the width and height of a PNG picture, as "W H".
png_side() { od -An -tu4 --endian=big -j16 -N8 "$1" | xargs; }

heard_blows() {
    local blows
    blows=$(grep -cs "skeleton event: sound:" "$saves/printed" || true)
    ((${blows:-0} >= $1))
}

# Some thousands of blows, or the whole of the replayed battle.
heard_or_ended() { heard_blows 2500 || grep -qs "lanehold: end" "$saves/said"; }

# A battle of stage 17 as the pilot plays it, recorded into $saves/battle, with the profile it starts from.
record_a_late_battle() {
    local pilot
    pilot=$(dirname "$game")/lanehold-pilot
    "$pilot" --save-dir "$saves/pilot" campaign --stop-before 17 >/dev/null
    cp -r "$saves/pilot/." "$saves"
    "$pilot" --save-dir "$saves/pilot" --record "$saves/battle" battle 17 >/dev/null
}

# What the game prints in a busy battle reaches lanehold.log, but no line more than a few times over.
log() {
    record_a_late_battle
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null "$game" --size 960x640 --save-dir "$saves" \
        --replay "$saves/battle" &
    pid=$!
    patience=600 eventually "the replayed battle never reached its blows" logged "further copies are left out"
    sleep 10
    kill -TERM $pid
    expect_clean_exit SIGTERM
    local most
    most=$(sort "$saves/lanehold.log" | uniq -c | sort -rn | awk 'NR == 1 { print $1 }')
    ((most <= 110)) || fail "a line comes $most times in the log"
    (($(stat -c %s "$saves/lanehold.log") < 4 * 1024 * 1024)) || fail "the log is over its bound"
    logged "skeleton event: sound:" || fail "the skeleton's sound events are not in the log"
}

# A late battle, played by the pilot and replayed in the real game until the crowd on the road has dealt some thousands
# of blows or the battle is over: what the mixer makes of it is well above silence and never reaches full scale.
crowd() {
    local stats
    record_a_late_battle
    # The log keeps only a few copies of each line; the terminal has them all.
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$saves/heard "$game" --size 960x640 --save-dir "$saves" \
        --replay "$saves/battle" --verbose >"$saves/printed" 2>"$saves/said" &
    pid=$!
    # A busy machine plays the battle slower than the clock.
    patience=600 eventually "the replayed battle neither ended nor dealt its blows" heard_or_ended
    heard_blows 1000 || fail "the replayed battle stayed quiet"
    kill -TERM $pid
    expect_clean_exit SIGTERM
    stats=$(sox -t f32 -r 44100 -c 2 "$saves/heard" -n stats 2>&1)
    echo "$stats"
    awk '/^Pk lev dB/ && $4 >= 0 { exit 1 }' <<<"$stats" || fail "the battle reached full scale"
    awk '/^RMS lev dB/ && $4 < -30 { exit 1 }' <<<"$stats" || fail "the battle is barely heard"
}

installed() {
    cmake --install "$(dirname "$game")" --prefix "$saves/any folder" >/dev/null
    mv "$saves/any folder" "$saves/moved"

    local said side icon
    said=$(desktop-file-validate "$saves/moved/share/applications/lanehold.desktop" 2>&1) || said+=" (refused)"
    [[ -z $said ]] || fail "the desktop entry: $said"
    [[ -x $saves/moved/bin/$(entry Exec) ]] || fail "the desktop entry starts $(entry Exec), which is not installed"
    for side in 16 22 24 32 48 64 128 256; do
        icon=$saves/moved/share/icons/hicolor/${side}x$side/apps/$(entry Icon).png
        [[ -s $icon ]] || fail "no $side px icon"
        [[ $(png_side "$icon") == "$side $side" ]] || fail "the $side px icon is $(png_side "$icon")"
    done

    game=$saves/moved/bin/$(entry Exec)
    cd /
    launch_to_title
    grep -q "$saves/moved/.*liblanehold.so" /proc/$pid/maps || fail "the installed game uses another library"
    kill -TERM $pid
    expect_clean_exit SIGTERM

    # The game reads the Resources that were installed with it, not those it was built beside.
    rm -r "$(dirname "$(readlink -f "$game")")/Resources"
    refuses Resources "$game"
}

"$check"
