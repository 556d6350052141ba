// What a room of the window may ask of the rest of it, and the little state the rooms share:
// the one way the rooms reach one another. The main window implements it by handing each
// request to the room that holds the controls; a room keeps a WindowContext& and includes no
// other room's header.
#pragma once

#include <array>
#include <string>

#include <QString>

#include "color/color.h"
#include "names/nearest_names.h"
#include "services/services.h"
#include "ui/change_notice.h"
#include "ui/picture.h"

class QAction;
class QWidget;

namespace tintbook {

class Backdrop;
class Swatch;

// The information window's loupe, as the sampler sees it: while one is attached, the sampler
// reads the block around the pointer, takes the colour under the mouse as the average over the
// aperture, and hands the loupe each sample; with none it reads the one pixel.
class ScreenLoupe {
public:
    virtual ~ScreenLoupe() = default;
    virtual int reach() const = 0;     // pixels read on each side of the pointer
    virtual int aperture() const = 0;  // the side of the averaged square: 1, 3, 5, 7 or 9
    // A sample and the colour the sampler made of it; the same sample comes again while the
    // screen is still.
    virtual void ShowSample(const ScreenSample& sample, Color color) = 0;
};

class WindowContext {
public:
    explicit WindowContext(Services platform) : services(platform) {}
    virtual ~WindowContext() = default;
    WindowContext(const WindowContext&) = delete;
    WindowContext& operator=(const WindowContext&) = delete;

    // --- the platform services -------------------------------------------------------------
    Services services;

    // --- the selected colour and its notice ------------------------------------------------
    // Signals once per turn of the event loop after selectColor or a preview colour changed.
    ChangeNotice colorsChanged;
    WatchedColor selectColor{[this] { colorsChanged.poke(); }};  // the colour picked last

    // --- the preview colours ---------------------------------------------------------------
    Backdrop* content = nullptr;  // the 800 x 785 content area; its colour is the background
    Color backColor() const;
    void setBackColor(Color c);
    virtual Color textColor() const = 0;  // of the three sample texts
    virtual Color lineColor() const = 0;  // of the three sample lines
    // Applies selectColor to the preview target chosen by RB and shows the name and the code.
    virtual void SetPreviewColor(const QString& name) = 0;
    virtual int chosenTarget() const = 0;  // 0 the background, 1 the texts, 2 the lines
    virtual void SelectTarget(int target) = 0;

    // --- picking a colour ------------------------------------------------------------------
    // What every pick of a colour does after its marks: c becomes selectColor and goes to the
    // mixing well, the workbench and the chosen preview target with the name; a speech text
    // that is not empty is said.
    void PickColor(Color c, const QString& name, const std::string& speech = {});
    // Picks a catalog swatch as a click on it does.
    virtual bool PickSwatch(SwatchFamily family, int index) = 0;
    virtual void FillWell(Color c) = 0;  // the mixing well MixRA

    // --- marking and releasing swatches ----------------------------------------------------
    std::array<int, 6> cIndex{};  // marked swatch of CRA, ERA, JRA, WRA, MRA
    // Gives the raised border back to the marked swatch of every group.
    virtual void ResetRA() = 0;
    virtual void ReleaseCatalogMarks() = 0;  // of CRA, ERA, JRA and WRA only

    // --- moving the workbench --------------------------------------------------------------
    virtual void SetColorCV() = 0;            // brings selectColor to the workbench page
    virtual void ChangeColorCV(Color c) = 0;  // moves the sliders to c, RGB the active model
    virtual void FillWorkbenchSwatches(Color c) = 0;  // RGBRA(0) and RGBRA(1)

    // --- the colour drag -------------------------------------------------------------------
    Picture MixPicture;  // carrier of every colour drag
    // Starts a drag of the source's fill, carried as the pen colour of MixPicture.
    void StartColorDrag(Swatch* source);

    // --- the screen pick -------------------------------------------------------------------
    // Where the desktop keeps the screen from the program, offers its own pick instead of the
    // colour dialog; false when the dialog is to be shown.
    virtual bool ScreenPickInstead() = 0;
    // Hands the sampler the loupe to feed, or none.
    virtual void AttachLoupe(ScreenLoupe* loupe) = 0;

    // --- the main window itself, for a window that stands beside it ------------------------
    virtual QWidget& mainWindow() = 0;
    virtual QAction& infoMenuItem() = 0;  // 編集 › 色の情報, checked while that window is open
};

}  // namespace tintbook
