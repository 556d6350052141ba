#!/usr/bin/env bash
# Times start-up to the window shown and reads peak resident memory, for Tintbook and for the
# floor (an empty Qt window of the same size), side by side in one run under Xvfb.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-15}
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
read -r -t 10 n <&"$fd"
export DISPLAY=":$n" XDG_CONFIG_HOME="$work" XDG_RUNTIME_DIR="$work"

# One run: milliseconds to the window shown, then peak resident kB once it has settled.
measure() {
    local program=$1 title=$2 start end pid
    start=$(date +%s%N)
    "$program" >/dev/null 2>&1 &
    pid=$!
    xdotool search --sync --onlyvisible --name "$title" >/dev/null
    end=$(date +%s%N)
    sleep 1
    local rss
    rss=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$(((end - start) / 1000000)) $rss"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

for name in floor tintbook; do
    if [ $name = floor ]; then program="$build/bench/floor_window" title='^Floor$'
    else program="$build/tintbook" title='^Tintbook'; fi
    : >"$work/$name"
    for _ in $(seq "$runs"); do measure "$program" "$title" >>"$work/$name"; done
done

printf '%-10s %18s %18s\n' program "start-up ms (median)" "peak RSS MB (median)"
for name in floor tintbook; do
    ms=$(cut -d' ' -f1 "$work/$name" | median)
    kb=$(cut -d' ' -f2 "$work/$name" | median)
    printf "%-10s %18s %18s\n" "$name" "$ms" "$(awk -v kb="$kb" 'BEGIN {printf "%.1f", kb / 1024}')"
done
