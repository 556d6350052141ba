// The colour under the mouse in the real window, with a fake screen and a fake keyboard: what
// a tick shows, what it takes while Alt is held, what it leaves alone, and that a tick with
// nothing new writes nothing.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyleFactory>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/fakes.h"

namespace tintbook {
namespace {

using testing::FakeWindow;

// The position is taken relative to the content widget, so a nested control can be compared with
// the layout's own coordinates; mapTo needs that widget to be an ancestor of the control.
QRect WindowRect(const MW& w, const QWidget* control) {
    return QRect(control->mapTo(w.content, QPoint(0, 0)), control->size());
}

// The pointer comes to rest over a colour and the timer fires.
void PointAt(FakeWindow& f, Color c, QPoint where = QPoint(900, 500)) {
    // The fake screen is filled before the tick, because TM2_Action samples whatever the fakes
    // hold when it is called. A test that wants Alt down must likewise set the keyboard first.
    f.screen.cursor = where;
    f.screen.pixel = c;
    f.window.TM2_Action();
}

// The three fields are joined without a separator, so a colour reads as one code: 10, 0 and 255
// give "0A", "00" and "FF", hence "0A00FF".
QString Fields(const MW& w) {
    return w.CEF[0]->text() + w.CEF[1]->text() + w.CEF[2]->text();
}

// GoogleTest builds a new fixture for each test, so no sampled colour, mark or key state carries
// over from one to the next. The clipboard belongs to the application and does carry over.
class Sampler : public ::testing::Test {
protected:
    FakeWindow f;
    // This refers into f, so f has to be declared before it: members are initialised in the order
    // of their declaration.
    MW& w = f.window;

