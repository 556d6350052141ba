#!/usr/bin/env bash
# Installs into a temporary prefix and checks what a desktop reads there: the launcher and the
# metainfo pass their validators, the icon theme has every size at its size, and the names
# that tie launcher, icon, metainfo and program together agree.
set -euo pipefail
: "${BUILD_DIR:?}" "${APP_ID:?}"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
source "$(dirname "$0")/../../tests/e2e/check.sh"

cmake --install "$BUILD_DIR" --prefix "$prefix" >/dev/null

launcher=$prefix/share/applications/$APP_ID.desktop
metainfo=$prefix/share/metainfo/$APP_ID.metainfo.xml
icons=$prefix/share/icons/hicolor

if desktop-file-validate "$launcher"; then check "launcher valid" yes yes
else check "launcher valid" yes no; fi
if appstreamcli validate --no-net --strict --explain "$metainfo"; then check "metainfo valid" yes yes
else check "metainfo valid" yes no; fi

key() { sed -n "s/^$1=//p" "$launcher"; }
check "launcher starts the installed program" "$prefix/bin/tintbook" "$(key Exec)"
check "launcher names the icon" "$APP_ID" "$(key Icon)"
check "Japanese name" "ティントブック" "$(key 'Name\[ja\]')"
check "metainfo launches the launcher" "$APP_ID.desktop" \
    "$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' "$metainfo")"
check "installed program runs" tintbook "$("$prefix/bin/tintbook" --version | cut -d' ' -f1)"
check "manual page" yes "$([ -s "$prefix/share/man/man1/tintbook.1" ] && echo yes || echo no)"

check "scalable icon" yes "$([ -s "$icons/scalable/apps/$APP_ID.svg" ] && echo yes || echo no)"
for size in 16 24 32 48 64 128 256; do
    png=$icons/${size}x${size}/apps/$APP_ID.png
    check "${size} px icon" "${size}x${size}" "$(identify -format '%wx%h' "$png" 2>&1)"
done
# Rendered from the drawing, not blank: the red card of the fan is there at every size.
check "48 px icon is drawn" yes \
    "$(convert "$icons/48x48/apps/$APP_ID.png" -unique-colors txt:- | wc -l |
        awk '{ print ($1 > 50) ? "yes" : "no" }')"

# Speech loads with the program's stand-in for espeak-ng's audio output, installed where the
# program looks for it, and without the audio libraries espeak-ng is linked with.
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$prefix"' EXIT
read -r -t 10 n <&"$fd"
mkdir -p "$prefix/config" "$prefix/runtime" && chmod 700 "$prefix/runtime"
DISPLAY=":$n" XDG_CONFIG_HOME="$prefix/config" XDG_RUNTIME_DIR="$prefix/runtime" \
    "$prefix/bin/tintbook" >/dev/null 2>&1 &
app=$!
DISPLAY=":$n" xdotool search --sync --onlyvisible --name '^Tintbook' >/dev/null
sleep 2  # speech loads 0.3 s after the window is up
maps=$(cat "/proc/$app/maps")
kill "$app"
check "installed speech finds its stand-in for espeak-ng's audio output" yes \
    "$(grep -q "$prefix/.*/libtintbook-silent-pcaudio.so" <<<"$maps" && echo yes || echo no)"
check "and leaves PulseAudio's client out" no "$(grep -q libpulse <<<"$maps" && echo yes || echo no)"

# A package build installs under DESTDIR; the launcher must name the final place.
DESTDIR=$prefix/staging cmake --install "$BUILD_DIR" --prefix /usr >/dev/null
check "launcher under DESTDIR names the final program" /usr/bin/tintbook \
    "$(sed -n 's/^Exec=//p' "$prefix/staging/usr/share/applications/$APP_ID.desktop")"

[ "$FAILURES" -eq 0 ]
