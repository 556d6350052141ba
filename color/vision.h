// How colours look to people with a colour-vision deficiency: the model of Machado, Oliveira and
// Fernandes (2009) for the red, green and blue cone deficiencies, and achromatopsia as the
// relative luminance alone. Qt-free.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "color/color.h"
#include "color/spaces.h"

namespace tintbook {

// Protan: the long-wavelength (red) cones are missing or shifted; deutan: the medium (green)
// ones; tritan: the short (blue) ones. Achroma: no colour is seen, only lightness.
enum class Deficiency { Protan, Deutan, Tritan, Achroma };
inline constexpr std::array<Deficiency, 4> kDeficiencies{Deficiency::Protan, Deficiency::Deutan,
                                                         Deficiency::Tritan, Deficiency::Achroma};

// A viewer: a deficiency and its severity from 0 (normal colour vision) to 1 (the dichromacy:
// protanopia, deuteranopia, tritanopia; or for achromatopsia, no colour at all). Between them
// lie the anomalous trichromacies (protanomaly, ...).
struct Vision {
    Deficiency deficiency = Deficiency::Deutan;
    double severity = 1;
};

// The simulation matrix of a cone deficiency (not Achroma) at a severity 0..1 (clamped),
// interpolated linearly between the published matrices of the two neighbouring tenths. It acts
// on linear-light sRGB.
Matrix3 MachadoMatrix(Deficiency deficiency, double severity);

// Linear-light sRGB 0..1 as the viewer sees it, clipped to the sRGB cube. The cone deficiencies
// apply their matrix, as the model is linear in light; achromatopsia moves the colour towards the
// grey of its WCAG relative luminance, all the way at severity 1. Severity 0 is the identity.
Triple SimulateLinear(const Triple& linear, Vision vision);
// The same for an 8-bit sRGB colour, rounded to the nearest 8-bit colour.
Color Simulate(Color c, Vision vision);

// The short names of the command line: "protan", "deutan", "tritan", "achroma".
std::string_view DeficiencyName(Deficiency deficiency);
std::optional<Deficiency> DeficiencyNamed(std::string_view name);

}  // namespace tintbook
