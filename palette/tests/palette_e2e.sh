#!/usr/bin/env bash
# The memory slots and the mixing well as a user meets them: Shift-drags from page 1 onto a
# slot and onto the well, Ctrl-click to store and a plain click to recall, and colours dragged
# in from another program and out to it.
source "$(dirname "$0")/../../tests/e2e/lib.sh"
: "${DRAG_PEER:?set DRAG_PEER to the other program of the test}"
start_app

# The button pressed on one screen point and released on another, moving in small steps as a
# hand does, so that the drag starts and crosses the windows.
drag_on_screen() {  # drag_on_screen FROM_X FROM_Y TO_X TO_Y
    xdotool mousemove --sync "$1" "$2"
    sleep 0.2
    xdotool mousedown 1
    sleep 0.3
    local i
    for i in 1 2 3 4 5 6 7 8; do
        xdotool mousemove $(($1 + ($3 - $1) * i / 8)) $(($2 + ($4 - $2) * i / 8))
        sleep 0.1
    done
    sleep 0.2
    xdotool mouseup 1
    sleep 0.3
}

shift_drag() {  # shift_drag FROM_X FROM_Y TO_X TO_Y, window coordinates
    xdotool keydown shift
    drag_on_screen $((CX + $1)) $((CY + $2)) $((CX + $3)) $((CY + $4))
    xdotool keyup shift
    sleep 0.2
}

# The other program: a square of one colour at screen (900, 100), 200 x 200, whose drags
# offer the colour in the forms given; what is dropped on it goes to $WORK/peer.out.
PEER_X=1000 PEER_Y=200
start_peer() {  # start_peer RRGGBB FORM...
    "$DRAG_PEER" "$@" >"$WORK/peer.out" 2>&1 &
    PEER_PID=$!
    PIDS+=("$PEER_PID")
    xdotool search --sync --onlyvisible --name '^drag peer$' >/dev/null
    sleep 0.4
}
stop_peer() {
    kill "$PEER_PID"
    wait "$PEER_PID" 2>/dev/null || true
}
drag_from_peer() {  # drag_from_peer TO_X TO_Y, window coordinates
    drag_on_screen $PEER_X $PEER_Y $((CX + $1)) $((CY + $2))
}

ctrl_click() {
    xdotool mousemove --sync $((CX + $1)) $((CY + $2)) keydown ctrl click 1 keyup ctrl
    sleep 0.2
}

slot_x() { echo $((304 + 22 * $1 + 10)); }
SLOT_Y=769
WELL_X=125 WELL_Y=769

# Dark Slate Gray onto slot 3; the source keeps its colour, the slot beside stays white.
shift_drag 106 729 "$(slot_x 3)" $SLOT_Y
snap
check "dropped colour fills the slot" 2F4F4F "$(pixel "$(slot_x 3)" $SLOT_Y)"
check "slot beside stays white" FFFFFF "$(pixel "$(slot_x 4)" $SLOT_Y)"
check "dragging picks nothing" FFFFFF "$(pixel 20 140)"

# The well takes Blue by a pick, then Lime dropped on it mixes to cyan.
click 277 621
shift_drag 106 610 $WELL_X $WELL_Y
snap
check "blue and lime mix to cyan in the well" 00FFFF "$(pixel $WELL_X $WELL_Y)"
check "the drop leaves the preview blue" 0000FF "$(pixel 20 140)"
check "the well rests sunken" 888888 "$(pixel 101 756)"

# Orange picked and stored with Ctrl in slot 5; then Red picked; a plain click recalls.
click 449 504
ctrl_click "$(slot_x 5)" $SLOT_Y
click 449 623
key ctrl+c
check "copy gives the last pick" FF0000 "$(clipboard)"
click "$(slot_x 5)" $SLOT_Y
key ctrl+c
snap
check "Ctrl-click stored the selection" FFA500 "$(pixel "$(slot_x 5)" $SLOT_Y)"
check "a plain click recalls it" FFA500 "$(clipboard)"
check "the recall applies it to the background" FFA500 "$(pixel 20 140)"
check "the recalled slot is marked" 888888 "$(pixel "$(slot_x 5)" 761)"
check "the well takes the recalled colour" FFA500 "$(pixel $WELL_X $WELL_Y)"

# The slot filled by the drag recalls its colour too.
click "$(slot_x 3)" $SLOT_Y
key ctrl+c
check "the dragged colour recalls" 2F4F4F "$(clipboard)"

# From another program: its colour, its code text (also mixed into the well, which shows
# 2F4F4F since the recall), and a bare picture, which brings the colour of the last drag made
# here (Lime).
start_peer 8A2BE2 colour
drag_from_peer "$(slot_x 7)" $SLOT_Y
stop_peer
start_peer 20B2AA text
drag_from_peer "$(slot_x 8)" $SLOT_Y
drag_from_peer $WELL_X $WELL_Y
stop_peer
start_peer FF0000 image
drag_from_peer "$(slot_x 9)" $SLOT_Y
snap
check "another program's colour" 8A2BE2 "$(pixel "$(slot_x 7)" $SLOT_Y)"
check "another program's code text" 20B2AA "$(pixel "$(slot_x 8)" $SLOT_Y)"
check "the code text mixes into the well" 4EFFF7 "$(pixel $WELL_X $WELL_Y)"
check "a bare picture brings the last drag's colour" 00FF00 "$(pixel "$(slot_x 9)" $SLOT_Y)"

# Out to the other program: the picture, the colour and the code.
shift_drag 106 729 $((PEER_X - CX)) $((PEER_Y - CY))
check "the other program takes picture, colour and code" "image=1 colour=#2f4f4f text=2F4F4F" \
    "$(cat "$WORK/peer.out")"
stop_peer

finish
