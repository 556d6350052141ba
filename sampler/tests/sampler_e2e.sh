#!/usr/bin/env bash
# The colour under the mouse as a user meets it: another program's window of a known colour,
# the pointer moved over it, the swatch and the fields read back as pixels and by copying; Alt
# held takes the colour and "コピー" copies its code afterwards. Then the same program on a
# Wayland session: it says once why it shows nothing, and the rest works.
source "$(dirname "$0")/../../tests/e2e/lib.sh"
start_app

# ImageMagick's viewer shows one colour at a place of its own, to the right of our window.
COLOUR=0A7F3C
display -title colour-under-test -geometry +900+100 -size 200x200 "xc:#$COLOUR" >/dev/null 2>&1 &
PIDS+=($!)
xdotool search --sync --onlyvisible --name '^colour-under-test$' >/dev/null

rest_at() {  # the pointer comes to rest, and the sampler has ticked a few times
    xdotool mousemove --sync "$1" "$2"
    sleep 0.4
}

rest_at 1000 200
snap
check "swatch shows the colour under the pointer" "$COLOUR" "$(pixel 115 133)"
check "swatch keeps its sunken edge" 777777 "$(pixel 102 123)"
for i in 0 1 2; do
    check "field $i draws cyan on black" "yes yes" \
        "$(region_has 00FFFF $((131 + 32 * i)) 123 30 20) $(region_has 000000 $((131 + 32 * i)) 123 30 20)"
done
check "the window background is not taken without Alt" FFFFFF "$(pixel 20 140)"

# Alt held while our window has the keyboard: the colour becomes the selection and the
# background, the preview target chosen at start.
xdotool windowfocus --sync "$WID"
xdotool keydown alt
sleep 0.4
snap
xdotool keyup alt
check "with Alt held the background takes the colour" "$COLOUR" "$(pixel 20 140)"
rest_at 1200 900  # the bare root: black
snap
check "after Alt the swatch follows the pointer" 000000 "$(pixel 115 133)"
check "after Alt the taken colour stays" "$COLOUR" "$(pixel 20 140)"
key ctrl+c
check "コピー copies the taken colour after a lone Alt" "$COLOUR" "$(clipboard)"
# Nor does the menu bar keep the keys: Down opens no menu over the top-left corner.
snap
corner=$(region_sum 0 0 40 25)
key Down
snap
check "a lone Alt leaves the menus closed" "$corner" "$(region_sum 0 0 40 25)"
key Escape

# A field is selected and copied like any text field: the click moves the pointer onto the
# field, so the pointer goes back to the colour before the keys.
click 163 133
rest_at 1000 200
key ctrl+a ctrl+c
check "the green field copies as text" 7F "$(clipboard)"

# A Wayland session: the program says why once and goes on without the sampler.
kill "$APP_PID"
wait "$APP_PID" 2>/dev/null || true
XDG_SESSION_TYPE=wayland start_app
rest_at 1000 200
sleep 0.5
snap
check "on Wayland the swatch stays white" FFFFFF "$(pixel 115 133)"
check "on Wayland one line says why" 1 "$(grep -c 'colour under the mouse is not shown' "$WORK/app.log")"
click 106 729  # DarkSlateGray on page 1
key ctrl+c
check "on Wayland picking and copying work" 2F4F4F "$(clipboard)"

finish
