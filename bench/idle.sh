#!/usr/bin/env bash
# What a program costs while it sits idle with all its timers running, under Xvfb: its CPU and
# the X server's, as a share of one core, and the program's wake-ups per second (voluntary and
# involuntary context switches of all its threads). Tintbook and the floor (a lean Qt program
# that shows the colour under the pointer with a one-pixel grabWindow every 50 ms) are measured
# one after the other on the same server, the pointer resting over their windows; then Tintbook
# once more with the information window's loupe shown.
# Usage: bench/idle.sh [BUILD_DIR] [SECONDS]
set -euo pipefail
build=${1:-build}
seconds=${2:-30}
source "$(dirname "$0")/lib.sh"
export XDG_CONFIG_HOME="$work" XDG_RUNTIME_DIR="$work"
chmod 700 "$work"
hz=$(getconf CLK_TCK)

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }  # utime + stime, all threads
# Nanoseconds on a CPU, all threads: exact where the tick-sampled utime + stime of a program
# that runs for microseconds at a time may be far off either way.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%d", s}'; }
switches() {
    cat /proc/"$1"/task/*/status 2>/dev/null |
        awk '/^(non)?voluntary_ctxt_switches/ {s += $2} END {print s}'
}

# One program: settle, then count over the window of time.
measure() {
    local name=$1 program=$2 pid
    "$program" >"$work/$name.log" 2>&1 &
    pid=$!
    xdotool search --sync --onlyvisible --pid "$pid" >/dev/null
    xdotool mousemove 400 400
    sleep 3
    local c0 x0 w0 t0 c1 x1 w1 t1 e0 e1 y0 y1
    c0=$(cpu_ticks "$pid") x0=$(cpu_ticks "$xvfb") w0=$(switches "$pid")
    e0=$(cpu_ns "$pid") y0=$(cpu_ns "$xvfb") t0=$(date +%s%N)
    sleep "$seconds"
    c1=$(cpu_ticks "$pid") x1=$(cpu_ticks "$xvfb") w1=$(switches "$pid")
    e1=$(cpu_ns "$pid") y1=$(cpu_ns "$xvfb") t1=$(date +%s%N)
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    awk -v name="$name" -v c=$((c1 - c0)) -v x=$((x1 - x0)) -v w=$((w1 - w0)) \
        -v e=$((e1 - e0)) -v y=$((y1 - y0)) -v ns=$((t1 - t0)) -v hz="$hz" 'BEGIN {
            s = ns / 1e9
            printf "%-10s %8.2f %8.2f %8.2f %8.2f %12.1f\n", name, 100 * c / hz / s,
                100 * x / hz / s, 100 * e / ns, 100 * y / ns, w / s
        }'
}

echo "CPU as % of one core: by utime + stime (stat), and exact (schedstat); over ${seconds} s"
printf "%-10s %8s %8s %8s %8s %12s\n" program "stat" "X stat" "exact" "X exact" "wake-ups/s"
measure floor "$build/bench/grab_floor"
measure tintbook "$build/tintbook"
# Again with the information window open as the last run left it, its loupe at 3 x 3: a block
# of 15 x 15 read every 50 ms in place of the one pixel.
printf '[InfoPanel]\nopen=true\n\n[Loupe]\naperture=3\n' >"$work/Tintbook-ColorInfo.ini"
measure loupe "$build/tintbook"
