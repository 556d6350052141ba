#include "ui/layout.h"

#include <QRect>
#include <QWidget>

namespace tintbook {

namespace {

// The content area: the top widget below the window itself (below the menu bar).
QWidget* ContentRoot(QWidget* w) {
    while (w->parentWidget() && !w->parentWidget()->isWindow())
        w = w->parentWidget();
    return w;
}

}  // namespace

QRect ToQRect(const Rect& r) {
    return QRect(r.left, r.top, r.width, r.height);
}

void PlaceAt(QWidget* control, const Rect& windowRect) {
    QWidget* parent = control->parentWidget();
    const QPoint origin = parent->mapTo(ContentRoot(parent), QPoint(0, 0));
    control->setGeometry(ToQRect(windowRect).translated(-origin));
}

}  // namespace tintbook
