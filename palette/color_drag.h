// The colour drag: the data it offers, and the colour a drop on a memory slot or the mixing
// well brings.
#pragma once

#include <optional>

#include <QImage>
#include <QMimeData>

#include "color/color.h"

namespace tintbook {

// The data of a colour drag started in this window: the picture, the colour and its code, so
// that other programs can take it. Qt hands a drop inside the program the very object its drag
// started with, so the type tells this window's own drags from other programs'.
class ColorDragData : public QMimeData {
public:
    ColorDragData(Color color, const QImage& picture);
};

// The colour a drop brings, or nothing. The window's own drags bring the pen colour of
// MixPicture, their carrier. From other programs a colour comes as application/x-color or as
// text that reads as a CSS colour ("2F4F4F", "#2f4f4f", "tomato", "oklch(0.7 0.1 200)"); a
// bare picture brings the pen colour as well.
std::optional<Color> DroppedColor(const QMimeData& obj, Color penColor);

// Whether a drop brings a colour at all; only such drags are offered to a slot or the well.
bool BringsColor(const QMimeData& obj);

}  // namespace tintbook
