// The workbench room, page 4 of the tab panel: one colour in five models on linked sliders and
// number fields, the colour-space picture with its marker, the scale strips, the workbench
// swatches and the two-colour comparison.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>

#include <QObject>

#include "color/models.h"
#include "ui/picture.h"
#include "ui/window_context.h"
#include "workbench/slider_models.h"

class QLineEdit;
class QWidget;

namespace tintbook {

class Canvas;
class Label;
class Slider;
class Swatch;
class SwatchGroup;

class Workbench : public QObject {
public:
    // Builds the page's controls on page.
    Workbench(WindowContext& window, QWidget* page);
    ~Workbench() override;

    // --- properties ------------------------------------------------------------------------
    int SLChenged = 0;  // the model the user took hold of last: 0 RGB, 1 CMY, 2 HSV, 3 grey/L*a*b*
    Picture BackPict;   // the colour-space picture ColorCV shows
    bool MPoint = false;  // the second marker (the first colour of a comparison) is shown
    int MPointX = 0;
    int MPointY = 0;
    std::array<int, 3> Lab{};  // a, b, L stored by the first comparison swatch

    // --- controls --------------------------------------------------------------------------
    std::array<Slider*, 3> RGBS{};
    std::array<Slider*, 3> CMYS{};
    std::array<Slider*, 3> HSVS{};
    Slider* BKSL = nullptr;
    std::array<Slider*, 3> LABS{};  // a, b, L
    std::array<QLineEdit*, 6> RGBEF{};
    std::array<QLineEdit*, 6> CMYEF{};
    std::array<QLineEdit*, 3> HSVEF{};
    std::array<QLineEdit*, 3> BLEF{};
    std::array<QLineEdit*, 4> LABEF{};  // a, b, L as shown, and the difference
    std::array<Label*, 30> CST{};       // the page's captions, 18-29; 0-17 stand on page 1
    Canvas* ColorCV = nullptr;
    std::array<Canvas*, 18> ScaleCV{};
    std::array<Swatch*, 2> RGBRA{};
    std::array<Swatch*, 2> LabRA{};
    std::unique_ptr<SwatchGroup> swatchGroup;  // the keyboard's way to the four swatches

    // --- handlers --------------------------------------------------------------------------
    void ColorCV_Open();
    bool RGBS_MouseDown(int index, int x, int y);
    bool CMYS_MouseDown(int index, int x, int y);
    bool HSVS_MouseDown(int index, int x, int y);
    bool BKSL_MouseDown(int x, int y);
    bool LABS_MouseDown(int index, int x, int y);
    void RGBS_ValueChanged(int index);
    void CMYS_ValueChanged(int index);
    void HSVS_ValueChanged(int index);
    void BKSL_ValueChanged();
    void LABS_ValueChanged(int index);
    void RGBEF_TextChange(int index);
    void RGBEF_EditingFinished(int index);
    // Makes RGB the active model and moves the RGB sliders to c.
    void ChangeColorCV(Color c);
    // Draws the colour-space picture with the marker at (x, y).
    void MakePicture(int x, int y);
    // Brings selectColor to the page: the sliders, both workbench swatches, no second marker.
    void SetColorCV();
    bool RGBRA_MouseDown(int index, int x, int y);
    bool LabRA_MouseDown(int index, int x, int y);

    // Both workbench swatches show c.
    void FillSwatches(Color c);
    // Gives both workbench swatches the raised border.
    void ReleaseSwatches();
    // The corner reset: white swatches, no comparison, the sliders at white; selectColor stays.
    void ResetToWhite();

private:
    // The controls and handlers of each model of kSliderModels, in its order.
    struct ModelControls {
        std::span<Slider*> sliders;
        std::span<QLineEdit*> fields;
        std::function<bool(int index, int x, int y)> pressed;
        std::function<void(int index)> moved;
    };

    void BuildSliderPanel(QWidget* page);
    void BuildSliders(QWidget* page, std::size_t model);
    void BuildColorSpace(QWidget* page);
    void BuildComparison(QWidget* page);
    // A workbench swatch's name for a screen reader: what it is, and its colour's code.
    static void DescribeSwatch(Swatch* swatch, const char* what);
    bool TakeHold(std::size_t model, int slider);
    SliderValues ValuesOf(std::size_t model) const;
    Color RgbSliderColor() const;
    LabTriple LabSliderValues() const;
    void SliderMoved(std::size_t model, int slider);
    void ShowFields(std::size_t model, int slider);
    void Follow(std::size_t follower, std::size_t leader);
    void Draw(std::size_t model);

    WindowContext& window_;
    const std::array<ModelControls, kSliderModels.size()> models_{{
        {RGBS, RGBEF, [this](int i, int x, int y) { return RGBS_MouseDown(i, x, y); },
         [this](int i) { RGBS_ValueChanged(i); }},
        {CMYS, CMYEF, [this](int i, int x, int y) { return CMYS_MouseDown(i, x, y); },
         [this](int i) { CMYS_ValueChanged(i); }},
        {HSVS, HSVEF, [this](int i, int x, int y) { return HSVS_MouseDown(i, x, y); },
         [this](int i) { HSVS_ValueChanged(i); }},
        {{&BKSL, 1},
         BLEF,
         [this](int, int x, int y) { return BKSL_MouseDown(x, y); },
         [this](int) { BKSL_ValueChanged(); }},
        {LABS, std::span(LABEF).first(3),
         [this](int i, int x, int y) { return LABS_MouseDown(i, x, y); },
         [this](int i) { LABS_ValueChanged(i); }},
    }};
};

}  // namespace tintbook
