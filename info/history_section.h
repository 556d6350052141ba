// The history section of the information window: the colours that became the selected colour,
// newest first, each with its code and nearest name. A click picks one again as
// "HistoryColor", as a memory slot is recalled; Shift-drag carries it as from a swatch.
#pragma once

#include <array>

#include <QWidget>

#include "info/pick_history.h"
#include "ui/window_context.h"

class QPushButton;

namespace tintbook {

class Swatch;

class HistorySection : public QWidget {
public:
    HistorySection(WindowContext& window, PickHistory& history, QWidget* parent);

    struct Entry {
        Swatch* swatch = nullptr;     // the colour; a press picks it, with Shift drags it
        QPushButton* text = nullptr;  // code and nearest name; a click picks the colour
    };
    std::array<Entry, PickHistory::kLimit> entries{};  // newest first; unused ones hidden

private:
    void ShowEntries();
    bool Press(std::size_t k);
    void Pick(std::size_t k);

    WindowContext& w_;
    PickHistory& history_;
};

}  // namespace tintbook
