#!/usr/bin/env bash
# The state a user leaves comes back at the next start, whichever way the program ends:
# 1. move the window, pick a text colour, store it in a memory slot, change page and quit with
#    Ctrl+Q: the file holds it byte for byte, and the next start shows it;
# 2. pick a background and end the desktop session (log-out, through an X session manager);
# 3. under a window manager, close the window with its close button: the frame comes back
#    where it was, start after start;
# 4. pick a background and stop the program with SIGTERM, as a service manager ending the
#    session does.
# Each end writes the file once, and the program ends.
source "$(dirname "$0")/../../tests/e2e/lib.sh"
: "${TEST_SESSION:?set TEST_SESSION to the session manager of the test}"
FIXTURES="$(dirname "$0")/fixtures"
PREF="$XDG_CONFIG_HOME/Tintbook.Pref"
TITLE='^Tintbook\(ColorName&Code\)$'

hex_at() { od -An -v -tx1 -j "$1" -N "$2" "$PREF" | tr -d ' \n'; }     # hex_at OFFSET COUNT
int16_at() { od -An -t d2 --endian=big -j "$1" -N 2 "$PREF" | tr -d ' '; }  # int16_at OFFSET
colour_at() { printf '%02X' "$(int16_at "$1")" "$(int16_at $(($1 + 2)))" "$(int16_at $(($1 + 4)))"; }
position_in_file() { echo "$(int16_at 0) $(int16_at 2)"; }
# A text as the file holds it: its length byte, then its bytes as Perl's MacJapanese gives them.
pref_text() {
    local bytes
    bytes=$(grep -P "\t$1\$" "$FIXTURES/mac_japanese_texts.txt" | cut -f1)
    printf '%02x%s' $((${#bytes} / 2)) "$bytes"
}

# Whether a process of ours ends within a limit.
ends_within() { [ "$(ended_within "$1" "$2")" != none ] && echo yes || echo no; }  # PID LIMIT_MS

# Every save, seen from outside: each one creates or renames a file named Tintbook.Pref.
watch_saves() {
    inotifywait -m -e create,moved_to --format '%e %f' "$XDG_CONFIG_HOME" \
        >"$WORK/saves.log" 2>"$WORK/inotify.log" &
    PIDS+=($!)
    until grep -q 'Watches established' "$WORK/inotify.log"; do sleep 0.05; done
}
saves() { grep -cE '^(CREATE|MOVED_TO) Tintbook\.Pref$' "$WORK/saves.log" || true; }

slot_x() { echo $((304 + 22 * $1 + 10)); }
SLOT=5
SLOT_Y=769
SAMPLE_TEXTS=("305 35 150 20" "299 78 150 20" "292 130 168 20")

start_x
watch_saves

echo "--- 1. Ctrl+Q, and the next start"
start_app
# Away from the corner where the window first comes up, by the bare background.
xdotool mousemove --sync $((CX + 200)) $((CY + 20)) mousedown 1
xdotool mousemove --sync $((CX + 265)) $((CY + 60))
xdotool mousemove --sync $((CX + 330)) $((CY + 95)) mouseup 1
sleep 0.3
locate_content
left=$WX top=$WY
check "the window moved" "130 75" "$left $top"

click 330 45   # a sample text: the Text target
click 106 729  # Dark Slate Gray
xdotool mousemove --sync $((CX + $(slot_x $SLOT))) $((CY + SLOT_Y)) keydown ctrl click 1 keyup ctrl
sleep 0.2
click 348 172  # the JIS(英語) tab
check "nothing is written while the program runs" 0 "$(saves)"
key ctrl+q
check "the program ends on Ctrl+Q" yes "$(ends_within "$APP_PID" 2000)"
check "one save" 1 "$(saves)"

# The six texts: "ホワイト" 8 bytes, "濃石板灰色" 10, "ブラック" 8, three codes of 6.
L=44
check "file size" $((154 + L)) "$(stat -c %s "$PREF")"
check "window left and top" "$left $top" "$(position_in_file)"
check "background colour" FFFFFF "$(colour_at 4)"
check "text colour" 2F4F4F "$(colour_at 10)"
check "line colour" 000000 "$(colour_at 16)"
check "names and codes, each after its length" \
    "$(pref_text ホワイト)$(pref_text 濃石板灰色)$(pref_text ブラック)$(pref_text FFFFFF)$(pref_text 2F4F4F)$(pref_text 000000)" \
    "$(hex_at 22 $((L + 6)))"
check "star animation running" 2 "$(int16_at $((28 + L)))"
check "colour cycling stopped" 0 "$(int16_at $((30 + L)))"
check "memory colour $SLOT" 2F4F4F "$(colour_at $((32 + L + 6 * SLOT)))"
check "memory colour $((SLOT - 1))" FFFFFF "$(colour_at $((32 + L + 6 * (SLOT - 1))))"
check "page" 1 "$(int16_at $((152 + L)))"

start_app
check "the window comes back where it was" "$left $top" "$WX $WY"
snap
for i in 0 1 2; do
    # shellcheck disable=SC2086
    check "sample text $i in the saved colour" yes "$(region_has 2F4F4F ${SAMPLE_TEXTS[$i]})"
done
check "memory slot $SLOT" 2F4F4F "$(pixel "$(slot_x $SLOT)" $SLOT_Y)"
check "memory slot $((SLOT - 1))" FFFFFF "$(pixel "$(slot_x $((SLOT - 1)))" $SLOT_Y)"
check "the JIS(英語) page: Rose Pink where White stands on the first" EE8EA0 "$(pixel 106 231)"
check "the window background" FFFFFF "$(pixel 20 140)"
key ctrl+q
check "the program ends again" yes "$(ends_within "$APP_PID" 2000)"
check "one more save" 2 "$(saves)"

echo "--- 2. the desktop session ends"
mkfifo "$WORK/session"
"$TEST_SESSION" "$TINTBOOK" <"$WORK/session" >"$WORK/session.log" 2>"$WORK/app.log" &
PIDS+=($!)
exec {session}>"$WORK/session"
WID=$(xdotool search --sync --onlyvisible --name "$TITLE" | head -1)
sleep 0.5
locate_content
until grep -q 'checkpoint saved' "$WORK/session.log"; do sleep 0.05; done
click 106 231  # Rose Pink, on the page that came back, to the background target of a start
check "a checkpoint of the session writes nothing" 2 "$(saves)"
echo end >&"$session"
for _ in $(seq 100); do grep -q '^ended' "$WORK/session.log" && break; sleep 0.05; done
check "the session asked and the program answered" "registered
checkpoint saved
save yourself: shutdown
shutdown saved
die
connection closed" "$(grep -v '^ended' "$WORK/session.log")"
check "the program ends when the session does" "ended 0" \
    "$(grep -o '^ended [0-9]*' "$WORK/session.log")"
check "one save at the session's end" 3 "$(saves)"
check "the background saved" EE8EA0 "$(colour_at 4)"

echo "--- 3. a window manager and the close button"
openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
PIDS+=($!)
for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && break; sleep 0.05; done
# The frame's top-left on the screen: the content's corner less the frame's left and top edges.
frame_position() {
    local x y extents
    read -r x y < <(xwininfo -id "$WID" | awk '/Absolute upper-left/ {print $4}' | paste -sd' ')
    extents=$(xprop -id "$WID" _NET_FRAME_EXTENTS | grep -o '[0-9]*, [0-9]*, [0-9]*' | tr -d ,)
    read -r el _ et <<<"$extents"
    echo "$((x - el)) $((y - et))"
}
saved=$(position_in_file)
for run in 1 2; do
    start_app
    check "run $run: the frame comes back where it was" "$saved" "$(frame_position)"
    wmctrl -i -c "$(printf '0x%x' "$WID")"
    check "run $run: the close button ends the program" yes "$(ends_within "$APP_PID" 2000)"
    check "run $run: one save" $((3 + run)) "$(saves)"
    check "run $run: the frame's top-left saved" "$saved" "$(position_in_file)"
done

echo "--- 4. SIGTERM"
start_app
click 106 243  # the swatch below Rose Pink
snap
picked=$(pixel 20 140)
check "a new background" yes "$([ "$picked" != EE8EA0 ] && echo yes || echo no)"
kill -TERM "$APP_PID"
check "SIGTERM ends the program" yes "$(ends_within "$APP_PID" 2000)"
check "one save on SIGTERM" 6 "$(saves)"
check "the background saved" "$picked" "$(colour_at 4)"

finish
