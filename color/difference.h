// How far apart two colours are, on their L*a*b* slider values. Qt-free.
#pragma once

#include <string_view>

#include "color/models.h"

namespace tintbook {

// The root-mean-square difference of the RGB components the two triples stand for, as a
// whole percentage of 255 (halves away from zero): 100 for black against white. Symmetric.
// Triples from colours give 0..100; slider extremes give up to 191; triples beyond any slider
// give at most the largest int.
int DifferencePercent(LabTriple first, LabTriple second);

// "Trace", "Slight", "Noticeable", "Appreceable", "Much" or "Very Much" for a percentage.
std::string_view DifferenceRating(int percent);

}  // namespace tintbook
