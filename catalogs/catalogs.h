// The catalogs room: pages 1 to 3 of the tab panel with the named colours, their swatches,
// label columns and titles, and the preview at the top of the window, where a picked colour
// shows on the chosen target with its name and code.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include <QObject>
#include <QString>

#include "catalogs/catalog_pages.h"
#include "ui/window_context.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tintbook {

class Label;
class Line;
class Swatch;
class SwatchGroup;
class TabPanel;

class Catalogs : public QObject {
public:
    // Builds every page of kCatalogPages on its page of the panel, and the preview.
    Catalogs(WindowContext& window, TabPanel& panel);
    ~Catalogs() override;

    // --- the catalog pages -----------------------------------------------------------------
    std::vector<Swatch*> CRA;  // page 1: the web colour names
    std::vector<Swatch*> ERA;  // page 2: the JIS names in English, the standard 16
    std::vector<Swatch*> JRA;  // page 3: the JIS names in Japanese, rainbow, Olympic
    std::vector<Swatch*> WRA;  // the web-safe grid on page 2; 0 is its hidden template
    std::vector<Label*> CST;   // code and name columns of page 1, by their index in its table
    std::vector<Label*> EST;
    std::vector<Label*> JST;
    std::array<Label*, 10> ST{};  // page 1's group captions and footnote
    std::array<Label*, 8> STTitle{};
    QString JColorNameST;  // the phoneme strings of JRA, joined by ","

    // The tab panel's open handler: builds the web-safe grid from its template.
    void PP_Open();
    bool CRA_MouseDown(int index, int x, int y);
    bool ERA_MouseDown(int index, int x, int y);
    bool JRA_MouseDown(int index, int x, int y);
    bool WRA_MouseDown(int index, int x, int y);
    // A swatch of a family picked as a click on it picks it.
    bool PickSwatch(SwatchFamily family, int index);
    // Gives the raised border back to the marked swatch of each catalog family.
    void ReleaseMarks();
    // The keyboard's groups: one for each catalog page's swatches, in reading order.
    std::vector<std::unique_ptr<SwatchGroup>> keyboardGroups;

    // --- the preview -----------------------------------------------------------------------
    QGroupBox* GB = nullptr;
    std::array<QRadioButton*, 3> RB{};  // the target: background, texts, lines
    std::array<QLineEdit*, 3> EF{};     // the name shown for each target
    std::array<Label*, 3> HSt{};        // the code shown for each target
    std::array<Label*, 4> SST{};        // the sample texts; 3 is the memory slots' caption
    std::array<Line*, 3> Ln{};          // the sample lines
    QPushButton* BBPicker = nullptr;

    void RB_Action(int index);
    bool SST_MouseDown(int index, int x, int y);
    bool Ln_MouseDown(int index, int x, int y);
    void BBPicker_Action();
    // Applies selectColor to the target chosen by RB and shows the name and the colour's code.
    void SetPreviewColor(const QString& name);
    void SelectTarget(int index);
    int chosenTarget() const;
    // The corner reset: white background, black texts and lines, the start's names and codes.
    void ResetPreview();

private:
    // Where each page of kCatalogPages keeps its controls.
    struct PageControls {
        std::vector<Swatch*>* swatches;
        std::vector<Label*>* labels;
        QString* phonemes;  // its speech texts joined by ",", for a page that speaks phonemes
    };
    // A pick by a click of the mouse reads the Shift key; by the keyboard or a screen
    // reader's action it picks, whatever keys are held.
    enum class By { Click, Action };
    const PageControls& ControlsOf(const CatalogPage& page) const;
    void BuildPage(QWidget* page, const CatalogPage& descriptor);
    void BuildWebSafeTemplate(QWidget* page);
    void BuildKeyboardGroups();
    void BuildPreview();
    void DescribeTarget(int target, const QString& name, const QString& code);
    bool PickFrom(const CatalogPage& page, int index, By by);
    bool PickWebSafe(int index, By by);
    bool Pick(Swatch* swatch, int markSlot, int index, const QString& name,
              const std::string& speech, By by);

    WindowContext& window_;
    const std::array<PageControls, kCatalogPages.size()> pages_{{
        {&CRA, &CST, nullptr},
        {&ERA, &EST, nullptr},
        {&JRA, &JST, &JColorNameST},
    }};
};

}  // namespace tintbook
