#!/usr/bin/env bash
# The workbench as a user meets it: a pick arrives on page 4, values are copied out of the
# fields, a typed component moves the colour, and a press on a slider moves it.
source "$(dirname "$0")/../../tests/e2e/lib.sh"
start_app

# Copies the whole text of a field at a window point.
copy_field() {
    click "$1" "$2"
    key ctrl+a ctrl+c
    clipboard
}

click 106 729        # Dark Slate Gray on page 1
click 525 172        # the RGB/CMY/HSV tab
snap
check "the picture fills with the pick" 2F4F4F "$(pixel 352 448)"
check "the sliders' swatch shows it" 2F4F4F "$(pixel 697 230)"
check "red in hex, copied from its field" 2F "$(copy_field 720 259)"
check "cyan, copied from a read-only field" 208 "$(copy_field 671 367)"
check "hue, copied" "180 °" "$(copy_field 671 497)"

click 671 259
key ctrl+a
xdotool type --delay 40 200
key Return
snap
check "a typed red moves the colour" C84F4F "$(pixel 352 448)"
check "the hex field follows" C8 "$(copy_field 720 259)"
check "so does cyan" 55 "$(copy_field 671 367)"

click 640 291        # the far end of the green slider: a page step towards it
check "a press on the slider moves green by a page" 129 "$(copy_field 671 290)"
snap
check "and the picture follows" C8814F "$(pixel 352 448)"

finish
