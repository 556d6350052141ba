#!/usr/bin/env bash
# Start-up as a user meets it: on a display the program cannot use (none, one that is not
# there, an X server that never answers, a Wayland session without X, a screen without true
# colour) it says why in one line of its own and exits with code 2 within 3 s, never hanging
# or aborting; in a Japanese locale the installed fonts are found.
source "$(dirname "$0")/../../tests/e2e/lib.sh"

# A display number no server listens on.
absent=4242
while [ -e "/tmp/.X11-unix/X$absent" ] || [ -e "/tmp/.X$absent-lock" ]; do
    absent=$((absent + 1))
done

# An X server that takes the connection and never answers.
silent_server
silent=127.0.0.1:$((SILENT_AT - 6000))

# Qt's Wayland platform, as far as a look at its plugin folder can tell.
mkdir -p "$WORK/platforms"
touch "$WORK/platforms/libqwayland-generic.so"

# An 8-bit screen, where Xvfb can make one.
exec {fd}<> <(:)
eight=none
if Xvfb -displayfd "$fd" -screen 0 640x480x8 -nolisten tcp >"$WORK/xvfb8.log" 2>&1 & then
    PIDS+=($!)
    read -r -t 10 n <&"$fd" && eight=":$n"
fi

# Each row: the environment (names to unset with -u, or NAME=VALUE) | text the line must name.
while IFS='|' read -r name settings named; do
    if [ "$settings" = "DISPLAY=none" ]; then
        echo "skipped: $name: Xvfb made no 8-bit screen"
        continue
    fi
    read -ra settings <<<"$settings"
    status=0
    start=$(now_ms)
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "${settings[@]}" timeout 20 \
        "$TINTBOOK" >"$WORK/out" 2>"$WORK/err" || status=$?
    took=$(($(now_ms) - start))
    echo "$name: exit $status after $took ms"
    check "$name: exit code" 2 "$status"
    check "$name: within 3 s" yes "$([ "$took" -lt 3000 ] && echo yes || echo "no, $took ms")"
    check "$name: one line on standard error" 1 "$(wc -l <"$WORK/err")"
    check "$name: the line is ours and names it" yes \
        "$(grep -q "^tintbook: .*$named" "$WORK/err" && echo yes || echo no)"
    check "$name: nothing on standard output" 0 "$(wc -c <"$WORK/out")"
    [ "$(wc -l <"$WORK/err")" -eq 1 ] || cat "$WORK/err"
done <<ROWS
DISPLAY unset||not set
DISPLAY empty|DISPLAY=|empty
DISPLAY naming a server that does not exist|DISPLAY=:$absent|":$absent"
DISPLAY that is no display name|DISPLAY=nonsense|"nonsense"
an X server that never answers|DISPLAY=$silent|"$silent" does not answer
a Wayland session without X|WAYLAND_DISPLAY=wayland-tintbook-test|no X server
the same, with its session type|WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland|no X server
the same with Qt's Wayland, but no compositor|WAYLAND_DISPLAY=wayland-0 QT_QPA_PLATFORM_PLUGIN_PATH=$WORK/platforms|no compositor answers
an 8-bit screen|DISPLAY=$eight|8-bit PseudoColor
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
