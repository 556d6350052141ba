#!/usr/bin/env bash
# The screen pick on a desktop that keeps the screen from the program, as a user meets it: the
# program runs as on a Wayland session, on a private session bus where a stand-in portal
# (fake_portal.py) answers PickColor. "Picker", then Enter on the question's first button;
# the colour the portal hands back fills the background and the swatch under the mouse. A
# failed pick, a bus without a portal and a portal that never answers show a message box (the
# last within 6 s), and the colour stays.
if [ -z "${TINTBOOK_PRIVATE_BUS:-}" ]; then
    TINTBOOK_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/../../tests/e2e/lib.sh"
FAKE_PORTAL=$(dirname "$0")/fake_portal.py
export XDG_SESSION_TYPE=wayland

start_portal() {  # start_portal MODE [R G B]
    /usr/bin/python3 "$FAKE_PORTAL" "$@" --delay 0.3 >"$WORK/portal.log" 2>&1 &
    PORTAL_PID=$!
    PIDS+=("$PORTAL_PID")
    for _ in $(seq 50); do
        grep -q '^ready' "$WORK/portal.log" 2>/dev/null && return
        sleep 0.1
    done
    echo "the stand-in portal did not start"; cat "$WORK/portal.log"; exit 1
}
stop_portal() { kill "$PORTAL_PID"; wait "$PORTAL_PID" 2>/dev/null || true; }

# Presses "Picker" and answers the question with Enter: its first button, 画面から取る.
pick_on_screen() {
    xdotool mousemove --sync 700 900  # a move onto the button of an earlier press waits forever
    click 66 135
    local box
    box=$(xdotool search --sync --onlyvisible --name '^カラーの選択$' | head -1)
    xdotool windowfocus --sync "$box" key Return
    sleep 0.8  # the portal answers after 0.3 s
}

# Whether a message box of the pick is up; closes it.
message_box_shown() {
    local box
    if box=$(timeout 5 xdotool search --sync --onlyvisible --name '^カラーの選択$' | head -1) &&
        [ -n "$box" ]; then
        xdotool windowfocus --sync "$box" key Return
        sleep 0.3
        echo yes
    else
        echo no
    fi
}

start_app
start_portal color 0.2 0.4 0.6
pick_on_screen
snap
check "the portal's colour fills the background" 336699 "$(pixel 20 140)"
check "the swatch under the mouse shows it" 336699 "$(pixel 115 133)"
check "the portal was asked once" 1 "$(grep -c '^PickColor' "$WORK/portal.log")"
check "no message after a pick" no "$(timeout 1 xdotool search --onlyvisible --name '^カラーの選択$' >/dev/null && echo yes || echo no)"
key ctrl+c
check "コピー copies the picked colour" 336699 "$(clipboard)"
stop_portal

start_portal fail
pick_on_screen
check "a failed pick is said" yes "$(message_box_shown)"
snap
check "after a failed pick the colour stays" 336699 "$(pixel 20 140)"
stop_portal

pick_on_screen
check "a bus without a portal is said" yes "$(message_box_shown)"
snap
check "without a portal the colour stays, not black" 336699 "$(pixel 20 140)"

# A portal that hangs: the call is given up after 5 s and the user told, within 6 s.
start_portal silent
xdotool mousemove --sync 700 900
click 66 135
question=$(xdotool search --sync --onlyvisible --name '^カラーの選択$' | head -1)
xdotool windowfocus --sync "$question" key Return
start=$(now_ms)
message=
while [ -z "$message" ] && [ $(($(now_ms) - start)) -lt 6000 ]; do
    for id in $(xdotool search --onlyvisible --name '^カラーの選択$' 2>/dev/null || true); do
        [ "$id" != "$question" ] && message=$id
    done
    sleep 0.1
done
took=$(($(now_ms) - start))
check "a portal that never answers is said within 6 s" yes \
    "$([ -n "$message" ] && echo yes || echo "no, $took ms")"
echo "the message came after $took ms"
[ -n "$message" ] && xdotool windowfocus --sync "$message" key Return
sleep 0.3
snap
check "after a portal that never answered the colour stays" 336699 "$(pixel 20 140)"
stop_portal

finish
