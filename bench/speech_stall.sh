#!/usr/bin/env bash
# Times the window's answer to picks during the first second after start, and quitting, with the
# sound server stalled (a socket that takes the connection and never answers, as a stuck
# PulseAudio does), and for comparison with ALSA's null device. Every pick asks for speech.
# Each run starts the program afresh under Xvfb; the figures are medians over the runs.
# Usage: bench/speech_stall.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-5}
probe="$build/click_to_colour"
source "$(dirname "$0")/lib.sh"
mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"
export PULSE_SERVER="unix:$work/stalled"
perl -MIO::Socket::UNIX -e \
    'my $s = IO::Socket::UNIX->new(Local => $ARGV[0], Listen => 64) or die "$!"; sleep 3600' \
    "$work/stalled" &
pids+=($!)
printf 'pcm.!default { type pulse }\nctl.!default { type pulse }\n' >"$work/stalled.conf"
printf 'pcm.!default { type null }\n' >"$work/null.conf"

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# One run: a line "pick AT TOOK" for each pick (ms after the start, ms from the click to the new
# background), picks following one another until a second after the start; then "quit TOOK",
# the ms from the window closing on Ctrl+Q to the end of the process ("10000+" when it is still
# running then).
run_once() {  # run_once ALSA_CONFIG
    local start pid watcher events killer line wid cx cy k=0 at took colour y
    : >"$work/events"
    xev -root -event substructure >"$work/events" 2>/dev/null &
    watcher=$!
    sleep 0.2
    fresh_config
    start=$(now_ms)
    ALSA_CONFIG_PATH=$1 "$build/tintbook" >"$work/app.log" 2>&1 &
    pid=$!
    wait_for_map "$work/events"
    kill "$watcher"
    wid=$(xdotool search --name '^Tintbook\(ColorName&Code\)$' | head -1)
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    cx=$X cy=$((Y + HEIGHT - 785))
    while [ $(($(now_ms) - start)) -lt 1000 ]; do
        if ((k++ % 2)); then colour=000000 y=328; else colour=2F4F4F y=729; fi
        xdotool mousemove --sync $((cx + 106)) $((cy + y))
        at=$(($(now_ms) - start))
        took=$("$probe" $((cx + 20)) $((cy + 140)) "$colour" 60000 || true)
        echo "pick $at $took"
    done
    # The window closing is read from xev as it comes, and the end of the process from wait.
    exec {events}< <(xev -id "$wid" -event structure 2>/dev/null)
    sleep 0.2
    xdotool windowfocus --sync "$wid" key --clearmodifiers ctrl+q
    while read -r -t 10 line <&"$events" && [[ $line != UnmapNotify* ]]; do :; done
    at=$(now_ms)
    (
        trap 'kill "$nap"; exit' TERM
        sleep 10 &
        nap=$!
        wait "$nap"
        kill -9 "$pid"
    ) 2>/dev/null &
    killer=$!
    if wait "$pid" 2>/dev/null; then echo "quit $(($(now_ms) - at))"; else echo "quit 10000+"; fi
    kill "$killer" 2>/dev/null || true
    exec {events}<&-
    wait "$watcher" 2>/dev/null || true
}

for setup in stalled null; do
    : >"$work/$setup.txt"
    for _ in $(seq "$runs"); do run_once "$work/$setup.conf" >>"$work/$setup.txt"; done
    picks=$(grep -c '^pick' "$work/$setup.txt")
    echo "$setup: $picks picks in the first second of $runs runs," \
        "click to recolour median $(awk '/^pick/ {print $3}' "$work/$setup.txt" | median) ms," \
        "slowest $(awk '/^pick/ {print $3}' "$work/$setup.txt" | sort -n | tail -1) ms;" \
        "window closed on Ctrl+Q to the end of the process median $(awk '/^quit/ {print $2}' "$work/$setup.txt" | median) ms"
    awk '/^pick/ {printf "  pick at %s ms: %s ms\n", $2, $3}' "$work/$setup.txt" | head -8
done
