#!/usr/bin/env bash
# A pipe chosen in the open dialog, as a user can choose any name the dialog lists: the program
# says at once that it is no file to read, and the window goes on answering: a pick right after
# repaints within a second, and the memory colours stay as they were.
source "$(dirname "$0")/../../tests/e2e/lib.sh"
start_app

# The id of a shown window of that title other than the one given, waited for up to the
# limit; empty when none comes.
window_titled() {  # window_titled TITLE LIMIT_MS [NOT_ID]
    local start id
    start=$(now_ms)
    while [ $(($(now_ms) - start)) -lt "$2" ]; do
        for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true); do
            [ "$id" != "${3:-}" ] && { echo "$id"; return; }
        done
        sleep 0.05
    done
}
TITLE=メモリーカラーの読み込み

# The colours of the 20 memory slots, from the last snap: the middle of each, 22 pixels apart
# on one line.
slots() {
    screen_pixels $((CX + 304)) $((CY + 769)) 440 1 | awk -F'[,:]' '$1 % 22 == 10' |
        grep -o '#[0-9A-F]\{6\}' | paste -sd' '
}

mkfifo "$WORK/colours.gpl"
snap
slots_before=$(slots)

key ctrl+o
dialog=$(window_titled "$TITLE" 5000)
check "Ctrl+O shows the open dialog" yes "$([ -n "$dialog" ] && echo yes || echo no)"
xdotool windowfocus --sync "$dialog" type --delay 10 "$WORK/colours.gpl"
start=$(now_ms)
xdotool key Return
message=$(window_titled "$TITLE" 3000 "$dialog")
took=$(($(now_ms) - start))
echo "the message came after $took ms"
check "a message comes within a second" yes \
    "$([ -n "$message" ] && [ "$took" -lt 1000 ] && echo yes || echo "no, $took ms")"
[ -n "$message" ] && xdotool windowfocus --sync "$message" key Return
sleep 0.3

click 106 729  # Dark Slate Gray
start=$(now_ms)
repainted=no
while [ $(($(now_ms) - start)) -lt 1000 ]; do
    snap
    if [ "$(pixel 20 140)" = 2F4F4F ]; then
        repainted=yes
        echo "the pick showed after $(($(now_ms) - start)) ms"
        break
    fi
done
check "a pick right after repaints within a second" yes "$repainted"
check "the memory colours stay as they were" "$slots_before" "$(slots)"
check "all 20 slots were read" 20 "$(wc -w <<<"$slots_before")"
# Nothing waits on the pipe: a writer now finds no reader.
check "the pipe was never opened" no \
    "$(timeout 1 bash -c "echo x >'$WORK/colours.gpl'" 2>/dev/null && echo yes || echo no)"

finish
