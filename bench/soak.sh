#!/usr/bin/env bash
# Drives the program with a repeatable random stream of user actions under Xvfb and prints its
# resident memory as it goes, so that growth under use shows at once. The stream comes from the
# seed alone: clicks on the pages and tabs, drags with and without Shift, Ctrl-clicks on the
# memory slots, Alt held over changing colours, keys, searches in the information window, the
# information window shown and hidden, and the palette open and save dialogs opened and closed.
# Not part of the test command: it runs for as long as it is told.
#
# Usage: bench/soak.sh [BUILD_DIR] [MINUTES] [SEED] [ACTION]
#   ACTION repeats one kind of action alone (click, tab, drag, shift_drag, ctrl_click, alt_sweep,
#   alt_sweep_panel, key, search, info_toggle, open_dialog, save_dialog), to see what one action
#   costs.
# Every SOAK_SAMPLE seconds (default 30) a line: seconds, actions so far, resident MB (VmRSS),
# anonymous MB. With SOAK_HEAP=1 each line also gives the heap in use and held by malloc, asked
# of the process with gdb (malloc_stats), which tells growth of live data from memory the
# allocator keeps. SOAK_TRIM=1 has malloc give back what it holds free at the end (malloc_trim,
# through gdb) and reports again. SOAK_SHOT=FILE.png takes a screenshot at the end.
# SOAK_HEAPTRACK=FILE attaches heaptrack (Debian's) to the program after the first sample, once
# its caches have filled, and writes FILE.zst when it ends: `heaptrack_print -f FILE.zst -l`
# then lists what was allocated after that and is still held, by where it was allocated. What it
# ascribes to espeak-ng's voice setting is not held in fact: heaptrack, attached late, does not
# see espeak-ng free the copies it queues.
set -euo pipefail
build=${1:-build}
minutes=${2:-10}
seed=${3:-1}
only=${4:-}
sample_every=${SOAK_SAMPLE:-30}
duration=$(awk -v m="$minutes" 'BEGIN {printf "%d", m * 60}')
source "$(dirname "$0")/lib.sh"
export XDG_RUNTIME_DIR="$work"
chmod 700 "$work"
fresh_config
# Sound goes nowhere, as in the tests; speech is still synthesised for every pick.
printf 'pcm.!default { type null }\n' >"$work/alsa-null.conf"
export ALSA_CONFIG_PATH="$work/alsa-null.conf" PULSE_SERVER="unix:$work/no-sound-server"

"$build/tintbook" >"$work/app.log" 2>&1 &
app=$!
pids+=("$app")
wid=$(xdotool search --sync --onlyvisible --name '^Tintbook\(ColorName&Code\)$' | head -1)
sleep 1

# The content area's top-left corner on the screen (CX, CY); a drag on the background may have
# moved the window, and one dragged off the screen is put back.
locate() {
    local info wx wy wh
    info=$(xwininfo -id "$wid")
    wx=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    wy=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
    wh=$(awk '/^ *Height:/ {print $NF}' <<<"$info")
    if [ "$wx" -lt 0 ] || [ "$wy" -lt 0 ] || [ "$wx" -gt 400 ] || [ "$wy" -gt 200 ]; then
        xdotool windowmove --sync "$wid" 0 0
        wx=0 wy=0
    fi
    CX=$wx
    CY=$((wy + wh - 785))
}

