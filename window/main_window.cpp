#include "window/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTabBar>

#include "resources/resources.h"
#include "window/copy_key.h"

namespace tintbook {

namespace {
constexpr int kWidth = 800;
constexpr int kHeight = 785;
}  // namespace

MW::MW(Services services) : services_(services) {
    BuildMenus();
    setWindowTitle(QStringLiteral("Tintbook(ColorName&Code)"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    content = new Backdrop(this);
    content->setFixedSize(kWidth, kHeight);
    setCentralWidget(content);
    setBackColor(RGB(255, 255, 255));
    BuildShell();
    BuildCatalogPages();
    BuildSliderPanel();
    BuildColorSpace();
    BuildComparison();
    BuildPreview();
    BuildPalette();
    BuildCornerView();
    BuildSampler();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The preview colours report to the same notice as selectColor.
    const auto noteColors = [this] { colorsChanged.poke(); };
    content->onColorChange = noteColors;
    for (int i = 0; i < 3; ++i) {
        SST[i]->onColorChange = noteColors;
        Ln[i]->onColorChange = noteColors;
    }
    PassCopyKeyFromFieldsWithoutSelection(this);

    // The controls' open handlers, in the order the window opens them.
    PP_Open();
    ColorCV_Open();
    MixRA_Open();
    VCV_Open();
}

MW::~MW() {
    // Hiding a window that is still shown, which QWidget's destructor does after this one,
    // takes the focus from a field, and a field that loses it reports an edit finished: no
    // handler may then run on a window whose own members are gone.
    for (QObject* child : findChildren<QObject*>())
        QObject::disconnect(child, nullptr, this, nullptr);
}

void MW::BuildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル"));
    BuildPaletteFileMenu(file);
    FileQuit = file->addAction(QStringLiteral("終了"));
    FileQuit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    FileQuit->setMenuRole(QAction::QuitRole);
    connect(FileQuit, &QAction::triggered, this, &QWidget::close);

    QMenu* edit = menuBar()->addMenu(QStringLiteral("編集"));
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
}

void MW::BuildShell() {
    RRBack = new RoundRect(content, RGB(255, 255, 255), RGB(0, 0, 0), 12);
    PlaceAt(RRBack, {38, 179, 725, 560});
    RRBack->onPress = [this](int x, int y) { return RRBack_MouseDown(x, y); };

    PP = new TabPanel(content, QRect(34, 161, 730, 585),
                      {QStringLiteral("ColorName"), QStringLiteral("JIS(英語)"),
                       QStringLiteral("JIS(日本)"), QStringLiteral("RGB/CMY/HSV")});
    PP->onChange = [this] { PP_Change(); };

    constexpr std::array<Rect, 3> kButtons{{{3, 4, 20, 20}, {3, 28, 20, 20}, {132, 145, 20, 20}}};
    constexpr std::array<int, 3> kPictures{168, 169, 184};
    for (int i = 0; i < 3; ++i) {
        auto* button = new Canvas(content);
        PlaceAt(button, kButtons[i]);
        button->setBackdrop(&ResourcePicture(kPictures[i]));
        button->onPress = [this, i](int x, int y) { return BCV_MouseDown(i, x, y); };
        BCV[i] = button;
    }
}

void MW::Open() {
    QApplication::setOverrideCursor(Qt::PointingHandCursor);
    PrefFile(QStringLiteral("Open"));
}

Color MW::backColor() const {
    return content->color();
}

void MW::setBackColor(Color c) {
    content->setColor(c);
}

bool MW::MouseDown(int X, int Y) {
    SelectTarget(0);
    XX = X;
    YY = Y;
    return true;
}

void MW::MouseDrag(int X, int Y) {
    move(x(), y() + (Y - YY));
    move(x() + (X - XX), y());
}

// Presses that no control took arrive here; only those on the bare background drag.
void MW::mousePressEvent(QMouseEvent* event) {
    const QPoint p = content->mapFrom(this, event->position().toPoint());
    draggingWindow_ = content->rect().contains(p) && content->childAt(p) == nullptr &&
                      event->button() == Qt::LeftButton && MouseDown(p.x(), p.y());
    event->setAccepted(draggingWindow_);
}

void MW::mouseMoveEvent(QMouseEvent* event) {
    if (!draggingWindow_ || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint p = content->mapFrom(this, event->position().toPoint());
    MouseDrag(p.x(), p.y());
}

bool MW::EditCopy_Action() {
    QGuiApplication::clipboard()->setText(QString::fromStdString(CodeText(selectColor)));
    return true;
}

bool MW::RRBack_MouseDown(int, int) {
    return true;
}

void MW::PP_Change() {}

bool MW::BCV_MouseDown(int index, int, int) {
    if (index == 0) {
        ResetRA();
        SetMarked(CRA[0]);
        // Recorded, so the next pick on page 1 releases this mark as it releases any other.
        cIndex[0] = 0;
        EF[0]->setText(QStringLiteral("ホワイト"));
        EF[1]->setText(QStringLiteral("ブラック"));
        EF[2]->setText(QStringLiteral("ブラック"));
        HSt[0]->setText(QStringLiteral("FFFFFF"));
        HSt[1]->setText(QStringLiteral("000000"));
        HSt[2]->setText(QStringLiteral("000000"));
        setBackColor(RGB(255, 255, 255));
        for (int i = 0; i < 3; ++i) {
            SST[i]->setTextColor(RGB(0, 0, 0));
            Ln[i]->setColor(RGB(0, 0, 0));
        }
        for (Swatch* s : {MixRA, RGBRA[0], RGBRA[1], LabRA[0], LabRA[1]})
            s->setFill(RGB(255, 255, 255));
        CST[26]->setText(QString());
        LABEF[3]->setText(QString());
        // The sliders go to white and the panel follows, but the reset keeps the colour picked
        // last: "コピー" and the memory slots still take it.
        const Color picked = selectColor;
        for (Slider* s : RGBS)
            s->setValue(255);
        selectColor = picked;
    } else if (index == 1) {
        SwitchCornerAnimation();
    }
    return true;
}

void MW::ResetRA() {
    SetRaised(CRA[cIndex[0]]);
    SetRaised(ERA[cIndex[1]]);
    SetRaised(JRA[cIndex[2]]);
    SetRaised(WRA[cIndex[3]]);
    SetRaised(MRA[cIndex[4]]);
    SetRaised(RGBRA[0]);
    SetRaised(RGBRA[1]);
}

void MW::Close() {
    if (closed_)
        return;
    closed_ = true;
    PrefFile(QStringLiteral("Save"));
    QApplication::quit();
}

void MW::closeEvent(QCloseEvent* event) {
    event->accept();
    Close();
}

}  // namespace tintbook
