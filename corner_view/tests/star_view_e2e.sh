#!/usr/bin/env bash
# The corner view turns its stars, and its button switches to the line pattern.
source "$(dirname "$0")/../../tests/e2e/lib.sh"
start_app

view=(609 2 180 170)
snap
first=$(region_sum "${view[@]}")
sleep 1.6  # at least two frames of the star animation
snap
check "the stars turn" yes "$([ "$first" != "$(region_sum "${view[@]}")" ] && echo yes || echo no)"
check "stars are drawn over the background" yes "$(region_has FFFFFF "${view[@]}")"

click 13 38
sleep 1.0  # a few steps of the pattern, none past a quarter of its radius
snap
# The first step is a black plus through the centre (90, 90) of the view; only it reaches
# this far up the vertical arm so early.
check "the first pattern step is a black line" 000000 "$(pixel $((609 + 90)) $((2 + 5)))"
stars_now=$(region_sum "${view[@]}")
sleep 0.5
snap
check "the pattern keeps growing" yes "$([ "$stars_now" != "$(region_sum "${view[@]}")" ] && echo yes || echo no)"

finish
