// The loupe of the information window beside the real main window, with a fake screen of
// one-pixel black and white squares: what the sampler reads and takes with the window closed
// and open, the aperture chosen and remembered, the magnified pixels at the screen's edge,
// and that a still screen repaints nothing.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "info/info_panel.h"
#include "info/loupe_section.h"
#include "tests/fakes.h"

namespace tintbook {
namespace {

using testing::FakeWindow;

constexpr QPoint kOnWhite(100, 100);  // x + y even: a white square
constexpr QPoint kOnBlack(101, 100);

// Comparing with 0 rather than 1 keeps the pattern right left of and above the origin, where an
// odd sum leaves -1 in C++. Such coordinates are black or white like the rest, so the function
// itself knows no screen edge.
Color Checker(int x, int y) {
    return (x + y) % 2 == 0 ? kWhite : kBlack;
}

// The panel stays null until build() runs. It is declared last, so it is destroyed before the
// window it refers to and before the directory holding its settings.
struct LoupeWindow : ::testing::Test {
    FakeWindow f;
    MW& w = f.window;
    QTemporaryDir dir;
    QString settingsFile = dir.filePath(QStringLiteral("Tintbook-ColorInfo.ini"));
    std::unique_ptr<InfoPanel> panel;

    void SetUp() override {
        for (ModeTimer* t : {w.cornerView().TM0, w.cornerView().TM1, w.sampler().TM2})
            t->setMode(0);  // the test ticks by itself
        f.screen.image = Checker;
        w.show();
    }
    // The settings file of an earlier run, then the panel as the program builds it.
    void build(const QByteArray& settings = {}) {
        // With no settings given no file is written, and the panel starts as on a first run. The
        // file object ends with this block, which flushes and closes it before the panel is
        // constructed.
        if (!settings.isEmpty()) {
            QFile file(settingsFile);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(settings);
        }
        panel = std::make_unique<InfoPanel>(w, settingsFile);
    }
    LoupeSection& loupe() { return *panel->loupe; }
    void open(bool on) { w.EditInfo->setChecked(on); }
    // One sampler tick by hand. The cursor must be set first because the tick reads it; the
    // results can be checked as soon as this returns.
    void pointAt(QPoint where) {
        f.screen.cursor = where;
        w.sampler().TM2_Action();
    }
    // Joined so that a test compares one six-digit code. The codes expected here are all greys, so
    // they do not show the order of the channels.
    QString fields() {
        const auto& cef = w.sampler().CEF;
        return cef[0]->text() + cef[1]->text() + cef[2]->text();
    }
    // The aperture chosen as a user does, with the arrow keys on the focused choice.
    void chooseAperture(int side) {
        // Goes by each item's data, not its text, and relies on the sides growing down the list.
        // The side must be one on offer: beyond the largest, Down changes nothing and the first
        // loop would not end.
        QComboBox* choice = loupe().apertureChoice;
        choice->setFocus();
        while (choice->currentData().toInt() < side)
            QTest::keyClick(choice, Qt::Key_Down);
        while (choice->currentData().toInt() > side)
            QTest::keyClick(choice, Qt::Key_Up);
    }
};

TEST_F(LoupeWindow, ClosedItCostsTheSamplerNothingAndChangesNothing) {
    build("[Loupe]\naperture=3\n");
    pointAt(kOnWhite);
    EXPECT_EQ(f.screen.reach, 0) << "the one pixel is read, no block";
    EXPECT_EQ(fields(), QStringLiteral("FFFFFF")) << "the pixel itself, not the remembered 3 x 3";

    open(true);
    EXPECT_EQ(f.screen.reach, LoupeSection::kReach);
    pointAt(kOnWhite);
    EXPECT_EQ(fields(), QStringLiteral("8E8E8E")) << "five white of nine";

    open(false);
    EXPECT_EQ(f.screen.reach, 0) << "closing it gives the one-pixel read back";
    // A black pixel tells the two reads apart: the remembered 3 x 3 would give 717171 here.
    pointAt(kOnBlack);
    EXPECT_EQ(fields(), QStringLiteral("000000"));
    EXPECT_EQ(w.sampler().MouseRA->fill(), kBlack);
}

TEST_F(LoupeWindow, EachApertureAveragesTheColourUnderTheMouseAndWhatAltTakes) {
    build();
    open(true);
    struct Row {
        int side;
        QPoint at;
        const char* code;
    };
    // A block of odd side n centred on white holds (n * n + 1) / 2 white pixels, and the code
    // values are averaged directly. For 5 x 5 that is 13 of 25: 255 * 13 / 25 = 132.6, rounded to
    // 133, 0x85. Centred on black, 3 x 3 has four white of nine: 113.3, so 0x71.
    const Row rows[] = {
        {1, kOnWhite, "FFFFFF"}, {3, kOnWhite, "8E8E8E"}, {3, kOnBlack, "717171"},
        {5, kOnWhite, "858585"}, {7, kOnWhite, "828282"}, {9, kOnWhite, "818181"},
        {1, kOnBlack, "000000"},
    };
    for (const Row& r : rows) {
        chooseAperture(r.side);
        pointAt(r.at);
        const QString code = QString::fromLatin1(r.code);
        EXPECT_EQ(fields(), code) << r.side << " x " << r.side;
        EXPECT_EQ(ToQString(CodeText(w.sampler().MouseRA->fill())), code) << r.side;
        EXPECT_EQ(loupe().averageCode->text(), code) << r.side;
        EXPECT_EQ(loupe().average->fill(), w.sampler().MouseRA->fill()) << r.side;
    }

    chooseAperture(3);
    // Held for exactly one tick, so the colour is taken once, at this point.
    f.keyboard.held.option = true;
    pointAt(kOnBlack);
    f.keyboard.held.option = false;
    EXPECT_EQ(w.selectColor, RGB(0x71, 0x71, 0x71)) << "Alt takes the average";
    EXPECT_EQ(w.catalogs().EF[std::size_t(w.catalogs().chosenTarget())]->text(),
              QStringLiteral("??????"));
    EXPECT_EQ(w.palette().MixRA->fill(), RGB(0x71, 0x71, 0x71));
}

TEST_F(LoupeWindow, TheApertureIsRememberedAndAnUnknownOneIsOneByOne) {
    build();
    open(true);
    chooseAperture(5);
    // The first panel is still alive, so the choice has to be stored when it is made, not when the
    // panel goes away.
    FakeWindow next;
    InfoPanel again(next.window, settingsFile);
    EXPECT_EQ(again.loupe->aperture(), 5);
    EXPECT_EQ(again.loupe->apertureChoice->currentText(), QStringLiteral("5 × 5"));

    // An even side, one too large, a negative one, a word and an empty value all fall back to 1.
    for (const char* stored : {"4", "11", "-3", "five", ""}) {
        QFile file(settingsFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("[Loupe]\naperture=") + stored + "\n");
        // Closed by hand because the panel below reads the file while this object is still in
        // scope.
        file.close();
        InfoPanel other(next.window, settingsFile);
        EXPECT_EQ(other.loupe->aperture(), 1) << stored;
    }
}

TEST_F(LoupeWindow, ItMagnifiesFifteenPixelsEachWayAndLeavesDarkWhatLiesPastTheEdge) {
    build();
    open(true);
    ASSERT_GE(LoupeSection::kSide, 15);
    EXPECT_GE(LoupeView::kCell - 1, 8) << "each pixel a square of at least 8 x 8";
    EXPECT_GE(loupe().view->width(), LoupeSection::kSide * LoupeView::kCell);

    constexpr int kSide = LoupeSection::kSide;
    pointAt(QPoint(0, 0));  // the top-left corner of the screen
    const LoupeView::Cells& cells = loupe().view->cells();
    // Cells are stored row by row with the pointer's pixel at (kReach, kReach). With the pointer
    // at (0, 0), a cell shows the screen pixel at (column - kReach, row - kReach).
    const auto cell = [&cells](int column, int row) {
        return cells[std::size_t(row * kSide + column)];
    };
    EXPECT_EQ(cell(LoupeSection::kReach, LoupeSection::kReach), kWhite) << "the pixel at (0, 0)";
    EXPECT_EQ(cell(LoupeSection::kReach + 1, LoupeSection::kReach), kBlack);
    // Checker would answer black for (-1, 0), so an empty cell proves that the edge was noticed,
    // not merely that the pattern was dark.
    EXPECT_EQ(cell(LoupeSection::kReach - 1, LoupeSection::kReach), std::nullopt);
    EXPECT_EQ(cell(0, 0), std::nullopt);
    EXPECT_EQ(cell(kSide - 1, kSide - 1),
              Checker(kSide - 1 - LoupeSection::kReach, kSide - 1 - LoupeSection::kReach));
    chooseAperture(3);
    pointAt(QPoint(0, 0));
    // Pixels past the edge are left out of the divisor too; counted as black they would give 255 *
    // 2 / 9, about 57, or 393939.
    EXPECT_EQ(fields(), QStringLiteral("808080")) << "two white of four that exist, 127.5 up";
}

// Paints of the magnified view and the averaged swatch.
class PaintCounter : public QObject {
public:
    // Qt drops an event filter when its object is destroyed, so counting ends with the counter's
    // scope.
    explicit PaintCounter(const LoupeSection& loupe) {
        loupe.view->installEventFilter(this);
        loupe.average->installEventFilter(this);
    }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        paints += e->type() == QEvent::Paint;
        // False passes the event on, so the widgets still paint as usual.
        return false;
    }
};

TEST_F(LoupeWindow, AStillScreenRepaintsNothing) {
    build();
    open(true);
    // An unexposed window gets no paint events, and the zero counts below would then prove
    // nothing.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.get()));
    const auto paintsAfter = [this](QPoint where) {
        PaintCounter counter(loupe());
        pointAt(where);
        // Qt delivers repaints from the event loop and may merge several into one, so the test
        // waits for them and compares the count only with zero.
        QTest::qWait(30);
        return counter.paints;
    };
    EXPECT_GT(paintsAfter(kOnWhite), 0) << "the first sample";
    EXPECT_EQ(paintsAfter(kOnWhite), 0) << "the pointer at rest";
    // Moving by two keeps x + y even, so every cell and the average stay equal although the cursor
    // moved.
    EXPECT_EQ(paintsAfter(kOnWhite + QPoint(2, 0)), 0) << "one square on: the same pixels";
    EXPECT_GT(paintsAfter(kOnBlack), 0) << "the pattern moved under the pointer";
}

TEST_F(LoupeWindow, WhereTheScreenCannotBeReadALineSaysWhy) {
    // Both fakes are set before the panel is built, so it finds the screen closed from the start.
    f.screen.readable = false;
    f.screenPick.screenClosed = true;
    build();
    open(true);
    EXPECT_TRUE(loupe().unavailable->isVisible());
    EXPECT_TRUE(loupe().unavailable->text().contains(QStringLiteral("Wayland")));
    pointAt(kOnWhite);
    EXPECT_EQ(fields(), QStringLiteral("FFFFFF")) << "the sampler as before: nothing new";

    FakeWindow x11;
    InfoPanel readable(x11.window, settingsFile);
    // A child of a hidden window is never visible, so the panel must be open for the check below
    // to mean anything.
    x11.window.EditInfo->setChecked(true);
    EXPECT_FALSE(readable.loupe->unavailable->isVisible());
}

TEST_F(LoupeWindow, ItsControlsHaveNames) {
    build();
    // The list type is spelled out because the pointers have different widget types, from which
    // none could be deduced. The panel is never opened, so the names must be there once it is
    // built.
    for (const QWidget* control : std::initializer_list<const QWidget*>{
             loupe().view, loupe().apertureChoice, loupe().average, loupe().averageCode}) {
        EXPECT_FALSE(control->accessibleName().isEmpty()) << control->metaObject()->className();
    }
}

}  // namespace
}  // namespace tintbook
