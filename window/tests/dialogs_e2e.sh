#!/usr/bin/env bash
# Qt's own dialogs as a user meets them, read back through the desktop's accessibility service
# (AT-SPI), as a screen reader reads them: the palette file dialogs and message boxes speak
# Japanese, open where the user last opened or saved a palette (the next run too), offer no name
# for opening and a name of the format for saving; the folder is kept beside the information
# window's settings, not in the preferences.
if [ -z "${TINTBOOK_PRIVATE_BUS:-}" ]; then
    TINTBOOK_PRIVATE_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/../../tests/e2e/lib.sh"
TEXTS=$(dirname "$0")/accessible_texts.py
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export HOME="$WORK/home"
PALETTES="$HOME/palettes"
mkdir -p "$PALETTES"
cp "$(dirname "$0")/../../palette/tests/fixtures/autumn.gpl" "$PALETTES/"
OPEN_TITLE=メモリーカラーの読み込み
SAVE_TITLE=メモリーカラーの書き出し

# What the accessibility service reads in the program's windows of a title: "role<tab>name
# <tab>text", a line an element.
read_window() {  # read_window TITLE
    /usr/bin/python3 "$TEXTS" tintbook "$1" >"$WORK/read.txt" 2>"$WORK/read.err" ||
        echo "(no window '$1')" >"$WORK/read.txt"
}
# Whether the last window read holds an element, given as its line.
seen() {  # seen "role<tab>name<tab>text"
    grep -qxF "$1" "$WORK/read.txt" && echo yes || echo no
}
# The text field's text: the name field of a file dialog; "(none)" when there is no field.
name_field() {
    awk -F'\t' '$1 == "text" {print $3; found = 1; exit} END {if (!found) print "(none)"}' \
        "$WORK/read.txt"
}
# The folder a file dialog shows.
folder_shown() { awk -F'\t' '$1 == "combo box" {print $2; exit}' "$WORK/read.txt"; }
# Waits until no window of the title is left, up to five seconds.
gone() {  # gone TITLE
    local i
    for i in $(seq 50); do
        [ -z "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ] && return
        sleep 0.1
    done
}

start_app

key ctrl+o
read_window "$OPEN_TITLE"
check "open: the Open button" yes "$(seen $'push button\t開く(O)\t')"
check "open: the Cancel button" yes "$(seen $'push button\tキャンセル\t')"
check "open: the folder's label" yes "$(seen $'label\tアドレス:\t')"
check "open: the name's label" yes "$(seen $'label\tファイル名(N):\t')"
check "open: the type's label" yes "$(seen $'label\tファイルの種類:\t')"
check "open: the first time in the home folder" "$HOME" "$(folder_shown)"
check "open: no name offered" "" "$(name_field)"

# The palette typed with its folder; its four colours fill four slots, and a box says so.
xdotool type --delay 20 "$PALETTES/autumn.gpl"
sleep 0.3
xdotool key Return
sleep 0.5
read_window "$OPEN_TITLE"
check "a message box speaks Japanese" yes \
    "$(seen $'label\t「autumn.gpl」の 4 色をメモリーカラー 1〜4 に読み込みました。ほかは元のままです。\t')"
check "a message box's button" yes "$(seen $'push button\tOK\t')"
xdotool key Return
gone "$OPEN_TITLE"

key ctrl+s
read_window "$SAVE_TITLE"
check "save: the Save button" yes "$(seen $'push button\t保存(S)\t')"
check "save: in the folder of the palette opened" "$PALETTES" "$(folder_shown)"
check "save: the format's name offered" tintbook-palette.gpl "$(name_field)"
xdotool key Return
gone "$SAVE_TITLE"
check "saved under the name offered" yes \
    "$([ -s "$PALETTES/tintbook-palette.gpl" ] && echo yes || echo no)"

# Saving again over it: Qt's own question, in Japanese.
key ctrl+s
read_window "$SAVE_TITLE"
xdotool key Return
sleep 0.5
read_window "$SAVE_TITLE"
check "the question to replace a file" yes \
    "$(seen $'label\ttintbook-palette.gpl は既に存在します。 置き換えますか?\t')"
check "the question's Yes" yes "$(seen $'push button\tはい(Y)\t')"
check "the question's No" yes "$(seen $'push button\tいいえ(N)\t')"
xdotool key Escape
sleep 0.3
xdotool key Escape
gone "$SAVE_TITLE"

key ctrl+q
wait "$APP_PID" 2>/dev/null || true
check "the folder is kept with the information window's settings" "folder=$PALETTES" \
    "$(grep -o '^folder=.*' "$XDG_CONFIG_HOME/Tintbook-ColorInfo.ini")"
check "and not in the preferences" 0 "$(grep -c palettes "$XDG_CONFIG_HOME/Tintbook.Pref" || true)"

# The next run opens where the last one left off.
start_app
key ctrl+o
read_window "$OPEN_TITLE"
check "the next run opens in the palette's folder" "$PALETTES" "$(folder_shown)"
check "the next run offers no name" "" "$(name_field)"
xdotool key Escape

finish
