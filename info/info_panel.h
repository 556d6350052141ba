// The colour information window "色の情報": the selected colour in CSS forms with a copy
// button each, its nearest names in every catalog, the WCAG contrast of the preview, the colours
// as viewers with a colour-vision deficiency see them, and a search by name, reading or code;
// beside them the loupe over the screen and the history of picks. It reads the main window's
// state when the window signals a change, and picks through the window's own swatch handlers.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include <QString>
#include <QWidget>

#include "info/pick_history.h"
#include "info/vision_section.h"
#include "names/nearest_names.h"
#include "services/panel_settings.h"
#include "ui/window_context.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tintbook {

class HistorySection;
class LoupeSection;
class Swatch;

class InfoPanel : public QWidget {
public:
    // `settingsFile` remembers whether the window is open; when it was open at the end of the
    // last run, it opens again now. The window's 編集 menu item shows and hides it. Without a
    // history of the program's, the panel keeps one of its own from now on.
    InfoPanel(WindowContext& window, const QString& settingsFile,
              PickHistory* programHistory = nullptr);

    // Reads the main window's colours and shows them; runs on the turn after every change
    // while the panel is shown.
    void Refresh();

    // The forms, in this order: #rrggbb, #RRGGBB, rgb(), hsl(), hwb(), lab(), lch(), oklab(),
    // oklch(), the CSS keyword.
    static constexpr std::size_t kFormCount = 10;
    static constexpr std::size_t kCandidateCount = 10;
    // The column of the loupe and the history, at the right.
    static constexpr int kSideColumnWidth = 300;

    Swatch* sample = nullptr;
    QLabel* sampleCode = nullptr;
    std::array<QLabel*, kFormCount> formText{};
    std::array<QPushButton*, kFormCount> formCopy{};
    QLabel* copied = nullptr;
    // The three nearest entries of each catalog, catalogs in kNameCatalogs order.
    std::array<std::array<QPushButton*, 3>, 3> nearest{};
    QLabel* textRatio = nullptr;
    // Normal text AA and AAA, large text AA and AAA.
    std::array<QLabel*, 4> textVerdicts{};
    QLabel* lineRatio = nullptr;
    QLabel* lineVerdict = nullptr;
    QPushButton* suggestion = nullptr;
    QLineEdit* search = nullptr;
    QLabel* searchStatus = nullptr;
    std::array<QPushButton*, kCandidateCount> candidates{};
    LoupeSection* loupe = nullptr;
    HistorySection* history = nullptr;
    VisionSection* vision = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildForms(QGridLayout* grid);
    void BuildNearest(QGridLayout* grid);
    void BuildContrast(QGridLayout* grid);
    void BuildVision(QGridLayout* grid);
    void BuildSearch(QGridLayout* grid);
    void ShowForms(Color c);
    void ShowNearest(Color c);
    void ShowContrast();
    void ShowCandidates();
    void Copy(std::size_t form);
    void Pick(const NamedColor& entry);
    void PickHit(const SearchHit& hit);
    void PickSuggestion();
    void PlaceBesideWindow();
    void FollowMenu(bool open);
    void Remember();

    WindowContext& w_;
    PanelSettings settings_;
    std::unique_ptr<PickHistory> ownHistory_;
    bool windowClosing_ = false;
    bool placed_ = false;  // has a position, remembered or chosen
    std::array<QString, kFormCount> forms_;
    std::array<std::array<const NamedColor*, 3>, 3> nearestShown_{};
    const NamedColor* suggested_ = nullptr;
    std::vector<SearchHit> hits_;
};

// The information window as the program holds it: built when the user first opens it, or at
// start when it was open at the end of the last run. A start without it does not wait the
// milliseconds its many controls take to build.
class InfoPanelOnDemand : public QObject {
public:
    InfoPanelOnDemand(WindowContext& window, QString settingsFile);

    // Null until the panel is first needed.
    InfoPanel* panel() const { return panel_.get(); }
    const PickHistory& history() const { return history_; }

private:
    void Build();

    WindowContext& window_;
    QString settingsFile_;
    PickHistory history_;  // kept from the start, whether the panel is built or not
    std::unique_ptr<InfoPanel> panel_;
};

}  // namespace tintbook
