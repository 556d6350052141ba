#include "palette/mixing.h"

#include "color/models.h"

namespace tintbook {
namespace {

// Hue is 0 for every grey, so both tests together hold exactly for the greys, white and black.
bool IsGrey(Color c) {
    return Hue(c) == 0 && Saturation(c) == 0;
}

}  // namespace

Color MixColors(Color well, Color dropped) {
    // Components are never negative, so integer division drops the half as truncation would.
    const Color average = RGB((Red(well) + Red(dropped)) / 2, (Green(well) + Green(dropped)) / 2,
                              (Blue(well) + Blue(dropped)) / 2);
    if (IsGrey(well) && IsGrey(dropped))
        return average;
    if (well == kBlack || dropped == kBlack)
        return average;
    return FullValue(average);
}

}  // namespace tintbook
