// The window's state in the preferences file: read once when the window opens, written once
// when it closes.
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>

#include "catalogs/catalogs.h"
#include "corner_view/corner_view.h"
#include "palette/palette.h"
#include "preferences/pref_record.h"
#include "preferences/preferences_file.h"
#include "preferences/window_position.h"
#include "ui/controls.h"
#include "ui/tab_panel.h"
#include "window/main_window.h"

namespace tintbook {
namespace {

QPoint OnTheDesktop(QPoint saved, QSize frame) {
    QList<QRect> screens;
    for (const QScreen* s : QGuiApplication::screens())
        screens.append(s->geometry());
    const QScreen* primary = QGuiApplication::primaryScreen();
    return ReachableTopLeft(saved, frame, screens,
                            primary ? primary->availableGeometry() : QRect());
}

// A shown window asks the window system for the frame's position, so that a window manager
// that has not framed it yet (it was shown a moment ago) puts the frame there and not the
// content: the window would otherwise creep up and left by its title bar at every start.
void MoveFrameTo(QWidget& window, QPoint topLeft) {
    if (QWindow* shown = window.windowHandle())
        shown->setFramePosition(topLeft);
    else
        window.move(topLeft);
}

}  // namespace

void MW::PrefFile(const QString& mode) {
    if (mode == QStringLiteral("Open"))
        LoadPreferences();
    else if (mode == QStringLiteral("Save"))
        SavePreferences();
}

void MW::LoadPreferences() {
    const std::optional<std::vector<std::uint8_t>> bytes =
        ReadPreferencesFile(services.preferences.path());
    if (!bytes) {
        setBackColor(kWhite);
        return;
    }
    const PrefRecord saved = DecodePrefRecord(*bytes);

    MoveFrameTo(*this, OnTheDesktop({saved.left, saved.top}, frameGeometry().size()));
    Catalogs& preview = *catalogs_;
    for (int i = 0; i < 3; ++i) {
        preview.EF[i]->setText(ToQString(saved.texts[std::size_t(i)]));
        preview.HSt[i]->setText(ToQString(saved.texts[std::size_t(3 + i)]));
    }
    // Two stopped timers come back with the star animation running: that rule is folded into
    // the modes set here, which nothing reads before the load ends.
    CornerView& corner = *cornerView_;
    const TimerModes modes = RestoredTimerModes(saved, {corner.TM0->mode(), corner.TM1->mode()});
    corner.TM0->setMode(modes.star);
    corner.TM1->setMode(modes.cycling);
    const std::array<Swatch*, 20>& memory = palette_->MRA;
    for (std::size_t i = 0; i < memory.size(); ++i)
        memory[i]->setFill(saved.memory[i] == kBlack ? kWhite : saved.memory[i]);
    if (saved.page)
        PP->setCurrentPage(*saved.page);

    selectColor = saved.background;
    setBackColor(selectColor);
    FillWell(selectColor);
    SetColorCV();
    for (int i = 0; i < 3; ++i) {
        preview.SST[i]->setTextColor(saved.text);
        preview.Ln[i]->setColor(saved.line);
    }
    if (backColor() == kBlack)
        setBackColor(kWhite);
}

void MW::SavePreferences() {
    PrefRecord state;
    state.left = pos().x();
    state.top = pos().y();
    state.background = backColor();
    state.text = textColor();
    state.line = lineColor();
    const Catalogs& preview = *catalogs_;
    for (int i = 0; i < 3; ++i) {
        state.texts[std::size_t(i)] = preview.EF[i]->text().toStdString();
        state.texts[std::size_t(3 + i)] = preview.HSt[i]->text().toStdString();
    }
    state.starTimerMode = cornerView_->TM0->mode();
    state.cyclingTimerMode = cornerView_->TM1->mode();
    for (std::size_t i = 0; i < state.memory.size(); ++i)
        state.memory[i] = palette_->MRA[i]->fill();
    state.page = PP->currentPage();
    SavePreferencesFile(services.preferences.path(), EncodePrefRecord(state));
}

}  // namespace tintbook
