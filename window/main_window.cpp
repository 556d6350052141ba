/*
 * Assembles the main window and routes what its parts ask of one another. The constructor makes
 * the menus and the content area, then the tab panel, then the rooms, which are handed these to
 * work with, and runs the controls' open handlers last. Requests made through WindowContext arrive
 * here and go on to the room concerned, while selectColor and cIndex are state held in common.
 * Open is called after construction. The quit item and the title bar's close button both lead
 * through closeEvent to Close, which saves the preferences before it quits.
 */
#include "window/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QShortcut>

#include "catalogs/catalogs.h"
#include "corner_view/corner_view.h"
#include "palette/palette.h"
#include "resources/resources.h"
#include "sampler/sampler.h"
#include "ui/controls.h"
#include "ui/tab_panel.h"
#include "window/copy_key.h"
#include "workbench/workbench.h"
#include "workbench/workbench_layout.h"

namespace tintbook {

namespace {
constexpr int kWidth = 800;
constexpr int kHeight = 785;

// The pages of the tab panel: the catalog pages and the workbench.
std::vector<TabPage> Pages() {
    // The order here does not matter, since TabPanel looks each page up by its number. The numbers
    // must run from 0 without a gap: with five pages they are 0 to 4, and a missing one ends the
    // program in qFatal.
    std::vector<TabPage> pages;
    for (const CatalogPage* page : kCatalogPages)
        pages.push_back(page->tab);
    pages.push_back(kWorkbenchPage);
    return pages;
}
}  // namespace

// The rooms are built in the order their controls stand in the window's focus chain.
MW::MW(Services platform) : WindowContext(platform) {
    InstallAccessibleControls();
    QMenu* file = BuildMenus();
    setWindowTitle(QStringLiteral("Tintbook(ColorName&Code)"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    content = new Backdrop(this);
    content->setFixedSize(kWidth, kHeight);
    setCentralWidget(content);
    setBackColor(kWhite);
    BuildShell();
    // The rooms need the panel BuildShell has just made. The forwarding methods below dereference
    // these pointers unchecked, so a request may be made only once the room that answers it has
    // been built.
    workbench_ = std::make_unique<Workbench>(*this, PP->page(kWorkbenchPage.page));
    catalogs_ = std::make_unique<Catalogs>(*this, *PP);
    palette_ = std::make_unique<Palette>(*this, *file, FileQuit, *edit_);
    cornerView_ = std::make_unique<CornerView>(*this);
    sampler_ = std::make_unique<Sampler>(*this, *menuBar());
    // Ties the window to the size its layout asks for, the fixed content area plus the menu bar,
    // so the user cannot resize it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The preview colours report to the same notice as selectColor.
    const auto noteColors = [this] { colorsChanged.poke(); };
    content->onColorChange = noteColors;
    for (int i = 0; i < 3; ++i) {
        catalogs_->SST[i]->onColorChange = noteColors;
        catalogs_->Ln[i]->onColorChange = noteColors;
    }
    PassCopyKeyFromFieldsWithoutSelection(this);
    BuildPageKeys();

    // The controls' open handlers, in the order the window opens them.
    catalogs_->PP_Open();
    workbench_->ColorCV_Open();
    palette_->MixRA_Open();
    cornerView_->VCV_Open();
}

MW::~MW() {
    // Hiding a window that is still shown, which QWidget's destructor does after this one,
    // takes the focus from a field, and a field that loses it reports an edit finished: no
    // handler may then run on a window whose own members are gone. The rooms go first, and
    // with them their connections.
    for (QObject* child : findChildren<QObject*>())
        QObject::disconnect(child, nullptr, this, nullptr);
}

QMenu* MW::BuildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル"));
    FileQuit = file->addAction(QStringLiteral("終了"));
    FileQuit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    FileQuit->setMenuRole(QAction::QuitRole);
    connect(FileQuit, &QAction::triggered, this, &QWidget::close);

    // Kept in edit_ as well, because the constructor hands this menu on to the palette.
    QMenu* edit = edit_ = menuBar()->addMenu(QStringLiteral("編集"));
    // Shows the entry with its keys but disabled, so neither a click nor the shortcut triggers
    // anything.
    auto inert = [edit](const char* caption, QKeySequence keys) {
        QAction* a = edit->addAction(QString::fromUtf8(caption));
        a->setShortcut(keys);
        a->setEnabled(false);
        return a;
    };
    EditUndo = inert("取り消し", QKeySequence(Qt::CTRL | Qt::Key_Z));
    edit->addSeparator();
    EditCut = inert("カット", QKeySequence(Qt::CTRL | Qt::Key_X));
    EditCopy = edit->addAction(QStringLiteral("コピー"));
    EditCopy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    connect(EditCopy, &QAction::triggered, this, [this] { EditCopy_Action(); });
    EditPaste = inert("ペースト", QKeySequence(Qt::CTRL | Qt::Key_V));
    EditClear = inert("クリア", QKeySequence());
    // Checked while the colour information window is open; it works from that window too.
    edit->addSeparator();
    EditInfo = edit->addAction(QStringLiteral("色の情報"));
    EditInfo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    EditInfo->setShortcutContext(Qt::ApplicationShortcut);
    EditInfo->setCheckable(true);
    return file;
}

void MW::BuildShell() {
    // Made before the tab panel, because later siblings stack on top: the pages are transparent
    // and this white shape shows through them.
    RRBack = new RoundRect(content, kWhite, kBlack, 12);
    PlaceAt(RRBack, {38, 179, 725, 560});
    RRBack->onPress = [this](int x, int y) { return RRBack_MouseDown(x, y); };

    PP = new TabPanel(content, QRect(34, 161, 730, 585), Pages());
    PP->onChange = [this] { PP_Change(); };

    constexpr std::array<Rect, 3> kButtons{{{3, 4, 20, 20}, {3, 28, 20, 20}, {132, 145, 20, 20}}};
    constexpr std::array<int, 3> kPictures{168, 169, 184};
    constexpr std::array<const char*, 3> kNames{"プレビューを元に戻す", "角の眺めの切り替え",
                                                "Alt で取る色の印"};
    for (int i = 0; i < 3; ++i) {
        auto* button = new Canvas(content);
        PlaceAt(button, kButtons[i]);
        button->setAccessibleName(QString::fromUtf8(kNames[std::size_t(i)]));
        button->setBackdrop(&ResourcePicture(kPictures[i]));
        // i is copied into the handler, which runs long after the loop has ended.
        button->onPress = [this, i](int x, int y) { return BCV_MouseDown(i, x, y); };
        BCV[i] = button;
    }
}

void MW::BuildPageKeys() {
    // Shift+Tab arrives as Backtab; both spellings are bound.
    const std::array<std::pair<QKeyCombination, int>, 3> keys{{
        {Qt::CTRL | Qt::Key_Tab, 1},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1},
        {Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1},
    }};
    for (const auto& [combination, step] : keys) {
        auto* shortcut = new QShortcut(QKeySequence(combination), this);
        connect(shortcut, &QShortcut::activated, this, [this, step = step] { TurnPage(step); });
    }
}

void MW::TurnPage(int step) {
    QWidget* left = PP->page(PP->currentPage());
    // Asked before the page changes, since hiding a page takes the focus away from the controls on
    // it.
    const bool keyboardOnPage = left->isAncestorOf(QApplication::focusWidget());
    const int count = PP->pageCount();
    // Adding count keeps the dividend from going negative, as % keeps the sign in C++. With five
    // pages, a step of -1 from page 0 gives (0 - 1 + 5) % 5 = 4, and +1 from page 4 gives 10 % 5 =
    // 0.
    PP->setCurrentPage((PP->currentPage() + step + count) % count);
    if (!keyboardOnPage)
        return;
    QWidget* page = PP->page(PP->currentPage());
    // The focus chain is a ring through the whole window, so the walk ends on coming back to the
    // page, and widgets outside the page are passed over. If the page has no Tab stop, the focus
    // is left as it is.
    for (QWidget* w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain()) {
        if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(page)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void MW::Open() {
    // An override cursor applies to the whole application and wins over cursors set on single
    // widgets.
    QApplication::setOverrideCursor(Qt::PointingHandCursor);
    PrefFile(QStringLiteral("Open"));
}

bool MW::MouseDown(int X, int Y) {
    // A press on the bare background also chooses the background as the preview target.
    SelectTarget(0);
    XX = X;
    YY = Y;
    return true;
}

void MW::MouseDrag(int X, int Y) {
    // X and Y are relative to the content, which moves along, so XX and YY stay as pressed: once
    // the window has followed, the pointer is over the same spot again. Pressed at (100, 50) and
    // now at (110, 45), the window goes 10 right and 5 up.
    move(x(), y() + (Y - YY));
    move(x() + (X - XX), y());
}

// Presses that no control took arrive here; only those on the bare background drag.
void MW::mousePressEvent(QMouseEvent* event) {
    const QPoint p = content->mapFrom(this, event->position().toPoint());
    // MouseDown stands last because it has side effects: it runs only when the earlier tests hold.
    // Any other press sets the flag to false and is passed on unaccepted.
    draggingWindow_ = content->rect().contains(p) && content->childAt(p) == nullptr &&
                      event->button() == Qt::LeftButton && MouseDown(p.x(), p.y());
    event->setAccepted(draggingWindow_);
}

void MW::mouseMoveEvent(QMouseEvent* event) {
    // No release handler clears the flag, so the button state is what ends a drag.
    if (!draggingWindow_ || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint p = content->mapFrom(this, event->position().toPoint());
    MouseDrag(p.x(), p.y());
}

bool MW::EditCopy_Action() {
    // Ctrl+C also gets here from a text field without a selection, through the filter the
    // constructor installs.
    QGuiApplication::clipboard()->setText(QString::fromStdString(CodeText(selectColor)));
    return true;
}

bool MW::RRBack_MouseDown(int, int) {
    return true;
}

// Nothing is left to do: the panel has already shown the new page when it calls this.
void MW::PP_Change() {}

bool MW::BCV_MouseDown(int index, int, int) {
    if (index == 0) {
        // Old marks are released before CRA[0] is marked and cIndex overwritten, as cIndex tells
        // which swatch was marked. Button 2 has no branch, so pressing it changes nothing here.
        ResetRA();
        SetMarked(catalogs_->CRA[0]);
        // Recorded, so the next pick on page 1 releases this mark as it releases any other.
        cIndex[std::size_t(kWebPage.markSlot)] = 0;
        catalogs_->ResetPreview();
        FillWell(kWhite);
        workbench_->ResetToWhite();
    } else if (index == 1) {
        cornerView_->SwitchCornerAnimation();
    }
    return true;
}

void MW::Close() {
    if (closed_)
        return;
    // Set before saving and quitting, because quit() can send the window another close event,
    // which comes back here through closeEvent and must not save again.
    closed_ = true;
    PrefFile(QStringLiteral("Save"));
    QApplication::quit();
}

void MW::closeEvent(QCloseEvent* event) {
    event->accept();
    Close();
}

// --- WindowContext -------------------------------------------------------------------------

Color MW::textColor() const {
    return catalogs_->SST[0]->textColor();
}

Color MW::lineColor() const {
    // The first of the three sample lines answers for all of them, as the first text does in
    // textColor.
    return catalogs_->Ln[0]->color();
}

void MW::SetPreviewColor(const QString& name) {
    catalogs_->SetPreviewColor(name);
}

int MW::chosenTarget() const {
    return catalogs_->chosenTarget();
}

void MW::SelectTarget(int target) {
    catalogs_->SelectTarget(target);
}

bool MW::PickSwatch(SwatchFamily family, int index) {
    return catalogs_->PickSwatch(family, index);
}

void MW::FillWell(Color c) {
    palette_->MixRA->setFill(c);
}

void MW::ResetRA() {
    // Covers the palette and the workbench too, where ReleaseCatalogMarks stops at the catalogs.
    catalogs_->ReleaseMarks();
    palette_->ReleaseMark();
    workbench_->ReleaseSwatches();
}

void MW::ReleaseCatalogMarks() {
    catalogs_->ReleaseMarks();
}

void MW::SetColorCV() {
    workbench_->SetColorCV();
}

void MW::ChangeColorCV(Color c) {
    workbench_->ChangeColorCV(c);
}

void MW::FillWorkbenchSwatches(Color c) {
    workbench_->FillSwatches(c);
}

bool MW::ScreenPickInstead() {
    return sampler_->ScreenPickInstead();
}

void MW::AttachLoupe(ScreenLoupe* loupe) {
    sampler_->AttachLoupe(loupe);
}

QWidget& MW::mainWindow() {
    return *this;
}

QAction& MW::infoMenuItem() {
    // Can be dereferenced while the rooms are being built, since BuildMenus runs before them.
    return *EditInfo;
}

}  // namespace tintbook
