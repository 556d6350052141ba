#!/usr/bin/env bash
# The window as a user meets it: frame, first page, copy on a first start, background drag.
source "$(dirname "$0")/../../tests/e2e/lib.sh"
start_app

check "content width" 800 "$WW"
check "menu bar above the content" 1 "$((WH > 785))"

snap
check "window background" FFFFFF "$(pixel 20 140)"
# Swatch centres of a few page-1 rows, at their layout positions.
check "White swatch" FFFFFF "$(pixel 106 231)"
check "Black swatch" 000000 "$(pixel 106 328)"
check "DarkSlateGray swatch" 2F4F4F "$(pixel 106 729)"
check "Orange swatch" FFA500 "$(pixel 449 504)"
check "GoldenRod swatch" DAA520 "$(pixel 621 728)"
check "swatch edge starts dark" 777777 "$(pixel 115 240)"

key ctrl+c
check "copy on a first start" 000000 "$(clipboard)"

# In the background name field: without a selection the colour, with one the selection.
click 449 504
click 167 44
key ctrl+c
check "copy from a name field without a selection" FFA500 "$(clipboard)"
xdotool mousemove --sync $((CX + 167)) $((CY + 44)) click --repeat 2 --delay 80 1
sleep 0.2
key ctrl+c
check "copy of a selection in a name field" オレンジ "$(clipboard)"

xdotool mousemove --sync $((CX + 200)) $((CY + 20)) mousedown 1
xdotool mousemove --sync $((CX + 215)) $((CY + 22))
xdotool mousemove --sync $((CX + 230)) $((CY + 25)) mouseup 1
sleep 0.3
before_x=$WX before_y=$WY
locate_content
check "drag moves the window right" 30 "$((WX - before_x))"
check "drag moves the window down" 5 "$((WY - before_y))"

finish
