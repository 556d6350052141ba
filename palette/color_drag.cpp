#include "palette/color_drag.h"

#include <QColor>

#include "app/controls.h"
#include "color/css.h"

namespace tintbook {
namespace {

// What another program says the colour is, when it says.
std::optional<Color> OfferedColor(const QMimeData& obj) {
    if (obj.hasColor()) {
        const QColor c = qvariant_cast<QColor>(obj.colorData());
        if (c.isValid())
            return FromQColor(c);
    }
    if (obj.hasText())
        return ParseCssColor(obj.text().toStdString());
    return std::nullopt;
}

}  // namespace

ColorDragData::ColorDragData(Color color, const QImage& picture) {
    setImageData(picture);
    setColorData(ToQColor(color));
    setText(QString::fromStdString(CodeText(color)));
}

std::optional<Color> DroppedColor(const QMimeData& obj, Color penColor) {
    if (!dynamic_cast<const ColorDragData*>(&obj)) {
        if (const std::optional<Color> offered = OfferedColor(obj))
            return offered;
    }
    if (obj.hasImage())
        return penColor;
    return std::nullopt;
}

bool BringsColor(const QMimeData& obj) {
    return DroppedColor(obj, Color{}).has_value();
}

}  // namespace tintbook
