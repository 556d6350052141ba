/*
 * Clamps a saved window corner, each axis on its own, when no screen contains it.
 */
#include "preferences/window_position.h"

#include <algorithm>

namespace tintbook {
namespace {

// QRect's last pixel is inclusive: on 0 to 1919 a frame 400 long starts at 1520 at most. For an
// oversized frame std::max keeps std::clamp's bounds in order.
int Nearest(int wanted, int first, int last, int length) {
    return std::clamp(wanted, first, std::max(first, last + 1 - length));
}

}  // namespace

QPoint ReachableTopLeft(QPoint saved, QSize frame, const QList<QRect>& screens,
                        const QRect& primaryArea) {
    const bool onAScreen = std::any_of(screens.begin(), screens.end(),
                                       [saved](const QRect& s) { return s.contains(saved); });
    if (onAScreen || primaryArea.isEmpty())
        return saved;
    return {Nearest(saved.x(), primaryArea.left(), primaryArea.right(), frame.width()),
            Nearest(saved.y(), primaryArea.top(), primaryArea.bottom(), frame.height())};
}

}  // namespace tintbook
