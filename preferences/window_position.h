// Where a window restored from a saved position comes up.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace tintbook {

// The saved top-left of the window's frame where it lies on one of the screens. A top-left
// on none of them (a screen since unplugged, a damaged file) would leave the window out of
// reach: it comes up at the nearest place inside the primary screen's free area where the
// frame fits, or at that area's top-left edge where it does not.
QPoint ReachableTopLeft(QPoint saved, QSize frame, const QList<QRect>& screens,
                        const QRect& primaryArea);

}  // namespace tintbook
