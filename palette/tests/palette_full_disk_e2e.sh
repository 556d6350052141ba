#!/usr/bin/env bash
# A palette saved to a full disk, as a user meets it: Ctrl+S over an existing file, the
# replacement accepted, on a 64 KiB file system filled to the last block; and a new file there.
# A message says that the file could not be written, the old file stays byte for byte, and no
# file is left beside it.
#
# The full disk is a tmpfs of the test's own, mounted in a mount namespace of its own: as root
# directly, otherwise as root of a user namespace. Where neither is allowed the test says so
# and is skipped.
if [ -z "${TINTBOOK_OWN_MOUNTS:-}" ]; then
    export TINTBOOK_OWN_MOUNTS=1
    if [ "$(id -u)" -eq 0 ]; then
        namespace=(--mount)
    else
        namespace=(--user --map-root-user --mount)
    fi
    if unshare "${namespace[@]}" true 2>/dev/null; then
        exec unshare "${namespace[@]}" bash "$0" "$@"
    fi
    echo "skipped: a full disk needs a file system of the test's own, and this user may not" \
        "mount one (unshare ${namespace[*]} was refused)"
    exit 77
fi
source "$(dirname "$0")/../../tests/e2e/lib.sh"

DISK="$WORK/disk"
mkdir "$DISK"
if ! mount -t tmpfs -o size=64k tmpfs "$DISK" 2>"$WORK/mount.log"; then
    echo "skipped: a tmpfs cannot be mounted here: $(cat "$WORK/mount.log")"
    exit 77
fi
trap 'umount "$DISK"; cleanup' EXIT
printf 'GIMP Palette\nName: old\n#\n 10  20  30\tOld colour\n' >"$DISK/out.gpl"
cp "$DISK/out.gpl" "$WORK/out.gpl.before"
dd if=/dev/zero of="$DISK/filler" bs=1k 2>/dev/null || true
check "the disk is full" yes \
    "$(echo x 2>/dev/null >"$DISK/probe" && echo no || echo yes)"
rm -f "$DISK/probe"

start_app

# The id of a shown window of that title other than those given, waited for up to the
# limit; empty when none comes. Each limit is only reached when the test fails, so it allows
# for a machine busy with builds beside it.
window_titled() {  # window_titled TITLE LIMIT_MS [NOT_ID...]
    local start id
    start=$(now_ms)
    while [ $(($(now_ms) - start)) -lt "$2" ]; do
        for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null || true); do
            [[ " ${*:3} " == *" $id "* ]] || { echo "$id"; return; }
        done
        sleep 0.05
    done
}
TITLE=メモリーカラーの書き出し

# Each row: the file's name | whether it is there already, so that the dialog asks first.
while IFS='|' read -r name file replaces; do
    key ctrl+s
    dialog=$(window_titled "$TITLE" 10000)
    check "$name: Ctrl+S shows the save dialog" yes "$([ -n "$dialog" ] && echo yes || echo no)"
    xdotool windowfocus --sync "$dialog" key ctrl+a type --delay 10 "$DISK/$file"
    xdotool key Return
    shown=("$dialog")
    if [ "$replaces" = yes ]; then
        question=$(window_titled "$TITLE" 10000 "$dialog")
        check "$name: the dialog asks before replacing" yes \
            "$([ -n "$question" ] && echo yes || echo no)"
        xdotool windowfocus --sync "$question" key alt+y
        shown+=("$question")
    fi
    message=$(window_titled "$TITLE" 10000 "${shown[@]}")
    check "$name: a message says it could not be written" yes \
        "$([ -n "$message" ] && echo yes || echo no)"
    [ -n "$message" ] && xdotool windowfocus --sync "$message" key Return
    sleep 0.3
done <<ROWS
over an existing file|out.gpl|yes
a new file|new.gpl|no
ROWS

check "the old file is as it was" yes \
    "$(cmp -s "$DISK/out.gpl" "$WORK/out.gpl.before" && echo yes || echo no)"
check "nothing is left beside it" "filler out.gpl" "$(ls "$DISK" | paste -sd' ')"

finish
