#!/usr/bin/env bash
# The main window as a screen reader's user and a keyboard user meet it. Through the desktop's
# accessibility service (AT-SPI, on a private session bus): every swatch, slot, slider and
# field has a name, known swatches of each page say theirs, a swatch's action picks it (the
# background read back from the screen), the sliders give their values as numbers, and a pick
# is told to the reader. By the keyboard alone: Tab into the first page, the arrows to a
# swatch, Enter, and the background is its colour; the same on the web-safe grid.
if [ -z "${TINTBOOK_PRIVATE_BUS:-}" ]; then
    TINTBOOK_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/../../tests/e2e/lib.sh"
TEXTS=$(dirname "$0")/accessible_texts.py
TITLE='Tintbook(ColorName&Code)'
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# The main window as a reader reads it: "role<tab>name<tab>text<tab>description<tab>value
# <tab>actions", a line an element.
read_window() {
    /usr/bin/python3 "$TEXTS" --details tintbook "$TITLE" >"$WORK/tree.txt" 2>"$WORK/tree.err" ||
        echo "(no window)" >"$WORK/tree.txt"
}
# How many elements of a role have no name.
unnamed() {  # unnamed ROLE
    awk -F'\t' -v role="$1" '$1 == role && $2 == "" {n++} END {print n + 0}' "$WORK/tree.txt"
}
has_button() {  # has_button NAME
    awk -F'\t' -v name="$1" '$1 == "push button" && $2 == name {found = 1}
        END {print found ? "yes" : "no"}' "$WORK/tree.txt"
}
slider_value() {  # slider_value NAME
    awk -F'\t' -v name="$1" '$1 == "slider" && $2 == name {print $5; exit}' "$WORK/tree.txt"
}
act() {  # act NAME
    /usr/bin/python3 "$TEXTS" --act "$1" tintbook "$TITLE" 2>>"$WORK/tree.err" || echo "no '$1'"
    sleep 0.3
}

start_app

read_window
check "swatches and slots are buttons" yes "$([ "$(grep -c $'^push button\t' "$WORK/tree.txt")" -gt 690 ] && echo yes || echo no)"
check "no unnamed button (swatch, slot, the well)" 0 "$(unnamed 'push button')"
check "no unnamed slider" 0 "$(unnamed slider)"
check "no unnamed field" 0 "$(unnamed text)"
check "no column read as run-on codes" 0 "$(grep -c 'FFFFFFF5F5F5' "$WORK/tree.txt" || true)"
for name in "DarkSlateGray, 濃石板灰色, 2F4F4F" "GoldenRod, 黄花色, DAA520" \
    "RosePink, ローズピンク, EE8EA0" "Black, ブラック, 000000" "WebColor, 336699" \
    "桜色, さくらいろ, FBDADE" "紫, むらさき, 800080" "メモリーカラー 1, FFFFFF"; do
    check "a button named '$name'" yes "$(has_button "$name")"
done

# A reader's action on a swatch picks it as a click does, and the reader hears the colour.
/usr/bin/python3 "$TEXTS" --hear 4 tintbook "$TITLE" >"$WORK/heard.txt" 2>/dev/null &
PIDS+=($!)
until grep -q listening "$WORK/heard.txt" 2>/dev/null; do sleep 0.1; done
act "DarkSlateGray, 濃石板灰色, 2F4F4F"
snap
check "the action picks: the background" 2F4F4F "$(pixel 20 140)"
check "the action picks: the swatch marked" 888888 "$(pixel 96 724)"
read_window
check "the red slider's value" 47 "$(slider_value '赤 (R)')"
check "the green slider's value" 79 "$(slider_value '緑 (G)')"
check "the L* slider's value, a number" 79 "$(slider_value 'L*')"
wait "${PIDS[-1]}" 2>/dev/null || true
check "the reader is told the colour picked, once" 1 \
    "$(grep -cxF $'背景の色\t濃石板灰色, 2F4F4F' "$WORK/heard.txt" || true)"

# The keyboard alone. The window's focus starts on the tabs; Tab enters the page's swatches.
key Tab
key --repeat 39 Down
key Return
snap
check "keyboard: the background is the swatch's colour" 2F4F4F "$(pixel 20 140)"
check "keyboard: the focus mark inside the marked border" 000000 "$(pixel 98 726)"
check "keyboard: picked again, raised again, as a second click leaves it" EEEEEE "$(pixel 96 724)"
key Up
key space
snap
check "keyboard: Space picks the swatch above" 006400 "$(pixel 20 140)"

# Ctrl+Tab takes the keyboard to the second page; down the first column into the grid.
key ctrl+Tab
key --repeat 29 Down
key Down Down Right
key Return
snap
check "keyboard, web-safe grid: the background" 330066 "$(pixel 20 140)"
check "keyboard, web-safe grid: the cell marked" 888888 "$(pixel 115 668)"

# A reader that walks the tree while the pages turn, and is gone half-way, leaves the program
# running: Qt keeps no object of it that is gone.
/usr/bin/python3 "$TEXTS" --details tintbook "$TITLE" >/dev/null 2>&1 &
walker=$!
sleep 0.3
key ctrl+Tab ctrl+Tab ctrl+shift+Tab
kill -9 "$walker" 2>/dev/null || true
key ctrl+Tab
check "a reader gone half-way: the program still runs" yes \
    "$(kill -0 "$APP_PID" 2>/dev/null && echo yes || echo no)"
read_window
check "a reader gone half-way: the next reader is answered" 0 "$(unnamed 'push button')"

finish