    void pointAt(Color c, QPoint where = QPoint(900, 500)) { PointAt(f, c, where); }
    // Only the fake key changes here; the window acts on it at the next tick, so a test calls
    // pointAt afterwards.
    void holdAlt(bool held) { f.keyboard.held.option = held; }
    QString fields() const { return Fields(w); }
};

// No tick is asked for here, so the swatch and the fields are still expected to hold their
// starting white, "FF" three times.
TEST_F(Sampler, ControlsStandWhereTheLayoutPutsThem) {
    struct Row {
        const char* name;
        QWidget* control;
        QRect rect;
    };
    const Row rows[] = {
        {"MouseRA", w.MouseRA, {102, 123, 26, 20}}, {"CEF(0)", w.CEF[0], {131, 123, 30, 20}},
        {"CEF(1)", w.CEF[1], {163, 123, 30, 20}},   {"CEF(2)", w.CEF[2], {195, 123, 30, 20}},
        {"ST(10)", w.ST[10], {153, 147, 82, 12}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(WindowRect(w, r.control), r.rect) << r.name;

    EXPECT_EQ(w.MouseRA->fill(), RGB(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(w.MouseRA->topLeftColor(), RGB(0x77, 0x77, 0x77));
    EXPECT_EQ(w.MouseRA->bottomRightColor(), RGB(0xEE, 0xEE, 0xEE));
    EXPECT_EQ(w.ST[10]->text(), QStringLiteral("+ OptionKey"));
    // substitute gives back the name itself where no replacement font is registered, so the check
    // holds with or without a substitution for this family.
    EXPECT_EQ(w.ST[10]->font().family(), QFont::substitute(QStringLiteral("Osaka−等幅")));
    EXPECT_EQ(w.ST[10]->font().pixelSize(), 12);
    EXPECT_EQ(w.ST[10]->textColor(), RGB(0, 0, 0));
    for (QLineEdit* field : w.CEF) {
        EXPECT_EQ(field->text(), QStringLiteral("FF"));
        EXPECT_TRUE(field->isReadOnly());
        EXPECT_TRUE(field->hasFrame());
        EXPECT_EQ(field->alignment(), Qt::AlignCenter);
        EXPECT_TRUE(field->font().bold());
        EXPECT_EQ(field->font().pixelSize(), 12);
        EXPECT_EQ(field->font().family(), QFont::substitute(QStringLiteral("Osaka")));
        EXPECT_EQ(field->palette().color(QPalette::Text), QColor(0x00, 0xFF, 0xFF));
        EXPECT_EQ(field->palette().color(QPalette::Base), QColor(0x00, 0x00, 0x00));
    }
    EXPECT_EQ(w.TM2->mode(), 2);
    EXPECT_EQ(w.TM2->period(), 50);
}

// The tick is not called by hand: only the window's own timer, run by the event loop inside the
// wait, can bring the new colour in.
TEST_F(Sampler, TheTimerSamplesOnItsOwn) {
    f.screen.pixel = RGB(0x12, 0x34, 0x56);
    // The condition is tried again while events are processed, so the test goes on as soon as the
    // code appears and fails only when 1000 ms have passed without it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return fields() == QStringLiteral("123456"); }, 1000));
    EXPECT_EQ(w.MouseRA->fill(), RGB(0x12, 0x34, 0x56));
}

TEST_F(Sampler, ATickShowsTheColourUnderThePointer) {
    struct Row {
        const char* name;
        Color pixel;
        const char* shown;
    };
    const Row rows[] = {
        {"pure red", RGB(255, 0, 0), "FF0000"},
        {"small components keep a leading zero", RGB(10, 0, 255), "0A00FF"},
        {"black", RGB(0, 0, 0), "000000"},
        {"back to white", RGB(255, 255, 255), "FFFFFF"},
        {"every digit differs", RGB(0x1E, 0xA7, 0x3C), "1EA73C"},
    };
    // The rows share one window, so each one also shows that the colour before it is fully
    // replaced, as when black gives way to white.
    for (const Row& r : rows) {
        pointAt(r.pixel);
        EXPECT_EQ(fields(), QString::fromLatin1(r.shown)) << r.name;
        EXPECT_EQ(w.MouseRA->fill(), r.pixel) << r.name;
        EXPECT_EQ(w.SystemColor, r.pixel) << r.name;
    }
}

TEST_F(Sampler, WithoutAltNothingIsTaken) {
    // A named catalog pick comes first, so that a sample taken by mistake would show in the
    // colour, the name, the background, the mix swatch or the mark.
    QTest::mouseClick(w.CRA[39], Qt::LeftButton);
    const Color picked = w.selectColor;
    const QString name = w.EF[0]->text();
    const Color background = w.backColor();
    pointAt(RGB(0xAB, 0xCD, 0xEF));
    EXPECT_EQ(w.selectColor, picked);
    EXPECT_EQ(w.EF[0]->text(), name);
    EXPECT_EQ(w.backColor(), background);
    EXPECT_EQ(w.MixRA->fill(), picked);
    EXPECT_TRUE(IsMarked(w.CRA[39]));
}

// What the preview target shows: its name field, its code label and the colour it carries.
struct Target {
    const char* name;
    // The same number selects the target's radio button in RB, its name field in EF and its code
    // label in HSt.
    int index;
    // The window is passed in at each call instead of being captured, so one constant table can
    // serve the new window that every row creates.
    std::function<Color(const MW&)> colour;
};
const Target kTargets[] = {
    {"BackGround", 0, [](const MW& m) { return m.backColor(); }},
    {"Text", 1, [](const MW& m) { return m.SST[0]->textColor(); }},
    {"Line", 2, [](const MW& m) { return m.Ln[0]->color(); }},
};

// Alt goes down with the pointer over a colour: one it moved onto with Alt held, or the very
// colour picked before, over which it already rested. Either is taken: the name shows
// "??????" and the catalog mark is released.
TEST_F(Sampler, WithAltHeldTheColourIsTakenForTheChosenTarget) {
    constexpr Color kPicked = RGB(0xFF, 0xF5, 0xEE);  // CRA(12)
    constexpr Color kOther = RGB(0x0A, 0x7F, 0x3C);
    enum Approach { MovedOntoWithAltHeld, RestingThereWhenAltGoesDown };
    struct Row {
        const char* name;
        const Target& target;
        Color under;
        const char* code;
        Approach approach;
    };
    const Row rows[] = {
        {"another colour, background", kTargets[0], kOther, "0A7F3C", MovedOntoWithAltHeld},
        {"another colour, text", kTargets[1], kOther, "0A7F3C", MovedOntoWithAltHeld},
        {"another colour, line", kTargets[2], kOther, "0A7F3C", MovedOntoWithAltHeld},
        {"the colour picked, background", kTargets[0], kPicked, "FFF5EE",
         RestingThereWhenAltGoesDown},
        {"the colour picked, text", kTargets[1], kPicked, "FFF5EE", RestingThereWhenAltGoesDown},
        {"the colour picked, line", kTargets[2], kPicked, "FFF5EE", RestingThereWhenAltGoesDown},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        FakeWindow fresh;
        MW& win = fresh.window;
        const int t = r.target.index;
        // The target is chosen before the pick, so the named pick and the sample that must replace
        // it are both made with the same target checked.
        QTest::mouseClick(win.RB[t], Qt::LeftButton);
        QTest::mouseClick(win.CRA[12], Qt::LeftButton);  // a named pick before
        ASSERT_EQ(win.selectColor, kPicked);
        ASSERT_TRUE(IsMarked(win.CRA[12]));
        // This extra tick, still without Alt, makes the colour one that has been sampled already.
        // When Alt then goes down nothing on the screen has changed, so a tick that looked only
        // for a new pixel would miss it.
        if (r.approach == RestingThereWhenAltGoesDown)
            PointAt(fresh, r.under);
        fresh.keyboard.held.option = true;
        PointAt(fresh, r.under);
        EXPECT_EQ(win.selectColor, r.under);
        EXPECT_EQ(win.EF[t]->text(), QStringLiteral("??????"));
        // The label is compared with the sampler's fields and then with the written code: the
        // first shows that the two agree, the second that they are right.
        EXPECT_EQ(win.HSt[t]->text(), Fields(win));
        EXPECT_EQ(win.HSt[t]->text(), QString::fromLatin1(r.code));
        EXPECT_EQ(r.target.colour(win), r.under);
        EXPECT_EQ(win.RGBRA[0]->fill(), r.under);
        EXPECT_EQ(win.RGBRA[1]->fill(), r.under);
        EXPECT_EQ(win.MixRA->fill(), r.under);
        // Each of the three values carries one channel: 0A7F3C gives 10, 127 and 60.
        EXPECT_EQ(win.RGBS[0]->value(), Red(r.under));
        EXPECT_EQ(win.RGBS[1]->value(), Green(r.under));
        EXPECT_EQ(win.RGBS[2]->value(), Blue(r.under));
        EXPECT_FALSE(IsMarked(win.CRA[12])) << "the catalog mark is released";
        EXPECT_EQ(win.cIndex[0], 12) << "and not forgotten";
        fresh.keyboard.held.option = false;
        PointAt(fresh, RGB(1, 2, 3));
        EXPECT_EQ(win.selectColor, r.under) << "moving on after release keeps the selection";
    }
}

// Of the two colours seen with Alt held the later one stays selected. The third is sampled after
// the release, so it is shown as "708090" but not taken.
TEST_F(Sampler, ReleasingAltKeepsTheLastColourAndCopyGivesItsCode) {
    holdAlt(true);
    pointAt(RGB(0x10, 0x20, 0x30));
    pointAt(RGB(0x40, 0x50, 0x60));
    holdAlt(false);
    pointAt(RGB(0x70, 0x80, 0x90));
    EXPECT_EQ(w.selectColor, RGB(0x40, 0x50, 0x60));
    EXPECT_EQ(w.backColor(), RGB(0x40, 0x50, 0x60));
    EXPECT_EQ(fields(), QStringLiteral("708090"));
    // The fields and the selection differ at this point, so the clipboard tells which of them the
    // menu's copy uses: the selection, 405060.
    w.EditCopy->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("405060"));
}

TEST_F(Sampler, AltReleasesTheCatalogMarksOnlyAndKeepsTheirIndexes) {
    // A real click marks the memory slot, while the marks below are set directly so that several
    // families are marked at the same time.
    QTest::mouseClick(w.MRA[3], Qt::LeftButton);  // a memory colour recalled
    ASSERT_TRUE(IsMarked(w.MRA[3]));
    // Marks in every catalog family and on a workbench swatch, as earlier picks left them.
    SetMarked(w.CRA[39]);
    SetMarked(w.ERA[5]);
    SetMarked(w.JRA[7]);
    SetMarked(w.WRA[20]);
    // The first five entries name the swatches marked above: 39 in CRA, 5 in ERA, 7 in JRA, 20 in
    // WRA and 3 in MRA. The comparison at the end shows that the indexes outlast the marks.
    w.cIndex = {39, 5, 7, 20, 3, 0};
    SetMarked(w.RGBRA[1]);
    // The edge of an unmarked neighbour is read before the tick and compared with itself later, so
    // the test need not know which colour it has.
    const Color untouchedEdge = w.CRA[40]->bottomRightColor();

    holdAlt(true);
    pointAt(RGB(0x33, 0x66, 0x99));

    for (Swatch* s : {w.CRA[39], w.ERA[5], w.JRA[7], w.WRA[20]}) {
        EXPECT_FALSE(IsMarked(s));
        // A light edge at the top left and a dark one at the bottom right is how a swatch looks
        // once its mark is gone.
        EXPECT_EQ(s->topLeftColor(), RGB(0xEE, 0xEE, 0xEE));
        EXPECT_EQ(s->bottomRightColor(), RGB(0x88, 0x88, 0x88));
    }
    EXPECT_TRUE(IsMarked(w.MRA[3])) << "the memory slot keeps its mark";
    EXPECT_TRUE(IsMarked(w.RGBRA[1])) << "the workbench swatch keeps its mark";
    EXPECT_EQ(w.CRA[40]->bottomRightColor(), untouchedEdge) << "only marked swatches change";
    EXPECT_EQ(w.cIndex, (std::array<int, 6>{39, 5, 7, 20, 3, 0}));
}

// Between the two ticks neither the pixel nor Alt changes; only the click alters the selection.
// The second tick must therefore notice that the selection has moved away from the colour under
// the pointer.
TEST_F(Sampler, APickMadeWhileAltIsHeldIsTakenOverAtTheNextTick) {
    holdAlt(true);
    pointAt(RGB(0x33, 0x66, 0x99));
    QTest::mouseClick(w.CRA[39], Qt::LeftButton);
    ASSERT_TRUE(IsMarked(w.CRA[39]));
    pointAt(RGB(0x33, 0x66, 0x99));
    EXPECT_EQ(w.selectColor, RGB(0x33, 0x66, 0x99));
    EXPECT_EQ(w.EF[0]->text(), QStringLiteral("??????"));
    EXPECT_FALSE(IsMarked(w.CRA[39]));
}

// The first tick shows the colour without taking it, so at the second tick the key is the only
// thing that is new.
TEST_F(Sampler, PressingAltOverAnUnchangedColourTakesIt) {
    pointAt(RGB(0x33, 0x66, 0x99));
    holdAlt(true);
    pointAt(RGB(0x33, 0x66, 0x99));
    EXPECT_EQ(w.selectColor, RGB(0x33, 0x66, 0x99));
    EXPECT_EQ(w.EF[0]->text(), QStringLiteral("??????"));
}

// Counts the paints of the controls a tick may write.
class PaintCounter : public QObject {
public:
    // Qt drops an event filter when the filtering object is destroyed, so a counter that lives for
    // one measurement leaves nothing installed on the widgets.
    explicit PaintCounter(const MW& w) {
        QList<QWidget*> watched{w.MouseRA, w.MixRA, w.content};
        // One loop can serve CEF and EF because their addresses have the same type, which a braced
        // list under auto requires; HSt and RGBRA are added separately.
        for (auto* list : {&w.CEF, &w.EF})
            watched.append(QList<QWidget*>(list->begin(), list->end()));
        watched.append(QList<QWidget*>(w.HSt.begin(), w.HSt.end()));
        watched.append(QList<QWidget*>(w.RGBRA.begin(), w.RGBRA.end()));
        for (QWidget* c : watched)
            c->installEventFilter(this);
    }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        // The comparison counts as 1 for a paint event and 0 for any other.
        paints += e->type() == QEvent::Paint;
        // False lets the event go on to the widget, so counting does not hold back the painting.
        return false;
    }
};

// With the window on the screen and its timers stopped, the paints counted after a tick can be put
// down to that tick.
class QuietSampler : public Sampler {
protected:
    void SetUp() override {
        for (ModeTimer* t : {w.TM0, w.TM1, w.TM2})
            t->setMode(0);  // the test ticks by itself, and nothing else moves
        w.show();
        // A hidden widget gets no paint events, so without this wait the checks for zero paints
        // would pass without proving anything.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        // The first paints of the new window are let through here, before a counter exists to
        // count them.
        QTest::qWait(50);
    }
    // Paints that follow a tick.
    int paintsAfter(Color c, QPoint where) {
        PaintCounter counter(w);
        pointAt(c, where);
        // A repaint asked for with update() is delivered by the event loop, so the count must not
        // be read until the loop has run.
        QTest::qWait(30);
        return counter.paints;
    }
};

// The calls build on one another: what counts as new depends on the colour, place and key left by
// the call before, so their order cannot be changed freely.
TEST_F(QuietSampler, ATickWithNothingNewWritesNothing) {
    EXPECT_GT(paintsAfter(RGB(1, 2, 3), {10, 10}), 0) << "a new colour is shown";
    EXPECT_EQ(paintsAfter(RGB(1, 2, 3), {10, 10}), 0) << "the pointer at rest";
    EXPECT_EQ(paintsAfter(RGB(1, 2, 3), {11, 10}), 0) << "moving over one colour";
    holdAlt(true);
    EXPECT_GT(paintsAfter(RGB(1, 2, 3), {11, 10}), 0) << "Alt pressed takes the colour";
    EXPECT_EQ(paintsAfter(RGB(1, 2, 3), {11, 10}), 0) << "Alt held at rest";
    EXPECT_GT(paintsAfter(RGB(4, 5, 6), {12, 10}), 0) << "Alt held over a new colour";
    holdAlt(false);
    EXPECT_EQ(paintsAfter(RGB(4, 5, 6), {12, 10}), 0) << "Alt released at rest";
}

TEST_F(Sampler, ADesktopThatCannotBeReadShowsNothingNewAndTheRestWorks) {
    // The pixel is set and Alt is held, yet the starting white must stay: an unreadable screen is
    // neither shown as a colour nor taken as one.
    f.screen.readable = false;
    holdAlt(true);
    pointAt(RGB(0x12, 0x34, 0x56));
    EXPECT_EQ(fields(), QStringLiteral("FFFFFF"));
    EXPECT_EQ(w.MouseRA->fill(), RGB(255, 255, 255));
    holdAlt(false);
    // An ordinary catalog pick must still work after the failed reading; CRA[39] is 2F4F4F.
    QTest::mouseClick(w.CRA[39], Qt::LeftButton);
    EXPECT_EQ(w.selectColor, RGB(0x2F, 0x4F, 0x4F));
}

TEST_F(Sampler, AClickOnTheSwatchDoesNothing) {
    pointAt(RGB(0x12, 0x34, 0x56));
    // The second target is checked on purpose: a press that fell through the swatch to the window
    // background would show as this button losing its check.
    QTest::mouseClick(w.RB[1], Qt::LeftButton);
    const Color selected = w.selectColor;
    const std::array<int, 6> marked = w.cIndex;
    QTest::mouseClick(w.MouseRA, Qt::LeftButton);
    EXPECT_TRUE(w.RB[1]->isChecked()) << "the press did not reach the window background";
    EXPECT_EQ(w.selectColor, selected);
    EXPECT_EQ(w.MouseRA->fill(), RGB(0x12, 0x34, 0x56));
    EXPECT_EQ(w.cIndex, marked);
}

TEST_F(Sampler, AFieldCanBeSelectedAndCopied) {
    pointAt(RGB(0x0A, 0x7F, 0x3C));
    w.show();
    QApplication::setActiveWindow(&w);
    // The middle field holds 7F out of 0A7F3C, so the clipboard tells a copy made by the field
    // from the menu's copy, which gives a whole code.
    QTest::mouseClick(w.CEF[1], Qt::LeftButton);
    QTest::keyClick(w.CEF[1], Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(w.CEF[1], Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("7F"));
}

// A lone Alt press and release, as holding Alt to take a colour gives, must not leave the
// menu bar holding the keys: Ctrl+C still copies the code. Styles differ in whether the menu
// bar reacts to Alt at all.
TEST(SamplerMenuBar, AltAloneLeavesCopyWorkingInEveryStyle) {
    for (const char* styleName : {"Fusion", "Windows"}) {
        // The style is set before the window is built, so the menu bar is created under it. The
        // application takes ownership of the style object.
        QApplication::setStyle(QStyleFactory::create(QString::fromLatin1(styleName)));
        FakeWindow f;
        MW& w = f.window;
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w)) << styleName;
        QTest::mouseClick(w.CRA[39], Qt::LeftButton);
        // Both rounds expect the same code, so without this the second could pass on the text that
        // the first had left in the clipboard.
        QGuiApplication::clipboard()->clear();
        // The focus widget is looked up again for every key, so if Alt moved the focus to the menu
        // bar, the keys after it would go there too, as they would for a user.
        QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("2F4F4F")) << styleName;
        EXPECT_FALSE(w.menuBar()->hasFocus()) << styleName;
    }
}

}  // namespace
}  // namespace tintbook
