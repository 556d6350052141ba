#!/usr/bin/env bash
# The loupe as a user meets it: a root window of one-pixel black and white squares, the
# information window open from the last run with the aperture at 3 x 3, the pointer over the
# pattern. The colour under the mouse is the average of the nine pixels, Alt takes that
# average, Ctrl+click stores it in a memory slot, and the slot reads back from the screen;
# with the window closed the sampler shows the one pixel again.
source "$(dirname "$0")/../../tests/e2e/lib.sh"
printf '[InfoPanel]\nopen=true\n\n[Loupe]\naperture=3\n' >"$XDG_CONFIG_HOME/Tintbook-ColorInfo.ini"
# White where x + y is even.
printf '#define checker_width 2\n#define checker_height 2\nstatic char checker_bits[] = {\n   0x01, 0x02};\n' \
    >"$WORK/checker.xbm"
start_app
# Set while the program is connected: a server that its last client leaves resets the root.
xsetroot -bitmap "$WORK/checker.xbm" -fg white -bg black

panel=""
for _ in $(seq 50); do
    panel=$(xdotool search --onlyvisible --name '^色の情報$' 2>/dev/null | head -1 || true)
    [ -n "$panel" ] && break
    sleep 0.1
done
check "the information window opens as it was left" yes "$([ -n "$panel" ] && echo yes || echo no)"

# Below the main window and left of the information window, on the bare root.
rest_at() {
    xdotool mousemove --sync "$1" "$2"
    sleep 0.4
}
rest_at 300 950
snap
check "the pointer rests on a white square" FFFFFF "$(screen_pixel 300 950)"
check "the colour under the mouse is the 3 x 3 average, five white of nine" 8E8E8E \
    "$(pixel 115 133)"

xdotool windowfocus --sync "$WID"
xdotool keydown alt
sleep 0.4
xdotool keyup alt
xdotool mousemove --sync $((CX + 314)) $((CY + 769)) keydown ctrl click 1 keyup ctrl
sleep 0.3
snap
check "Alt took the average, and Ctrl+click stored it in slot 1" 8E8E8E "$(pixel 314 769)"
key ctrl+c
check "コピー copies the average" 8E8E8E "$(clipboard)"

rest_at 301 950
snap
check "over a black square, four white of nine" 717171 "$(pixel 115 133)"

key ctrl+i  # closes the information window
rest_at 300 950
snap
check "with the window closed the sampler shows the one pixel" FFFFFF "$(pixel 115 133)"

finish
