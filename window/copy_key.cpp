#include "window/copy_key.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace tintbook {
namespace {

// Watches every event of the application: the shortcut override of Ctrl+C goes to whatever
// widget has the focus, and fields come and go.
class CopyKeyFilter : public QObject {
public:
    explicit CopyKeyFilter(QWidget* window) : QObject(window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride ||
            !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
            return false;
        const auto* field = qobject_cast<QLineEdit*>(watched);
        if (!field || field->window() != window_ || field->hasSelectedText())
            return false;
        // Left untaken, the override lets the shortcut map trigger the window's copy action.
        event->ignore();
        return true;
    }

private:
    QWidget* window_;
};

}  // namespace

void PassCopyKeyFromFieldsWithoutSelection(QWidget* window) {
    QApplication::instance()->installEventFilter(new CopyKeyFilter(window));
}

}  // namespace tintbook
