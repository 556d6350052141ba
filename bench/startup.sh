#!/usr/bin/env bash
# Times start-up to the window shown and reads peak resident memory, for Tintbook and for the
# floor (an empty Qt window of the same size), side by side in one run under Xvfb.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-15}
source "$(dirname "$0")/lib.sh"
export XDG_RUNTIME_DIR="$work"

# One run: milliseconds to the window shown, then peak resident kB once it has settled.
# The map is seen by one xev listening on the root window: polling with a new X connection
# every few milliseconds runs the server out of client slots, and xdotool's --sync looks
# only every half second.
measure() {
    local program=$1 log=$2 start end pid watcher
    : >"$work/events"
    xev -root -event substructure >"$work/events" 2>/dev/null &
    watcher=$!
    sleep 0.2  # let it start listening
    fresh_config
    start=$(date +%s%N)
    "$program" >"$log" 2>&1 &
    pid=$!
    wait_for_map "$work/events"
    end=$(date +%s%N)
    kill "$watcher"
    sleep 1
    local rss
    rss=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" "$watcher" 2>/dev/null || true
    echo "$(((end - start) / 1000000)) $rss"
}

# The two programs take turns, so that whatever else the machine does falls on both alike.
: >"$work/floor"
: >"$work/tintbook"
for _ in $(seq "$runs"); do
    measure "$build/bench/floor_window" "$work/floor.log" >>"$work/floor"
    measure "$build/tintbook" "$work/tintbook.log" >>"$work/tintbook"
done

printf "%-10s %18s %18s\n" program "start-up ms (median)" "peak RSS MB (median)"
for name in floor tintbook; do
    ms=$(cut -d' ' -f1 "$work/$name" | median)
    kb=$(cut -d' ' -f2 "$work/$name" | median)
    printf "%-10s %18s %18s\n" "$name" "$ms" "$(awk -v kb="$kb" 'BEGIN {printf "%.1f", kb / 1024}')"
done
