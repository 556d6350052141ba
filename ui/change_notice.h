// How views outside the window follow its colours without the code that writes them knowing
// those views: the selected colour reports every assignment, the preview controls report their
// colour changes, and both poke one notice that signals once per turn of the event loop.
#pragma once

#include <functional>
#include <utility>

#include <QObject>

#include "color/color.h"

namespace tintbook {

// Emits `changed` once, on the next turn of the event loop, however often it was poked during
// this one: a pick that moves five sliders and three preview controls is one change.
class ChangeNotice : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    void poke();

signals:
    void changed();

private:
    bool pending_ = false;
};

// A colour property that reports every assignment. It reads as a Color wherever one is asked
// for; it cannot be copied, so no stray copy of the property can report in its name.
class WatchedColor {
public:
    explicit WatchedColor(std::function<void()> onAssign) : onAssign_(std::move(onAssign)) {}
    WatchedColor(const WatchedColor&) = delete;
    WatchedColor& operator=(const WatchedColor&) = delete;

    WatchedColor& operator=(Color c) {
        value_ = c;
        onAssign_();
        return *this;
    }
    operator Color() const { return value_; }

private:
    Color value_;
    std::function<void()> onAssign_;
};

}  // namespace tintbook
