#include "corner_view/star_view.h"

#include <QPainter>

namespace tintbook {

// Until something is drawn on it the view lets the window's background show through, as a
// bare canvas does: the pattern may be the first thing drawn when it was running at the last
// close.
DCV::DCV(QWidget* parent, int width, int height)
    : PressableWidget(parent), surface_(width, height, QImage::Format_ARGB32_Premultiplied) {
    surface_.fill(Qt::transparent);
}

Vector3D DCV::WorldToView(const Vector3D& p) const {
    return tintbook::WorldToView(p, mRotation);
}

int DCV::ViewToScreenX(const Vector3D& v) const {
    return tintbook::ViewToScreenX(v, width());
}

int DCV::ViewToScreenY(const Vector3D& v) const {
    return tintbook::ViewToScreenY(v, height());
}

void DCV::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, surface_);
}

}  // namespace tintbook
