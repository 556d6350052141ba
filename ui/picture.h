// An off-screen picture with the drawing state the window keeps for it.
#pragma once

#include <QImage>

#include "color/color.h"

namespace tintbook {

struct Picture {
    QImage image;
    Color penColor;  // a new picture draws in black
    int penWidth = 1;

    static Picture Make(int width, int height) {
        return Picture{QImage(width, height, QImage::Format_RGB32), Color{}, 1};
    }
};

}  // namespace tintbook
