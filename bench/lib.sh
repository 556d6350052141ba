# Shared steps of the benchmark scripts: a scratch folder and a private X server, both gone
# when the script ends, medians, and waiting for a window to be mapped. Usage: source lib.sh;
# add the process ids the script starts to pids, for the end to stop them.

# Starts Xvfb on a free display; sets DISPLAY and xvfb (its process id).
start_xvfb() {
    local fd n
    exec {fd}<> <(:)
    Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    read -r -t 10 n <&"$fd" || { echo "Xvfb did not start" >&2; exit 1; }
    export DISPLAY=":$n"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

# Each run of a program starts with no preferences, as on a first start: a run that saved its
# window's place must not move the next one.
fresh_config() {
    XDG_CONFIG_HOME=$(mktemp -d "$work/config.XXXX")
    export XDG_CONFIG_HOME
}

# Waits until an xev log shows a window mapped; gives up after ten seconds on a program that
# never shows one.
wait_for_map() {  # wait_for_map EVENTS_FILE
    local deadline=$(($(date +%s) + 10))
    until grep -q MapNotify "$1"; do
        if [ "$(date +%s)" -ge "$deadline" ]; then
            echo "no window was mapped within ten seconds" >&2
            exit 1
        fi
        sleep 0.002
    done
}

work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT
start_xvfb
pids+=("$xvfb")
