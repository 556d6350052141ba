// The mixing rule of the well. Qt-free.
#pragma once

#include "color/color.h"

namespace tintbook {

// A colour dropped on the well mixes half and half with what the well shows: each component
// averaged, the half dropped. Unless both colours are greys or either is exactly black, the
// mix is then brightened to its own hue and saturation at full value, so that mixing bright
// colours stays bright.
Color MixColors(Color well, Color dropped);

}  // namespace tintbook
