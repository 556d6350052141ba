#!/usr/bin/env bash
# The colour-vision section as a user meets it: red text on a green background, picked from the
# catalog as a user picks them (FireBrick with the text target, then Lime with the background
# target), passes AA for normal vision and fails it for a deuteranope. Read back from the
# screen: the deuteranope's row shows the warning badge, the other rows none.
source "$(dirname "$0")/../../tests/e2e/lib.sh"
start_app

# Picked before the panel opens: on a screen 1280 pixels wide it stands over the right of the
# main window, where FireBrick is.
click 50 67    # the 文字 target
click 619 507  # FireBrick, page 1
click 50 45    # the 背景 target
click 106 610  # Lime, page 1
sleep 0.3

panel_window() { xdotool search --onlyvisible --name '^色の情報$' 2>/dev/null | head -1 || true; }
key ctrl+i
for _ in $(seq 50); do
    [ -n "$(panel_window)" ] && break
    sleep 0.1
done
PANEL=$(panel_window)
check "Ctrl+I opens the panel" yes "$([ -n "$PANEL" ] && echo yes || echo no)"
[ -n "$PANEL" ] || finish
sleep 0.3
check "the pair passes AA for normal vision" $'ratio\t4.86\nAA\tpass' \
    "$("$TINTBOOK" --contrast firebrick lime | head -2)"

snap
eval "$(xdotool getwindowgeometry --shell "$PANEL")"
# Every pixel of the panel, once: "x,y: #RRGGBB".
screen_pixels "$X" "$Y" "$WIDTH" "$HEIGHT" >"$WORK/panel.txt"

# The pixel rows of the panel (first and last) where the warning badge's colour is painted.
badge=$(grep " #FFC107$" "$WORK/panel.txt" | cut -d, -f2 | cut -d: -f1 | sort -n | sed -n '1p;$p' |
    paste -sd' ' || true)
check "one warning badge shows" yes \
    "$([ -n "$badge" ] && [ $((${badge#* } - ${badge% *})) -lt 24 ] && echo yes || echo no)"
[ -n "$badge" ] || finish
middle=$(((${badge% *} + ${badge#* }) / 2))

# How many pixels of a colour the longest pixel row of the panel holds, and the one through the
# badge's middle: a viewer's sample paints its simulated background some 80 pixels wide.
widest() {  # widest RRGGBB
    { grep -i " #$1$" "$WORK/panel.txt" || true; } | cut -d, -f2 | cut -d: -f1 | uniq -c |
        sort -n | tail -1 | awk '{print $1 + 0}'
}
beside_badge() {  # beside_badge RRGGBB
    { grep -i "^[0-9]*,$middle: #$1$" "$WORK/panel.txt" || true; } | wc -l
}
for viewer in protan deutan tritan achroma; do
    back=$("$TINTBOOK" --simulate "$viewer" lime | tr -d '#' | tr a-f A-F)
    expected=no
    [ "$viewer" = deutan ] && expected=yes
    check "$viewer: its sample is on the screen" yes "$([ "$(widest "$back")" -ge 60 ] && echo yes || echo no)"
    check "$viewer: the warning is on its row" "$expected" \
        "$([ "$(beside_badge "$back")" -ge 60 ] && echo yes || echo no)"
done

finish
