// MW, the main window. The program's state lives here and in its controls; each room of the
// program (catalogs/, workbench/, palette/, sampler/, speech/, starfield/) adds its controls
// and handlers to this class in its own source files.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include <QMainWindow>
#include <QString>

#include "color/models.h"
#include "names/catalog_rows.h"
#include "services/services.h"
#include "starfield/star_view.h"
#include "ui/change_notice.h"
#include "ui/controls.h"
#include "ui/picture.h"
#include "ui/tab_panel.h"

class QAction;
class QGroupBox;
class QLineEdit;
class QMenu;
class QMimeData;
class QPushButton;
class QRadioButton;

namespace tintbook {

class MW : public QMainWindow {
public:
    explicit MW(Services services);
    ~MW() override;

    // The window's open handler: runs once, after every control's open handler.
    void Open();
    // The window's close handler: saves the preferences and quits, once, however the program
    // is ended.
    void Close();

    // --- properties --------------------------------------------------------------------
    // Signals once per turn of the event loop after selectColor or a preview colour changed.
    ChangeNotice colorsChanged;
    WatchedColor selectColor{[this] { colorsChanged.poke(); }};  // the colour picked last
    std::array<int, 6> cIndex{};  // marked swatch of CRA, ERA, JRA, WRA, MRA
    int XX = 0;                   // press on the bare background
    int YY = 0;
    Picture MixPicture;  // carrier of every colour drag

    Color backColor() const;
    void setBackColor(Color c);

    // --- controls of the shell ---------------------------------------------------------
    Backdrop* content = nullptr;  // the 800 x 785 content area
    RoundRect* RRBack = nullptr;
    TabPanel* PP = nullptr;
    std::array<Canvas*, 3> BCV{};
    QAction* FileQuit = nullptr;
    QAction* EditUndo = nullptr;
    QAction* EditCut = nullptr;
    QAction* EditCopy = nullptr;
    QAction* EditPaste = nullptr;
    QAction* EditClear = nullptr;
    QAction* EditInfo = nullptr;  // shows or hides the colour information window

    // --- catalogs ----------------------------------------------------------------------
    std::vector<Swatch*> CRA, ERA, JRA, WRA;  // WRA 0 is the hidden template of the grid
    std::array<Label*, 30> CST{};             // label columns of page 1 (0-17), page 4 after
    std::array<Label*, 8> EST{};
    std::array<Label*, 8> JST{};
    std::array<Label*, 14> ST{};
    std::array<Label*, 8> STTitle{};
    QString JColorNameST;  // the phoneme strings of JRA, joined by ","

    // --- preview -----------------------------------------------------------------------
    QGroupBox* GB = nullptr;
    std::array<QRadioButton*, 3> RB{};
    std::array<QLineEdit*, 3> EF{};
    std::array<Label*, 3> HSt{};
    std::array<Label*, 4> SST{};
    std::array<Line*, 3> Ln{};
    QPushButton* BBPicker = nullptr;

    // --- palette -----------------------------------------------------------------------
    std::array<Swatch*, 20> MRA{};  // the memory slots along the bottom edge
    Swatch* MixRA = nullptr;

    // --- handlers of the shell ---------------------------------------------------------
    bool MouseDown(int X, int Y);
    void MouseDrag(int X, int Y);
    bool EditCopy_Action();
    bool RRBack_MouseDown(int x, int y);
    void PP_Change();
    bool BCV_MouseDown(int index, int x, int y);
    void ResetRA();
    void PrefFile(const QString& mode);

    // --- catalogs and preview ----------------------------------------------------------
    void PP_Open();
    bool CRA_MouseDown(int index, int x, int y);
    bool ERA_MouseDown(int index, int x, int y);
    bool JRA_MouseDown(int index, int x, int y);
    bool WRA_MouseDown(int index, int x, int y);
    void RB_Action(int index);
    bool SST_MouseDown(int index, int x, int y);
    bool Ln_MouseDown(int index, int x, int y);
    void BBPicker_Action();
    void StartColorDrag(Swatch* source);
    void SetPreviewColor(const QString& name);
    QString PM0(int k) const;
    QString PM1(int k) const;
    QString PM2(int k) const;
    QString SpeakPM0(int k) const;
    QString SpeakPM1(int k) const;