# Random draws set R and never run in a subshell, whose RANDOM would not carry on the stream.
pick() { R=$(($1 + RANDOM % ($2 - $1 + 1))); }  # pick LOW HIGH
oneof() { shift $((RANDOM % $#)); R=$1; }
# No --sync: it waits for ever when the pointer is there already.
to() { xdotool mousemove $((CX + $1)) $((CY + $2)); }  # window coordinates
focus_main() { xdotool windowfocus --sync "$wid" 2>/dev/null || true; }

# A window of ours by its title, waited for up to three seconds; empty when it does not come.
window_named() {
    local i w
    for i in $(seq 30); do
        w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true)
        [ -n "$w" ] && { echo "$w"; return; }
        sleep 0.1
    done
}

# A point on the tab panel's page (PX, PY): swatches, labels, sliders or the page between them.
page_point() { pick 50 720; PX=$R; pick 200 720; PY=$R; }
slot_x() { pick 0 19; R=$((304 + 22 * R + 10)); }

act_click() { page_point; to $PX $PY; xdotool click 1; }
act_tab() { oneof 265 348 420 520; to "$R" 172; xdotool click 1; }
act_key() {
    oneof Left Right Up Down Tab Page_Up Page_Down Home End ctrl+c 1 2 a f
    focus_main
    xdotool key "$R"
}
act_ctrl_click() {
    slot_x
    to "$R" 769
    xdotool keydown ctrl click 1 keyup ctrl
}

# Pressed on one point and released on another in small steps, as a hand does; from the page,
# or from the bare background at the top, which moves the window.
drag() {  # drag FROM_X FROM_Y TO_X TO_Y
    local i
    to "$1" "$2"
    xdotool mousedown 1
    sleep 0.1
    for i in 1 2 3 4 5 6; do
        xdotool mousemove $((CX + $1 + ($3 - $1) * i / 6)) $((CY + $2 + ($4 - $2) * i / 6))
        sleep 0.03
    done
    xdotool mouseup 1
}
act_drag() {
    local x y
    if [ $((RANDOM % 4)) -eq 0 ]; then
        pick -20 20; x=$((400 + R))
        pick -10 10; y=$((20 + R))
        drag 400 20 $x $y
    else
        page_point; x=$PX y=$PY
        page_point
        drag $x $y $PX $PY
    fi
}
# A colour dragged from the page onto a memory slot or the mixing well.
act_shift_drag() {
    local x y
    page_point; x=$PX y=$PY
    slot_x
    oneof 125 "$R"
    xdotool keydown shift
    drag $x $y "$R" 769
    xdotool keyup shift
}

# Alt held while the pointer crosses the page: the colour under it is taken at every sampler
# tick (50 ms).
act_alt_sweep() {
    local i
    page_point; to $PX $PY
    xdotool keydown alt
    for i in 1 2 3 4 5 6 7 8; do
        page_point; to $PX $PY
        sleep 0.06
    done
    xdotool keyup alt
}
# The same with the information window open, which follows every colour taken.
act_alt_sweep_panel() { open_panel; act_alt_sweep; }

# The information window: opened with Ctrl+I when it is not open.
panel=""
field_dx="" field_dy=""
open_panel() {
    panel=$(xdotool search --onlyvisible --name '^色の情報$' 2>/dev/null | head -1 || true)
    [ -n "$panel" ] && return
    focus_main
    xdotool key ctrl+i
    panel=$(window_named '^色の情報$')
    # The search field is the panel's last control: at its first opening, at its natural size,
    # it lies 44 pixels above the bottom edge; growing, the panel grows below it.
    if [ -n "$panel" ] && [ -z "$field_dy" ]; then
        eval "$(xdotool getwindowgeometry --shell "$panel")"
        field_dx=$((WIDTH / 2)) field_dy=$((HEIGHT - 44))
    fi
}
act_info_toggle() { focus_main; xdotool key ctrl+i; }
act_search() {
    open_panel
    [ -n "$panel" ] || return 0
    eval "$(xdotool getwindowgeometry --shell "$panel")"
    xdotool mousemove $((X + field_dx)) $((Y + field_dy)) click 1
    oneof tomato sakura blue '#f63' 'rgb(255 99 71)' gr ai kon beni
    xdotool key ctrl+a
    xdotool type --delay 30 "$R"
    if [ $((RANDOM % 2)) -eq 0 ]; then xdotool key Return; fi
}

# A file dialog of the ファイル menu, opened and closed with Escape.
dialog() {  # dialog KEYS TITLE
    local d
    focus_main
    xdotool key "$1"
    d=$(window_named "$2")
    [ -n "$d" ] || return 0
    sleep 0.2
    xdotool windowfocus --sync "$d" key Escape 2>/dev/null || true
    sleep 0.1
}
act_open_dialog() { dialog ctrl+o '^メモリーカラーの読み込み$'; }
act_save_dialog() { dialog ctrl+s '^メモリーカラーの書き出し$'; }

# How often each kind comes in the mixed stream.
mix=(click click click click click tab drag drag shift_drag ctrl_click alt_sweep alt_sweep
    key key key search search info_toggle open_dialog save_dialog)

heap() {  # in use and held by malloc, MB, summed over the arenas
    gdb -p "$app" -batch -ex 'call (void) malloc_stats()' >/dev/null 2>&1 || true
    sleep 0.2
    awk '/^Total \(incl. mmap\):/ {t = 1} t && /system bytes/ {s = $NF} t && /in use bytes/ {u = $NF}
         END {printf "%8.1f %8.1f", u / 1048576, s / 1048576}' "$work/app.log"
}
report() {  # report SECONDS ACTIONS
    local rss anon
    rss=$(awk '/^VmRSS/ {print $2}' "/proc/$app/status")
    anon=$(awk '/^RssAnon/ {print $2}' "/proc/$app/status")
    printf "%7d %8d %9.1f %9.1f" "$1" "$2" "$(bc -l <<<"$rss / 1024")" "$(bc -l <<<"$anon / 1024")"
    [ "${SOAK_HEAP:-0}" = 1 ] && printf " %s" "$(heap)"
    echo
}

RANDOM=$seed
printf "%7s %8s %9s %9s" seconds actions "RSS MB" "anon MB"
[ "${SOAK_HEAP:-0}" = 1 ] && printf " %8s %8s" "heap MB" "held MB"
echo
locate
report 0 0
start=$SECONDS
next=$sample_every
actions=0
while [ $((SECONDS - start)) -lt "$duration" ]; do
    kill -0 "$app" 2>/dev/null || { echo "the program has ended" >&2; cat "$work/app.log" >&2; exit 1; }
    locate
    oneof "${mix[@]}"
    "act_${only:-$R}"
    actions=$((actions + 1))
    sleep 0.05
    if [ $((SECONDS - start)) -ge "$next" ]; then
        report $((SECONDS - start)) "$actions"
        next=$((next + sample_every))
        if [ -n "${SOAK_HEAPTRACK:-}" ] && [ -z "${profiler:-}" ]; then
            heaptrack -o "$SOAK_HEAPTRACK" -p "$app" >"$work/heaptrack.log" 2>&1 &
            profiler=$!
        fi
    fi
done
report $((SECONDS - start)) "$actions"
if [ -n "${SOAK_SHOT:-}" ]; then import -window root "$SOAK_SHOT"; fi
if [ "${SOAK_TRIM:-0}" = 1 ]; then
    gdb -p "$app" -batch -ex 'call (int) malloc_trim(0)' >/dev/null 2>&1 || true
    echo "after malloc_trim(0), which gives back what malloc holds free:"
    report $((SECONDS - start)) "$actions"
fi
if [ -n "${profiler:-}" ]; then
    # Ended here, heaptrack counts what the program still holds as never freed.
    kill "$app"
    wait "$profiler" || cat "$work/heaptrack.log" >&2
    echo "heaptrack: $SOAK_HEAPTRACK.zst"
fi
