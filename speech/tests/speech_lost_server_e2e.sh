#!/usr/bin/env bash
# A real PulseAudio, on a null sink, killed while names are being spoken: the program says so in
# one line, runs on silently, and speaks again once the server is back.
source "$(dirname "$0")/../../tests/e2e/lib.sh"

# ALSA's default device is PulseAudio's, as on a desktop; the server is a private one.
printf 'pcm.!default { type pulse }\nctl.!default { type pulse }\n' >"$WORK/alsa-pulse.conf"
export ALSA_CONFIG_PATH="$WORK/alsa-pulse.conf" PULSE_SERVER="unix:$WORK/pulse-server"

start_pulse() {
    env -u DISPLAY pulseaudio -n --daemonize=no --use-pid-file=no --exit-idle-time=-1 \
        --load=module-null-sink \
        --load="module-native-protocol-unix auth-anonymous=1 socket=$WORK/pulse-server" \
        >>"$WORK/pulse.log" 2>&1 &
    PULSE_PID=$!
    PIDS+=("$PULSE_PID")
    for _ in $(seq 100); do pactl info >/dev/null 2>&1 && return; sleep 0.05; done
    echo "PulseAudio did not start"; cat "$WORK/pulse.log"; exit 1
}

# yes when the program has a stream on the server within two seconds.
speaking() {
    for _ in $(seq 40); do
        pactl list sink-inputs 2>/dev/null | grep -q 'application.process.binary = "tintbook"' &&
            { echo yes; return; }
        sleep 0.05
    done
    echo no
}

# yes once the program has no stream on the server (it closes the output when idle).
quiet() {
    for _ in $(seq 60); do
        pactl list sink-inputs 2>/dev/null | grep -q 'application.process.binary = "tintbook"' ||
            { echo yes; return; }
        sleep 0.05
    done
    echo no
}

pick() { xdotool mousemove --sync $((CX + $1)) $((CY + $2)) click 1; }

start_pulse
start_app
# Three quick picks: the first name is spoken, the last waits.
pick 106 231; pick 106 328; pick 106 729
check "the names reach the server" yes "$(speaking)"

kill -9 "$PULSE_PID"
wait "$PULSE_PID" 2>/dev/null || true
sleep 1
pick 106 231
sleep 0.5
check "one line on standard error says so" 1 "$(grep -c '^tintbook: cannot speak' "$WORK/app.log")"
check "and nothing else floods it" yes "$([ "$(wc -l <"$WORK/app.log")" -le 2 ] && echo yes || echo no)"

start_pulse
sleep 2.2  # the program tries the output again at most every two seconds
pick 106 328
check "speech comes back with the server" yes "$(speaking)"
check "with no more lines" 1 "$(grep -c '^tintbook: cannot speak' "$WORK/app.log")"

# The Drip of a drop takes the same way: Dark Slate Gray Shift-dragged onto the mixing well.
check "quiet after speaking" yes "$(quiet)"
xdotool mousemove --sync $((CX + 106)) $((CY + 729)) keydown shift mousedown 1
for step in 1 2 3 4; do
    xdotool mousemove --sync $((CX + 106 + 5 * step)) $((CY + 729 + 10 * step))
done
xdotool mousemove --sync $((CX + 125)) $((CY + 769)) mouseup 1 keyup shift
check "the drop's Drip reaches the server" yes "$(speaking)"

# Quitting while a name is being spoken.
pick 106 729
check "speaking again" yes "$(speaking)"
xdotool windowfocus --sync "$WID" key --clearmodifiers ctrl+q
took=$(ended_within "$APP_PID" 1000)
echo "Ctrl+Q to the end of the program while speaking: $took ms"
check "Ctrl+Q ends the program within 1 s" yes \
    "$(awk -v t="$took" 'BEGIN { print (t != "none" && t < 1000) ? "yes" : "no" }')"

finish
