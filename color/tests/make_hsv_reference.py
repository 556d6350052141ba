#!/usr/bin/env python3
"""Writes the HSV reference table that models_test reads: slider values and colours worked
out with Python's colorsys, an implementation independent of ours.

colorsys works in floats. Each of its results stands for a fraction whose denominator is known
and small (a hue slider value is n / 2d with d <= 255, a component of HSV from slider values
is k / (255 * 85)), so the float is snapped to that exact fraction and rounded with halves
away from zero in rational arithmetic: a true half is never lost to a float just below it.

Usage: python3 color/tests/make_hsv_reference.py > color/tests/hsv_reference.txt
"""

import colorsys
import random
from fractions import Fraction

SLIDER_HUE_DENOMINATOR = 2 * 255  # 255 n / 6d = 85 n / 2d
COMPONENT_DENOMINATOR = 255 * 85  # 255 x value x (1 - saturation x r / 85)


def exact(value, denominator):
    """The fraction with a denominator up to `denominator` that the float stands for."""
    snapped = Fraction(value).limit_denominator(denominator)
    assert abs(value - snapped) < 1e-10, (value, snapped)
    return snapped


def rounded(fraction):
    """Nearest whole number, halves away from zero (every value here is at least 0)."""
    assert fraction >= 0
    return int(fraction + Fraction(1, 2))


def slider_values(rgb):
    h, s, v = colorsys.rgb_to_hsv(*(c / 255 for c in rgb))
    return (rounded(exact(h * 255, SLIDER_HUE_DENOMINATOR)), rounded(exact(s * 255, 255)),
            rounded(exact(v * 255, 1)))


def colour_from_sliders(hsv):
    rgb = colorsys.hsv_to_rgb(*(x / 255 for x in hsv))
    return tuple(rounded(exact(c * 255, COMPONENT_DENOMINATOR)) for c in rgb)


def full_value(rgb):
    h, s, _ = colorsys.rgb_to_hsv(*(c / 255 for c in rgb))
    return tuple(rounded(exact(c * 255, 255)) for c in colorsys.hsv_to_rgb(h, s, 1.0))


def has_half(fractions):
    return any(f.denominator == 2 for f in fractions)


def slider_halves(rgb):
    h, s, _ = colorsys.rgb_to_hsv(*(c / 255 for c in rgb))
    return has_half([exact(h * 255, SLIDER_HUE_DENOMINATOR), exact(s * 255, 255)])


def full_value_halves(rgb):
    h, s, _ = colorsys.rgb_to_hsv(*(c / 255 for c in rgb))
    return has_half([exact(c * 255, 255) for c in colorsys.hsv_to_rgb(h, s, 1.0)])


def triples(rng, count, wanted=lambda t: True):
    """`count` distinct random triples 0..255 that `wanted` accepts, in a fixed order."""
    found = []
    while len(found) < count:
        t = tuple(rng.randrange(256) for _ in range(3))
        if t not in found and wanted(t):
            found.append(t)
    return found


def main():
    rng = random.Random(20240611)
    corners = [(0, 0, 0), (255, 255, 255), (128, 128, 128), (255, 0, 0), (255, 255, 0),
               (0, 255, 0), (0, 255, 255), (0, 0, 255), (255, 0, 255), (255, 0, 1)]
    print("# HSV reference worked out by color/tests/make_hsv_reference.py with colorsys.")
    print("# sliders R G B -> hue saturation value slider values of RGB(R, G, B)")
    for rgb in corners + [(0, 85, 5)] + triples(rng, 150) + triples(rng, 100, slider_halves):
        print("sliders", *rgb, *slider_values(rgb))
    # These components are fractions over 255 or 255 x 85, both odd: none is ever a half.
    print("# colour H S V -> R G B of the slider values H, S, V")
    edges = [(0, 0, 0), (0, 0, 255), (255, 255, 255), (0, 255, 255), (128, 255, 255),
             (255, 100, 200), (43, 255, 255), (7, 128, 77)]
    for hsv in edges + triples(rng, 250):
        print("colour", *hsv, *colour_from_sliders(hsv))
    print("# full R G B -> R G B of HSV(Hue, Saturation, 1)")
    for rgb in corners + [(0, 1, 6), (0, 1, 2)] + triples(rng, 80) + triples(
            rng, 80, full_value_halves):
        print("full", *rgb, *full_value(rgb))


if __name__ == "__main__":
    main()
