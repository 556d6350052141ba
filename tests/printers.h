// How failed comparisons show the program's own values: a colour as its code, a marker point
// as its coordinates. GoogleTest finds these next to the types they print. Qt-free.
#pragma once

#include <ostream>

#include "color/color.h"
#include "color/models.h"
#include "workbench/marker_points.h"

namespace tintbook {

inline void PrintTo(Color c, std::ostream* out) {
    *out << "#" << CodeText(c);
}

inline void PrintTo(MarkerPoint p, std::ostream* out) {
    *out << "(" << p.x << ", " << p.y << ")";
}

inline void PrintTo(LabTriple lab, std::ostream* out) {
    *out << "L " << lab.L << ", a " << lab.a << ", b " << lab.b;
}

}  // namespace tintbook
