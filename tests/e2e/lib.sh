# Shared steps of the end-to-end tests: a private X server, the program with a fresh
# preferences folder, and ways to press, type and read back what the user would see.
# Usage: source lib.sh; start_app; ...; the EXIT trap stops everything.
set -euo pipefail

: "${TINTBOOK:?set TINTBOOK to the program under test}"
WORK=$(mktemp -d)
export XDG_CONFIG_HOME="$WORK/config"
export XDG_RUNTIME_DIR="$WORK/runtime"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
# The program's sound goes nowhere, so that no test sounds on a developer's desktop: ALSA's null
# device, and no sound server. A test of the sound path sets its own.
printf 'pcm.!default { type null }\n' >"$WORK/alsa-null.conf"
export ALSA_CONFIG_PATH="$WORK/alsa-null.conf" PULSE_SERVER="unix:$WORK/no-sound-server"
PIDS=()
source "$(dirname "${BASH_SOURCE[0]}")/check.sh"

cleanup() {
    for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

start_x() {
    exec {fd}<> <(:)
    Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
    PIDS+=($!)
    local n
    read -r -t 10 n <&"$fd" || { echo "Xvfb did not start"; cat "$WORK/xvfb.log"; exit 1; }
    export DISPLAY=":$n"
}

# A server that takes connections and never says a word, as a hung one does: on a Unix socket
# at the path given, or else on a free TCP port of 127.0.0.1 from 6100 on. Sets SILENT_AT to
# the path or the port once it listens.
silent_server() {  # silent_server [PATH]
    local out="$WORK/silent-server.$RANDOM"
    python3 - "$@" >"$out" <<'PY' &
import socket, sys
if len(sys.argv) > 1:
    server = socket.socket(socket.AF_UNIX)
    server.bind(sys.argv[1])
    where = sys.argv[1]
else:
    server = socket.socket()
    for port in range(6100, 6300):
        try:
            server.bind(("127.0.0.1", port))
            break
        except OSError:
            pass
    where = port
server.listen(64)
print(where, flush=True)
held = []
while True:
    held.append(server.accept()[0])
PY
    PIDS+=($!)
    until [ -s "$out" ]; do sleep 0.05; done
    SILENT_AT=$(cat "$out")
}

# Starts the program and waits for its window; sets WID, and CX, CY: the screen position of
# the top-left corner of the 800 x 785 content area (below the menu bar).
start_app() {
    [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1 || start_x
    "$TINTBOOK" >"$WORK/app.log" 2>&1 &
    APP_PID=$!
    PIDS+=("$APP_PID")
    WID=$(xdotool search --sync --onlyvisible --name '^Tintbook\(ColorName&Code\)$' | head -1)
    sleep 0.5
    locate_content
}

# xwininfo's absolute corner is the client's own: xdotool reports a reparented window's
# position off by its frame under a window manager.
locate_content() {
    local info
    info=$(xwininfo -id "$WID")
    WX=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    WY=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
    WW=$(awk '/^ *Width:/ {print $NF}' <<<"$info")
    WH=$(awk '/^ *Height:/ {print $NF}' <<<"$info")
    CX=$WX
    CY=$((WY + WH - 785))
}

# Presses at a point of the content area, given in window coordinates.
click() {
    xdotool mousemove --sync $((CX + $1)) $((CY + $2)) click 1
    sleep 0.2
}

key() {
    xdotool windowfocus --sync "$WID" key --clearmodifiers "$@"
    sleep 0.2
}

: "${SHOT:?set SHOT to the screen reader the tests are built with}"
snap() { "$SHOT" grab "$WORK/shot.ppm"; }

# Each pixel of a rectangle of the last snap, a line each: "x,y: #RRGGBB", x and y from the
# rectangle's corner; screen coordinates.
screen_pixels() {  # screen_pixels LEFT TOP WIDTH HEIGHT
    "$SHOT" pixels "$WORK/shot.ppm" "$@"
}

# The colour of one pixel of the last snap, as six upper-case hex digits; screen coordinates.
screen_pixel() { screen_pixels "$1" "$2" 1 1 | cut -d'#' -f2; }

# The same in window coordinates.
pixel() { screen_pixel $((CX + $1)) $((CY + $2)); }

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# The milliseconds until a process of ours has ended, or "none" when it runs on past the limit.
ended_within() {  # ended_within PID LIMIT_MS
    local start state
    start=$(now_ms)
    while :; do
        # An ended child stays a zombie (Z) until the shell reaps it.
        state=$(awk '{print $3}' "/proc/$1/stat" 2>/dev/null || true)
        if [ -z "$state" ] || [ "$state" = Z ]; then
            echo $(($(now_ms) - start))
            return
        fi
        [ $(($(now_ms) - start)) -gt "$2" ] && { echo none; return; }
        sleep 0.01
    done
}

clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }

finish() {
    if [ "$FAILURES" -ne 0 ]; then
        echo "--- program output ---"
        cat "$WORK/app.log" || true
        exit 1
    fi
}

# Whether a colour occurs anywhere in a rectangle of the last snap (window coordinates).
region_has() {  # region_has HEX LEFT TOP WIDTH HEIGHT
    # Read whole before the search: grep -q stopping early would fail the pipe under pipefail.
    local colours
    colours=$(screen_pixels $((CX + $2)) $((CY + $3)) "$4" "$5")
    grep -qi "#$1$" <<<"$colours" && echo yes || echo no
}

# A fingerprint of a rectangle of the last snap (window coordinates).
region_sum() {  # region_sum LEFT TOP WIDTH HEIGHT
    screen_pixels $((CX + $1)) $((CY + $2)) "$3" "$4" | md5sum | cut -d' ' -f1
}
