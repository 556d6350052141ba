// MW, the main window. It builds the rooms of the program (the catalogs and the preview, the
// workbench, the palette, the sampler and the corner view), connects them through the
// WindowContext it implements, and owns the shell: the content area, the tab panel, the menus
// and the corner buttons, the preferences file.
#pragma once

#include <array>
#include <memory>

#include <QMainWindow>
#include <QString>

#include "ui/window_context.h"

class QAction;
class QMenu;

namespace tintbook {

class Canvas;
class Catalogs;
class CornerView;
class Palette;
class RoundRect;
class Sampler;
class TabPanel;
class Workbench;

class MW : public QMainWindow, public WindowContext {
public:
    explicit MW(Services platform);
    ~MW() override;

    // The window's open handler: runs once, after every control's open handler.
    void Open();
    // The window's close handler: saves the preferences and quits, once, however the program
    // is ended.
    void Close();

    // --- the rooms -------------------------------------------------------------------------
    Catalogs& catalogs() const { return *catalogs_; }
    Workbench& workbench() const { return *workbench_; }
    Palette& palette() const { return *palette_; }
    Sampler& sampler() const { return *sampler_; }
    CornerView& cornerView() const { return *cornerView_; }

    // --- controls and properties of the shell ----------------------------------------------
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
    int XX = 0;                   // press on the bare background
    int YY = 0;

    // --- handlers of the shell -------------------------------------------------------------
    bool MouseDown(int X, int Y);
    void MouseDrag(int X, int Y);
    bool EditCopy_Action();
    bool RRBack_MouseDown(int x, int y);
    void PP_Change();
    bool BCV_MouseDown(int index, int x, int y);
    void PrefFile(const QString& mode);
    // Ctrl+Tab and Ctrl+Shift+Tab: the next or the previous page of the tab panel, round. The
    // keyboard, when it stood on the page left, goes to the first stop of the new page.
    void TurnPage(int step);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // --- WindowContext: each request goes to the room that holds the controls --------------
    Color textColor() const override;
    Color lineColor() const override;
    void SetPreviewColor(const QString& name) override;
    int chosenTarget() const override;
    void SelectTarget(int target) override;
    bool PickSwatch(SwatchFamily family, int index) override;
    void FillWell(Color c) override;
    void ResetRA() override;
    void ReleaseCatalogMarks() override;
    void SetColorCV() override;
    void ChangeColorCV(Color c) override;
    void FillWorkbenchSwatches(Color c) override;
    bool ScreenPickInstead() override;
    void AttachLoupe(ScreenLoupe* loupe) override;
    QWidget& mainWindow() override;
    QAction& infoMenuItem() override;

    QMenu* BuildMenus();
    void BuildShell();
    void BuildPageKeys();
    void LoadPreferences();
    void SavePreferences();

    std::unique_ptr<Workbench> workbench_;
    std::unique_ptr<Catalogs> catalogs_;
    std::unique_ptr<Palette> palette_;
    std::unique_ptr<CornerView> cornerView_;
    std::unique_ptr<Sampler> sampler_;
    QMenu* edit_ = nullptr;
    bool draggingWindow_ = false;
    bool closed_ = false;
};

}  // namespace tintbook
