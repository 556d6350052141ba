// The sampler room: the colour of the screen pixel under the mouse, near the top-left of the
// window, refreshed every 50 ms wherever the pointer is; with Alt held it becomes the selected
// colour. Where the desktop keeps the screen from the program, the desktop's own pick.
#pragma once

#include <array>

#include <QObject>

#include "ui/window_context.h"

class QLineEdit;
class QMenuBar;

namespace tintbook {

class Label;
class ModeTimer;
class Swatch;

class Sampler : public QObject {
public:
    // Builds the swatch and fields; keeps menus from taking the keyboard when Alt alone is
    // pressed and released, as it is to take a colour.
    Sampler(WindowContext& window, QMenuBar& menus);

    // --- controls and properties -----------------------------------------------------------
    Swatch* MouseRA = nullptr;               // the colour under the pointer
    std::array<QLineEdit*, 3> CEF{};         // its red, green and blue in hex
    std::array<Label*, 11> ST{};             // the hint beside it, 10; 0-9 stand on page 1
    ModeTimer* TM2 = nullptr;                // samples every 50 ms
    Color SystemColor = RGB(255, 255, 255);  // the colour sampled last, as MouseRA shows it

    // --- handlers --------------------------------------------------------------------------
    void TM2_Action();
    bool MouseRA_MouseDown(int x, int y);
    // Where the desktop keeps the screen from the program, asks whether to pick through the
    // desktop instead of the colour dialog; false when the dialog is to be shown.
    bool ScreenPickInstead();
    // From now on, feeds the loupe and averages over its aperture; none: the one pixel again.
    void AttachLoupe(ScreenLoupe* loupe);

private:
    void ShowSampledColor(Color c);
    void TakeSampledColor();
    void TakeScreenPick(const ScreenPickResult& result);

    WindowContext& window_;
    bool optionHeldLastTick_ = false;
    ScreenLoupe* loupe_ = nullptr;
};

}  // namespace tintbook