    // --- palette -----------------------------------------------------------------------
    void MRA_Open(int index);
    bool MRA_MouseDown(int index, int x, int y);
    void MRA_DropObject(int index, const QMimeData& obj);
    void MixRA_Open();
    bool MixRA_MouseDown(int x, int y);
    void MixRA_MouseUp(int x, int y);
    void MixRA_DropObject(const QMimeData& obj);

    // --- palette files, in the ファイル menu -------------------------------------------
    QAction* FileOpenPalette = nullptr;
    std::array<QAction*, 3> FileSavePalette{};  // GIMP palette, CSS custom properties, JSON
    void FileOpenPalette_Action();
    void FileSavePalette_Action(int index);

    // --- workbench ---------------------------------------------------------------------
    int SLChenged = 0;  // the model the user took hold of last: 0 RGB, 1 CMY, 2 HSV, 3 grey/L*a*b*
    Picture BackPict;   // the colour-space picture ColorCV shows
    bool MPoint = false;  // the second marker (the first colour of a comparison) is shown
    int MPointX = 0;
    int MPointY = 0;
    std::array<int, 3> Lab{};  // a, b, L stored by the first comparison swatch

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
    Canvas* ColorCV = nullptr;
    std::array<Canvas*, 18> ScaleCV{};
    std::array<Swatch*, 2> RGBRA{};
    std::array<Swatch*, 2> LabRA{};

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
    void ChangeColorCV(Color c);
    void MakePicture(int x, int y);
    void SetColorCV();
    bool RGBRA_MouseDown(int index, int x, int y);
    bool LabRA_MouseDown(int index, int x, int y);

    // --- sampler -----------------------------------------------------------------------
    Swatch* MouseRA = nullptr;               // the colour under the pointer
    std::array<QLineEdit*, 3> CEF{};         // its red, green and blue in hex
    ModeTimer* TM2 = nullptr;                // samples every 50 ms
    Color SystemColor = RGB(255, 255, 255);  // the colour sampled last, as MouseRA shows it
    void TM2_Action();
    bool MouseRA_MouseDown(int x, int y);

    // --- corner view -------------------------------------------------------------------
    DCV* VCV = nullptr;
    ModeTimer* TM0 = nullptr;  // star animation
    ModeTimer* TM1 = nullptr;  // colour cycling
    std::vector<Vector3D> mStars;
    std::vector<Color> mStarsColor;
    Picture mPic;
    Color VCVColor;
    LinePattern pattern;  // `current` and `colorX` of the line pattern
    void VCV_Open();
    void TM0_Action();
    void TM1_Action();
    void SwitchCornerAnimation();  // the corner button BCV(1)

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void BuildShell();
    void BuildCatalogPages();
    void BuildPreview();
    void BuildPalette();
    void BuildPaletteFileMenu(QMenu* file);
    void BuildSliderPanel();
    void BuildColorSpace();
    void BuildComparison();
    void TakeHold(int model, std::string_view word);
    Color RgbSliderColor() const;
    LabTriple LabSliderValues() const;
    void SetRgbSliders(Color c);
    void SetLabSlidersFromRgb();
    void BuildCornerView();
    void BuildSampler();
    void ShowSampledColor(Color c);
    void TakeSampledColor();
    bool ScreenPickInstead();
    void TakeScreenPick(const ScreenPickResult& result);
    void SelectTarget(int index);
    void LoadPreferences();
    void SavePreferences();
    bool PickSwatch(std::vector<Swatch*>& family, int slot, int index, const QString& name,
                    const std::string& speech);

    Services services_;
    bool draggingWindow_ = false;
    bool closed_ = false;
    bool optionHeldLastTick_ = false;
};

}  // namespace tintbook
