#!/usr/bin/env bash
# Faults of a real desktop the program lives through, as a user meets them:
# 1. a session bus that takes connections and never answers (a hung dbus-daemon): the window
#    comes within 3 s, one line says the bus is left out, and Ctrl+Q ends the program;
# 2. an X server that stalls, holding the program's event loop: SIGTERM cannot close the
#    window, and a second signal of another kind ends the program at once;
# 3. a preferences file that is a pipe, or a link to a pipe or to a device node: a quit
#    says in one line that it cannot save, and leaves it as it was.
source "$(dirname "$0")/../../tests/e2e/lib.sh"
TITLE='^Tintbook\(ColorName&Code\)$'
PREF="$XDG_CONFIG_HOME/Tintbook.Pref"

ends_within() { [ "$(ended_within "$1" "$2")" != none ] && echo yes || echo no; }  # PID LIMIT_MS
running() { [ "$(ended_within "$1" 0)" = none ] && echo yes || echo no; }  # running PID

start_x
XVFB_PID=${PIDS[-1]}

echo "--- 1. a session bus that never answers"
silent_server "$WORK/hung-bus"
start=$(now_ms)
DBUS_SESSION_BUS_ADDRESS="unix:path=$WORK/hung-bus" "$TINTBOOK" >"$WORK/app.log" 2>&1 &
APP_PID=$!
PIDS+=("$APP_PID")
WID=$(timeout 3 xdotool search --sync --onlyvisible --name "$TITLE" | head -1 || true)
took=$(($(now_ms) - start))
check "the window comes within 3 s" yes "$([ -n "$WID" ] && echo yes || echo "no, $took ms")"
echo "the window came after $took ms"
check "one line says the bus is left out" 1 "$(grep -c 'session bus (D-Bus) does not answer' "$WORK/app.log" || true)"
check "nothing else is said" 1 "$(wc -l <"$WORK/app.log")"
if [ -n "$WID" ]; then
    sleep 0.5
    key ctrl+q
    check "Ctrl+Q ends the program" yes "$(ends_within "$APP_PID" 3000)"
fi
kill -KILL "$APP_PID" 2>/dev/null || true
wait "$APP_PID" 2>/dev/null || true
rm -f "$PREF"

echo "--- 2. two signals of different kinds to a program held up by a stalled X server"
# Each row: the first signal, the second.
while read -r first second; do
    start_app
    # The star view repaints every 700 ms, and each repaint asks the X server: once it is
    # stopped, the loop waits on it.
    kill -STOP "$XVFB_PID"
    sleep 1.5
    kill -"$first" "$APP_PID"
    sleep 1
    check "$first: the held program runs on" yes "$(running "$APP_PID")"
    check "$first: it could not save" no "$([ -e "$PREF" ] && echo yes || echo no)"
    kill -"$second" "$APP_PID"
    ended=$(ended_within "$APP_PID" 1000)
    echo "$first then $second: ended after $ended ms"
    check "$first then $second: the program ends at once" yes "$([ "$ended" != none ] && echo yes || echo no)"
    kill -KILL "$APP_PID" 2>/dev/null || true
    status=0
    wait "$APP_PID" 2>/dev/null || status=$?
    check "$first then $second: as $second's default ends it" $((128 + $(kill -l "$second"))) "$status"
    kill -CONT "$XVFB_PID"
    rm -f "$PREF"
done <<ROWS
TERM HUP
INT TERM
ROWS

echo "--- 3. preferences that are no regular file"
# Each row: what the file is | what stands there, as stat says.
while IFS='|' read -r name make kind; do
    if [ "$make" = mknod ] && [ "$(id -u)" -ne 0 ]; then
        echo "skipped: $name: only root makes device nodes"
        continue
    fi
    rm -rf "$WORK/node" "$PREF"
    case "$make" in
        pipe) mkfifo "$PREF" ;;
        link-pipe) mkfifo "$WORK/node" && ln -s "$WORK/node" "$PREF" ;;
        mknod) mknod "$WORK/node" c 1 5 && ln -s "$WORK/node" "$PREF" ;;
    esac
    start_app
    key ctrl+q
    check "$name: Ctrl+Q ends the program" yes "$(ends_within "$APP_PID" 3000)"
    check "$name: one line says so" 1 "$(grep -c "cannot save the preferences to $PREF: it is a" "$WORK/app.log" || true)"
    check "$name: left as it was" "$kind" "$(stat -L -c %F "$PREF")"
    if [ "$make" != pipe ]; then
        check "$name: the link is kept" "$WORK/node" "$(readlink "$PREF")"
    fi
done <<ROWS
a pipe|pipe|fifo
a link to a pipe|link-pipe|fifo
a link to a device node|mknod|character special file
ROWS

finish
