#!/usr/bin/env bash
# Times start-up to the window shown and reads peak resident memory (VmHWM) once the program has
# settled, for Tintbook and for the floor (an empty Qt window of the same size), side by side in
# one run under Xvfb, each also as a multiple of the floor's. Given a second build folder, its
# program takes its turn too, for a before and after in one run.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS] [OTHER_BUILD_DIR]
# SETTLE (seconds, default 1) is how long each program runs after its window is up before its
# peak is read; speech loads 0.3 s after the window is up, and the peak is reached by then.
set -euo pipefail
build=${1:-build}
runs=${2:-15}
other=${3:-}
settle=${SETTLE:-1}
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
    sleep "$settle"
    local rss
    rss=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" "$watcher" 2>/dev/null || true
    echo "$(((end - start) / 1000000)) $rss"
}

# The programs take turns, so that whatever else the machine does falls on all alike.
programs=(floor "$build/bench/floor_window" tintbook "$build/tintbook")
[ -n "$other" ] && programs+=("$other" "$other/tintbook")
for ((i = 0; i < ${#programs[@]}; i += 2)); do : >"$work/times.$i"; done
for _ in $(seq "$runs"); do
    for ((i = 0; i < ${#programs[@]}; i += 2)); do
        measure "${programs[i + 1]}" "$work/program.log" >>"$work/times.$i"
    done
done

printf "%-24s %14s %8s %14s %8s\n" program "start-up ms" "x floor" "peak RSS MB" "x floor"
floor_ms=$(cut -d' ' -f1 "$work/times.0" | median)
floor_kb=$(cut -d' ' -f2 "$work/times.0" | median)
for ((i = 0; i < ${#programs[@]}; i += 2)); do
    ms=$(cut -d' ' -f1 "$work/times.$i" | median)
    kb=$(cut -d' ' -f2 "$work/times.$i" | median)
    awk -v name="${programs[i]}" -v ms="$ms" -v kb="$kb" -v fms="$floor_ms" -v fkb="$floor_kb" \
        'BEGIN {printf "%-24s %14s %8.2f %14.1f %8.2f\n", name, ms, ms / fms, kb / 1024, kb / fkb}'
done
