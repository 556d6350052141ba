#!/usr/bin/env bash
# The installed program's command line with no display at all: what it prints and its exit
# status, a row per command line.
set -euo pipefail
: "${TINTBOOK:?set TINTBOOK to the program under test}" "${VERSION:?}"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
source "$(dirname "$0")/../../tests/e2e/check.sh"
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# row NAME STATUS "FIRST LINE OF STDOUT" "STDERR" ARGUMENTS...
row() {
    local name=$1 status=$2 first=$3 message=$4
    shift 4
    local got=0
    "$TINTBOOK" "$@" >"$out" 2>"$err" || got=$?
    check "$name" "$status|$first|$message" "$got|$(head -1 "$out")|$(cat "$err")"
}

row "help" 0 "Usage: tintbook [--nearest COLOUR [--format FORM] [--verbose]]" "" --help
row "version" 0 "tintbook $VERSION" "" --version
row "nearest names" 0 $'web\tDarkSlateGray\t濃石板灰色\t#2f4f4f\t0.00' "" --nearest '#2F4F4F'
row "a web-safe cell" 0 $'web-safe\t\t\t#336699\t0.00' "" --nearest '#369'
row "nearest names as rgb()" 0 $'web\tTomato\tトマト\trgb(255 99 71)\t0.00' "" \
    --nearest 'rgb(255, 99, 71)' --format rgb
row "a colour it cannot read" 2 "" \
    "tintbook: cannot read 'blurple' as a colour (such as #2f4f4f, rgb(47 79 79) or tomato)" \
    --nearest blurple
row "its own oklch() read back" 0 $'web\tDarkSlateGray\t濃石板灰色\toklch(0.40296 0.03772 195.758)\t0.00' "" \
    --nearest "$("$TINTBOOK" --nearest '#2f4f4f' --format oklch | head -1 | cut -f4)" --format oklch
row "a colour outside sRGB, quietly" 0 $'web\tRed\t赤\t#ff0000\t2.08' "" --nearest 'lab(54 90 70)'
row "a colour outside sRGB, told with --verbose" 0 $'web\tRed\t赤\t#ff0000\t2.08' \
    "tintbook: 'lab(54 90 70)' lies outside sRGB; mapped into it as #ff0014" \
    --nearest 'lab(54 90 70)' --verbose
row "a translucent colour" 2 "" \
    "tintbook: translucent colours are not taken: 'rgb(255 99 71 / 0.5)' (give it an alpha of 1)" \
    --nearest 'rgb(255 99 71 / 0.5)'
row "a line break, echoed escaped" 2 "" \
    "tintbook: cannot read 'red\\nblue' as a colour (such as #2f4f4f, rgb(47 79 79) or tomato)" \
    --nearest $'red\nblue'
row "an unknown option" 2 "" \
    "tintbook: unknown option '--nearst' (tintbook --help lists the options)" --nearst red

row "a colour as a deuteranope sees it" 0 "#a39000" "" --simulate deutan red
row "at a severity, in a form" 0 "rgb(187 125 0)" "" --simulate deutan:60% red --format rgb
row "contrast: the ratio first" 0 $'ratio\t4.47' "" --contrast '#777' white
row "--min met" 0 $'ratio\t4.54' "" --contrast '#767676' white --min 4.5
row "--min missed: exit status 1" 1 $'ratio\t4.47' "" --contrast '#777' white --min 4.5
row "contrast as JSON" 0 \
    '{"foreground":"#777777","background":"#ffffff","ratio":4.47,"AA":false,"AAA":false,"AA-large":true,"AAA-large":false,"non-text":true}' \
    "" --contrast '#777' white --json
row "a contrast colour it cannot read" 2 "" \
    "tintbook: cannot read 'blurple' as a colour (such as #2f4f4f, rgb(47 79 79) or tomato)" \
    --contrast red blurple

check "three names of each catalog" 9 "$("$TINTBOOK" --nearest '#7b3f61' | wc -l)"
check "the ratio and five verdicts" 6 "$("$TINTBOOK" --contrast red white | wc -l)"

[ "$FAILURES" -eq 0 ]
