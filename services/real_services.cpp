/*
 * Answers each service call straight from Qt and keeps no state between calls; the colour dialog
 * and the drag return only once the user has finished.
 */
#include "services/real_services.h"

#include <QColorDialog>
#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QPixmap>
#include <QStandardPaths>
#include <QWidget>

namespace tintbook {

Modifiers QtKeyboardState::current() {
    // Asked of the window system, so it is right in timer ticks and outside our window too.
    const Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
    return {m.testFlag(Qt::ShiftModifier), m.testFlag(Qt::AltModifier),
            m.testFlag(Qt::ControlModifier)};
}

std::optional<Color> DialogColorPicker::pick(const QString& prompt, Color initial) {
    const QColor chosen =
        QColorDialog::getColor(QColor(initial.red, initial.green, initial.blue), nullptr, prompt);
    // Cancelling gives an invalid QColor, whose channels would otherwise read as black.
    if (!chosen.isValid())
        return std::nullopt;
    return RGB(chosen.red(), chosen.green(), chosen.blue());
}

QString XdgPreferencesFolder::path() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}

void QtDragStarter::start(QWidget* source, QMimeData* data, const QImage& picture) {
    // Qt deletes the drag object once the drag is over, and its data with it.
    auto* drag = new QDrag(source);
    drag->setMimeData(data);
    drag->setPixmap(QPixmap::fromImage(picture).scaled(source->size()));
    // The pointer holds the picture by its middle: a 40 x 20 source gives (20, 10).
    drag->setHotSpot(QPoint(source->width() / 2, source->height() / 2));
    drag->exec(Qt::CopyAction);
}

}  // namespace tintbook
