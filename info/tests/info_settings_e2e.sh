#!/usr/bin/env bash
# The information window's settings file, and the lock QSettings would take beside it, as a
# pipe or a folder: Ctrl+I still opens the window, Ctrl+Q still ends the program, and what
# stands there is left as it was; a settings file that cannot be written is said in one line.
source "$(dirname "$0")/../../tests/e2e/lib.sh"
SETTINGS="$XDG_CONFIG_HOME/Tintbook-ColorInfo.ini"

panel_window() { xdotool search --onlyvisible --name '^色の情報$' 2>/dev/null | head -1 || true; }
ends_within() { [ "$(ended_within "$1" "$2")" != none ] && echo yes || echo no; }  # PID LIMIT_MS

# Each row: what stands in the way | its path | how it is made | as stat names it | whether the
# settings can still be saved.
while IFS='|' read -r name path make kind saves; do
    rm -rf "$SETTINGS" "$SETTINGS.lock"
    $make "$path"
    start_app
    key ctrl+i
    opened=no
    for _ in $(seq 30); do
        [ -n "$(panel_window)" ] && { opened=yes; break; }
        sleep 0.1
    done
    check "$name: Ctrl+I opens the window" yes "$opened"
    key ctrl+q
    check "$name: Ctrl+Q ends the program" yes "$(ends_within "$APP_PID" 3000)"
    kill -KILL "$APP_PID" 2>/dev/null || true
    wait "$APP_PID" 2>/dev/null || true
    check "$name: left as it was" "$kind" "$(stat -c %F "$path")"
    said=$(grep -c "cannot save the information window's settings to $SETTINGS: it is a" \
        "$WORK/app.log" || true)
    if [ "$saves" = yes ]; then
        check "$name: the settings are saved" yes \
            "$(grep -qx 'open=true' "$SETTINGS" 2>/dev/null && echo yes || echo no)"
        check "$name: nothing is said" 0 "$said"
    else
        check "$name: the failed save is said" yes "$([ "$said" -ge 1 ] && echo yes || echo no)"
    fi
done <<ROWS
the settings file a pipe|$SETTINGS|mkfifo|fifo|no
the settings file a folder|$SETTINGS|mkdir|directory|no
the lock a pipe|$SETTINGS.lock|mkfifo|fifo|yes
the lock a folder|$SETTINGS.lock|mkdir|directory|yes
ROWS

finish
