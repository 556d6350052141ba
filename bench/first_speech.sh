#!/usr/bin/env bash
# Times the first pick's speech: from the click on a swatch to the first audio frame the program
# writes, two seconds after the window has come up, as a user's first pick. The sound goes to
# ALSA's null sink through ALSA's file plugin, which hands every frame on to a pipe as well; the
# first bytes out of the pipe mark the first frame. Each run starts the program afresh under
# Xvfb; the figure is the median over the runs. Given a second build folder, the two programs
# take turns, so that whatever else the machine does falls on both alike.
# Usage: bench/first_speech.sh [BUILD_DIR] [RUNS] [OTHER_BUILD_DIR]
set -euo pipefail
build=${1:-build}
runs=${2:-10}
other=${3:-}
source "$(dirname "$0")/lib.sh"
mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime" PULSE_SERVER="unix:$work/no-sound-server"
mkfifo "$work/frames"
cat >"$work/alsa.conf" <<CONF
pcm.!default {
    type file
    slave.pcm { type null }
    file "$work/frames"
    format raw
}
CONF
export ALSA_CONFIG_PATH="$work/alsa.conf"

now_ns() { date +%s%N; }

# One run: the milliseconds from the click to the first frame ("none" when none comes within ten
# seconds).
run_once() {  # run_once PROGRAM
    local pid reader wid cx cy clicked
    fresh_config
    # Reads the first bytes, notes the time, and drains the rest so that the program never waits.
    perl -MTime::HiRes=time -e 'open(my $f, "<", $ARGV[0]) or die; sysread($f, my $b, 1) or exit;
        printf "%d\n", time * 1e9; 1 while sysread($f, $b, 65536)' "$work/frames" \
        >"$work/first" &
    reader=$!
    "$1" >"$work/app.log" 2>&1 &
    pid=$!
    wid=$(xdotool search --sync --onlyvisible --name '^Tintbook\(ColorName&Code\)$' | head -1)
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    cx=$X cy=$((Y + HEIGHT - 785))
    xdotool mousemove --sync $((cx + 106)) $((cy + 729))  # Dark Slate Gray on page 1
    sleep 2
    clicked=$(now_ns)
    xdotool click 1
    for _ in $(seq 100); do
        [ -s "$work/first" ] && break
        sleep 0.1
    done
    if [ -s "$work/first" ]; then
        echo $((($(cat "$work/first") - clicked) / 1000000))
    else
        echo none
    fi
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    kill "$reader" 2>/dev/null || true
    wait "$reader" 2>/dev/null || true
    : >"$work/first"
}

builds=("$build")
[ -n "$other" ] && builds+=("$other")
for _ in $(seq "$runs"); do
    for i in "${!builds[@]}"; do run_once "${builds[$i]}/tintbook" >>"$work/times.$i"; done
done
printf "%-30s %24s %6s\n" build "click to first frame ms" runs
for i in "${!builds[@]}"; do
    printf "%-30s %24s %6s\n" "${builds[$i]}" "$(grep -v none "$work/times.$i" | median)" \
        "$(grep -vc none "$work/times.$i" || true)/$runs"
done
