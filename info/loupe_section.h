// The loupe of the information window: the screen around the pointer magnified, the centre
// pixel and the aperture outlined, and the aperture the colour under the mouse is averaged
// over, remembered in the window's settings. While the section is shown the sampler feeds it.
#pragma once

#include <array>
#include <optional>

#include <QWidget>

#include "services/panel_settings.h"
#include "ui/window_context.h"

class QComboBox;
class QLabel;

namespace tintbook {

class LoupeView;
class Swatch;

class LoupeSection : public QWidget, public ScreenLoupe {
public:
    static constexpr int kReach = 7;  // 15 x 15 pixels around the pointer
    static constexpr int kSide = 2 * kReach + 1;
    static constexpr std::array<int, 5> kApertures{1, 3, 5, 7, 9};

    LoupeSection(WindowContext& window, PanelSettings& settings, QWidget* parent);
    ~LoupeSection() override;

    int reach() const override { return kReach; }
    int aperture() const override;
    void ShowSample(const ScreenSample& sample, Color color) override;

    LoupeView* view = nullptr;            // the magnified pixels
    QComboBox* apertureChoice = nullptr;  // 1 x 1 to 9 x 9
    Swatch* average = nullptr;            // the colour under the mouse as the sampler takes it
    QLabel* averageCode = nullptr;
    QLabel* unavailable = nullptr;  // why it stays empty where the screen cannot be read

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Attach(bool on);
    void ChooseAperture(int index);

    WindowContext& w_;
    PanelSettings& settings_;
    bool attached_ = false;
};

// The pixels of a loupe, each a square of kCell - 1 with a line of grid between them; a pixel
// the screen does not have (past its edge) is left dark.
class LoupeView : public QWidget {
public:
    static constexpr int kCell = 9;
    using Cells = std::array<std::optional<Color>, LoupeSection::kSide * LoupeSection::kSide>;

    explicit LoupeView(QWidget* parent);
    // Repaints only when a pixel or the aperture differs from what is shown.
    void setCells(const Cells& cells, int aperture);
    const Cells& cells() const { return cells_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Cells cells_{};
    int aperture_ = 1;
};

}  // namespace tintbook
