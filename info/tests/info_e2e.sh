#!/usr/bin/env bash
# The colour information window as a user meets it: Ctrl+I opens it, a pick shows there, a copy
# button puts a form on the clipboard, and the next run opens it again.
source "$(dirname "$0")/../../tests/e2e/lib.sh"
start_app

panel_window() { xdotool search --onlyvisible --name '^色の情報$' 2>/dev/null | head -1 || true; }

# The panel's window, waited for up to five seconds; empty when it does not come.
wait_for_panel() {
    local i
    for i in $(seq 50); do
        [ -n "$(panel_window)" ] && break
        sleep 0.1
    done
    panel_window
}

key ctrl+i
PANEL=$(wait_for_panel)
check "Ctrl+I opens the panel" yes "$([ -n "$PANEL" ] && echo yes || echo no)"
[ -n "$PANEL" ] || finish

click 106 729  # Dark Slate Gray on page 1
sleep 0.3
eval "$(xdotool getwindowgeometry --shell "$PANEL")"
PX=$X PY=$Y PW=$WIDTH
snap
sample=$(screen_pixel $((PX + 30)) $((PY + 24)))
check "the panel shows the pick" 2F4F4F "$sample"

# The copy buttons stand at the right edge of the first column, which the 300-pixel column of
# the loupe and the history follows; 64 x 22, one per form row below the 28-pixel sample row,
# 2 pixels apart, inside 10-pixel margins; the third copies rgb().
xdotool mousemove --sync $((PX + PW - 300 - 10 - 32)) $((PY + 10 + 28 + 2 + 2 * 24 + 11)) click 1
sleep 0.3
check "a copy button puts its form on the clipboard" "rgb(47 79 79)" "$(clipboard)"

# Quitting with the panel open: the next run opens it again.
key ctrl+q
wait "$APP_PID" 2>/dev/null || true
check "the panel is gone with the program" "" "$(panel_window)"
start_app
check "the next run opens the panel again" yes "$([ -n "$(wait_for_panel)" ] && echo yes || echo no)"

finish
