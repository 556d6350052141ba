// The real platform services, on Qt and the desktop.
#pragma once

#include "services/services.h"

namespace tintbook {

class QtKeyboardState : public KeyboardState {
public:
    Modifiers current() override;
};

class DialogColorPicker : public ColorPicker {
public:
    std::optional<Color> pick(const QString& prompt, Color initial) override;
};

// $XDG_CONFIG_HOME, or ~/.config.
class XdgPreferencesFolder : public PreferencesFolder {
public:
    QString path() override;
};

class QtDragStarter : public DragStarter {
public:
    void start(QWidget* source, QMimeData* data, const QImage& picture) override;
};

}  // namespace tintbook
