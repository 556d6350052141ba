#!/usr/bin/env bash
# Picking swatches on page 1 for each preview target, as a user does it.
source "$(dirname "$0")/../../tests/e2e/lib.sh"
start_app

# Background target (chosen at start): Dark Slate Gray.
click 106 729
key ctrl+c
snap
check "background takes the pick" 2F4F4F "$(pixel 20 140)"
check "copy gives the pick" 2F4F4F "$(clipboard)"
check "picked swatch marked, top-left edge" 888888 "$(pixel 96 724)"
check "picked swatch marked, bottom-right edge" EEEEEE "$(pixel 115 734)"

# Line target: Orange.
click 45 89
click 449 504
key ctrl+c
snap
check "thick sample line takes the pick" FFA500 "$(pixel 530 140)"
check "thin sample line takes the pick" FFA500 "$(pixel 530 43)"
check "background keeps its colour" 2F4F4F "$(pixel 20 140)"
check "copy gives the new pick" FFA500 "$(clipboard)"
check "previous swatch released" EEEEEE "$(pixel 96 724)"

# Text target: Red, chosen by clicking a sample text.
click 350 140
click 449 623
snap
check "sample text takes the pick" yes "$(region_has FF0000 292 128 168 30)"
check "lines keep their colour" FFA500 "$(pixel 530 140)"

finish
