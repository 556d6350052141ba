// The colours that became the selected colour, newest first: picks, recalls, Alt, the search,
// the workbench. A colour counts once it has settled: a slider dragged or a key held counts at
// its release, a colour taken with Alt once Alt is let go. Kept in the information window's
// settings file, written when the main window closes.
#pragma once

#include <chrono>
#include <vector>

#include <QObject>
#include <QTimer>

#include "services/panel_settings.h"
#include "ui/change_notice.h"
#include "ui/window_context.h"

namespace tintbook {

class PickHistory : public QObject {
public:
    static constexpr std::size_t kLimit = 30;
    // How long the selected colour must stay before it counts: a key held on a slider repeats
    // faster than this, so that a held key counts once.
    static constexpr std::chrono::milliseconds kQuiet{250};

    // Reads the history from the settings file; the selected colour of now is not a pick.
    PickHistory(WindowContext& window, QString settingsFile);

    const std::vector<Color>& colors() const { return colors_; }  // newest first
    bool settling() const { return quiet_.isActive(); }           // a change waits to count
    ChangeNotice changed;  // signals once per turn after the history changed

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Settle();
    void Add(Color c);
    void Save();

    WindowContext& w_;
    QString settingsFile_;
    std::vector<Color> colors_;
    Color lastSeen_;
    QTimer quiet_;
    bool buttonHeld_ = false;
    bool unsaved_ = false;
};

}  // namespace tintbook
