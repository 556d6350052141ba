#include "info/pick_history.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace tintbook {
namespace {

const QString kHistoryKey = QStringLiteral("History/colors");

// Six hex digits each, apart by spaces; anything else in the text is passed over.
std::vector<Color> ReadColors(const QString& text) {
    std::vector<Color> colors;
    for (const QString& code : text.split(' ', Qt::SkipEmptyParts)) {
        bool ok = false;
        const uint value = code.toUInt(&ok, 16);
        if (!ok || code.size() != 6 || colors.size() == PickHistory::kLimit)
            continue;
        colors.push_back(RGB(int(value >> 16), int(value >> 8 & 0xFF), int(value & 0xFF)));
    }
    return colors;
}

QString ColorsText(const std::vector<Color>& colors) {
    QStringList codes;
    for (const Color c : colors)
        codes << QString::fromStdString(CodeText(c));
    return codes.join(' ');
}

}  // namespace

PickHistory::PickHistory(WindowContext& window, QString settingsFile)
    : w_(window),
      settingsFile_(std::move(settingsFile)),
      colors_(ReadColors(PanelSettings(settingsFile_).text(kHistoryKey))),
      lastSeen_(w_.selectColor) {
    quiet_.setSingleShot(true);
    quiet_.setInterval(kQuiet);
    connect(&quiet_, &QTimer::timeout, this, [this] { Settle(); });
    connect(&w_.colorsChanged, &ChangeNotice::changed, this, [this] {
        if (w_.selectColor == lastSeen_)
            return;  // a preview colour changed, not the selection
        lastSeen_ = w_.selectColor;
        quiet_.start();
    });
    // Mouse buttons are followed wherever they are pressed, and the main window's close is
    // when the history is written.
    QCoreApplication::instance()->installEventFilter(this);
}

// A colour still being moved (a button held on a slider or the colour-space picture, Alt held
// over the screen) is looked at again a moment later.
void PickHistory::Settle() {
    if (buttonHeld_ || w_.services.keyboard.current().option) {
        quiet_.start();
        return;
    }
    Add(w_.selectColor);
}

void PickHistory::Add(Color c) {
    if (!colors_.empty() && colors_.front() == c)
        return;
    colors_.insert(colors_.begin(), c);
    if (colors_.size() > kLimit)
        colors_.pop_back();
    unsaved_ = true;
    changed.poke();
}

bool PickHistory::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            buttonHeld_ = static_cast<QMouseEvent*>(event)->buttons() != Qt::NoButton;
            break;
        case QEvent::Close:
            if (watched == &w_.mainWindow())
                Save();
            break;
        default:
            break;
    }
    return false;
}

// A colour picked a moment before the end counts, unless it is still being moved.
void PickHistory::Save() {
    if ((quiet_.isActive() || w_.selectColor != lastSeen_) && !buttonHeld_) {
        quiet_.stop();
        Add(w_.selectColor);
    }
    if (!unsaved_)
        return;
    PanelSettings settings(settingsFile_);
    settings.setText(kHistoryKey, ColorsText(colors_));
    unsaved_ = !settings.save();
}

}  // namespace tintbook
