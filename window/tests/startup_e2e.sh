#!/usr/bin/env bash
# Start-up as a user meets it: without a display the program says why in one line of its own
# and exits with code 2; in a Japanese locale the installed fonts are found.
source "$(dirname "$0")/../../tests/e2e/lib.sh"

# A display number no server listens on.
absent=4242
while [ -e "/tmp/.X11-unix/X$absent" ] || [ -e "/tmp/.X$absent-lock" ]; do
    absent=$((absent + 1))
done

# Each row: what DISPLAY holds ("unset" for nothing) | text the line must name.
while IFS='|' read -r name display named; do
    if [ "$display" = unset ]; then
        settings=(-u DISPLAY)
    else
        settings=(DISPLAY="$display")
    fi
    status=0
    env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${settings[@]}" timeout 20 "$TINTBOOK" \
        >"$WORK/out" 2>"$WORK/err" || status=$?
    check "$name: exit code" 2 "$status"
    check "$name: one line on standard error" 1 "$(wc -l <"$WORK/err")"
    check "$name: the line is ours and names it" yes \
        "$(grep -q "^tintbook: .*$named" "$WORK/err" && echo yes || echo no)"
    check "$name: nothing on standard output" 0 "$(wc -c <"$WORK/out")"
    [ "$(wc -l <"$WORK/err")" -eq 1 ] || cat "$WORK/err"
done <<ROWS
DISPLAY unset|unset|not set
DISPLAY empty||empty
DISPLAY naming a server that does not exist|:$absent|":$absent"
DISPLAY that is no display name|nonsense|"nonsense"
ROWS

# fontconfig names the IPA fonts in Japanese here; the check must still find them.
mkdir -p "$WORK/locale"
if localedef -i ja_JP -f UTF-8 "$WORK/locale/ja_JP.UTF-8" 2>/dev/null; then
    export LOCPATH="$WORK/locale"
fi
export LANG=ja_JP.UTF-8
start_app
check "Japanese locale: no font reported missing" 0 "$(grep -c 'not installed' "$WORK/app.log" || true)"

finish
