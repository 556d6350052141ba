#include "ui/window_context.h"

#include "ui/color_drag.h"
#include "ui/controls.h"

namespace tintbook {

Color WindowContext::backColor() const {
    return content->color();
}

void WindowContext::setBackColor(Color c) {
    content->setColor(c);
}

void WindowContext::PickColor(Color c, const QString& name, const std::string& speech) {
    selectColor = c;
    FillWell(selectColor);
    SetColorCV();
    SetPreviewColor(name);
    if (!speech.empty())
        services.speech.speak(speech);
}

void WindowContext::StartColorDrag(Swatch* source) {
    const Color dragged = source->fill();
    MixPicture.penColor = dragged;
    // Painted in the colour, the picture shows it under the pointer and to other programs.
    MixPicture.image.fill(ToQColor(dragged));
    services.drag.start(source, new ColorDragData(dragged, MixPicture.image), MixPicture.image);
}

}  // namespace tintbook
