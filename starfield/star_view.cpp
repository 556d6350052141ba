// The corner view: the turning star set and the growing line pattern.
#include "starfield/star_view.h"

#include "app/main_window.h"

namespace tintbook {

DCV::DCV(QWidget* parent, int width, int height)
    : PressableWidget(parent), surface_(width, height, QImage::Format_RGB32) {
    surface_.fill(Qt::white);
}

}  // namespace tintbook
