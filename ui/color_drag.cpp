/*
 * Packs a colour for dragging as picture, colour and code text, and reads one back from whatever
 * is dropped. An explicit colour comes first, then a hex code in text, and a bare picture last,
 * which stands for the caller's pen colour. The check made during a drag runs the same reading as
 * the drop, so the two agree.
 */
#include "ui/color_drag.h"

#include <algorithm>

#include <QColor>

#include "ui/controls.h"

namespace tintbook {
namespace {

// Six hex digits, with or without '#', spaces and line ends around them.
std::optional<Color> ColorFromCodeText(const QString& text) {
    QString code = text.trimmed();
    if (code.startsWith(QLatin1Char('#')))
        code.remove(0, 1);
    const auto isHexDigit = [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
    };
    // The whole text must be the code: " #1A2B3C " passes once trimmed and stripped, while
    // "#12345" fails with five digits.
    if (code.size() != 6 || !std::all_of(code.begin(), code.end(), isHexDigit))
        return std::nullopt;
    return ColorFromCode(code.toStdString());
}

// What another program says the colour is, when it says.
std::optional<Color> OfferedColor(const QMimeData& obj) {
    if (obj.hasColor()) {
        const QColor c = qvariant_cast<QColor>(obj.colorData());
        if (c.isValid())
            return FromQColor(c);
    }
    if (obj.hasText())
        return ColorFromCodeText(obj.text());
    return std::nullopt;
}

}  // namespace

ColorDragData::ColorDragData(Color color, const QImage& picture) {
    setImageData(picture);
    setColorData(ToQColor(color));
    setText(QString::fromStdString(CodeText(color)));
}

std::optional<Color> DroppedColor(const QMimeData& obj, Color penColor) {
    // The program's own drag data skips its colour and text; its picture makes penColor the
    // answer.
    if (!dynamic_cast<const ColorDragData*>(&obj)) {
        if (const std::optional<Color> offered = OfferedColor(obj))
            return offered;
    }
    if (obj.hasImage())
        return penColor;
    return std::nullopt;
}

bool BringsColor(const QMimeData& obj) {
    // The black passed here is discarded, as only the presence of a result counts.
    return DroppedColor(obj, Color{}).has_value();
}

}  // namespace tintbook
