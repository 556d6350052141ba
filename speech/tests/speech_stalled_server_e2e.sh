#!/usr/bin/env bash
# A sound server that takes the connection and never answers, as a stuck PulseAudio does: the
# window answers clicks from the start, and quitting ends the program at once.
source "$(dirname "$0")/../../tests/e2e/lib.sh"
PROBE="$(dirname "$TINTBOOK")/click_to_colour"

# ALSA's default device is PulseAudio's, as on a desktop; the server named never answers.
printf 'pcm.!default { type pulse }\nctl.!default { type pulse }\n' >"$WORK/alsa-pulse.conf"
export ALSA_CONFIG_PATH="$WORK/alsa-pulse.conf" PULSE_SERVER="unix:$WORK/stalled"
perl -MIO::Socket::UNIX -e \
    'my $s = IO::Socket::UNIX->new(Local => $ARGV[0], Listen => 16) or die "$!"; sleep 600' \
    "$WORK/stalled" &
PIDS+=($!)
for _ in $(seq 100); do [ -S "$WORK/stalled" ] && break; sleep 0.02; done

below() {  # below LIMIT_MS MEASURED: yes when the measure came in under the limit
    awk -v limit="$1" -v t="$2" 'BEGIN { print (t != "none" && t < limit) ? "yes" : "no" }'
}

# The program starts, and the window is seen the moment it maps (xdotool's --sync would look
# only every half second).
start_x
xev -root -event substructure >"$WORK/events" 2>/dev/null &
PIDS+=($!)
sleep 0.2
start=$(now_ms)
"$TINTBOOK" >"$WORK/app.log" 2>&1 &
APP_PID=$!
PIDS+=("$APP_PID")
until grep -q MapNotify "$WORK/events"; do sleep 0.005; done
WID=$(xdotool search --onlyvisible --name '^Tintbook\(ColorName&Code\)$' | head -1)
locate_content

# Picks at the map, at one second and at one and a half seconds after the start. Each asks for
# speech: the first sends the speech thread to the server, where it stays stuck. A window that
# waits on the server misses every pick; on a busy machine one pick may miss by scheduling, so
# two of the three must come within 100 ms, and none may take half a second.
picks=("0 106 729 2F4F4F" "1000 106 328 000000" "1500 106 231 FFFFFF")
times=()
for pick in "${picks[@]}"; do
    read -r at x y colour <<<"$pick"
    wait_ms=$((at - ($(now_ms) - start)))
    [ "$wait_ms" -gt 0 ] && sleep "$(awk -v ms="$wait_ms" 'BEGIN { print ms / 1000 }')"
    xdotool mousemove --sync $((CX + x)) $((CY + y))
    clicked=$(($(now_ms) - start))
    took=$("$PROBE" $((CX + 20)) $((CY + 140)) "$colour" 1000 || true)
    echo "click at $clicked ms after the start, background $colour after $took ms"
    check "background turns $colour within half a second" yes "$(below 500 "$took")"
    times+=("$took")
done
median=$(printf '%s\n' "${times[@]}" | sed 's/none/100000/' | sort -n | sed -n 2p)
check "picks recolour the window within 100 ms (median $median ms)" yes "$(below 100 "$median")"

xdotool windowfocus --sync "$WID" key --clearmodifiers ctrl+q
took=$(ended_within "$APP_PID" 1000)
echo "Ctrl+Q to the end of the program: $took ms"
check "Ctrl+Q ends the program within 1 s" yes "$(below 1000 "$took")"

finish
