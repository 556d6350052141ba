// The workbench page in the real window: the linked sliders, typing into the RGB fields, the
// colour-space picture, the workbench swatches and the two-colour comparison.
#include <functional>

#include <QClipboard>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/fakes.h"
#include "workbench/marker_points.h"

namespace tintbook {
namespace {

using testing::FakeWindow;

// Where a slider's thumb stands, in the slider's own coordinates.
QPoint ThumbCentre(const QSlider* s) {
    // The thumb's length comes from the style the slider is drawn with, so a press lands on the
    // thumb whatever that style is. A press in the groove beside it would move the value instead
    // of only taking hold.
    const int thumb = s->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, s);
    const bool horizontal = s->orientation() == Qt::Horizontal;
    // The thumb's near edge can travel only the slider's length less the thumb itself. Half a
    // thumb is added afterwards to get from that edge to its centre.
    const int span = (horizontal ? s->width() : s->height()) - thumb;
    // Qt puts the minimum of an upright slider at the bottom, which counts as upside down when
    // measuring from the top. The grey slider has inverted appearance set, so its minimum is at
    // the top and the flag is false.
    const bool upsideDown = horizontal ? s->invertedAppearance() : !s->invertedAppearance();
    const int along =
        QStyle::sliderPositionFromValue(s->minimum(), s->maximum(), s->value(), span, upsideDown) +
        thumb / 2;
    return horizontal ? QPoint(along, s->height() / 2) : QPoint(s->width() / 2, along);
}

class Workbench : public ::testing::Test {
protected:
    // Must stay declared before w, which is bound to this object's window during construction.
    FakeWindow f;
    MW& w = f.window;

    void SetUp() override {
        w.show();
        w.PP->setCurrentPage(3);
    }

    // The user takes hold of the slider's thumb and drags it to a value: the press runs the
    // press handler, the drag sets the value as the slider's tracking does.
    void drag(Slider* s, int value) {
        // The press has to come before the value. It sets SLChenged, and a slider whose model is
        // not the active one only refreshes its own fields. If the slider already stands at the
        // value, setValue signals nothing and the call amounts to taking hold.
        QTest::mousePress(s, Qt::LeftButton, {}, ThumbCentre(s));
        s->setValue(value);
        // The thumb has moved by now, so its centre is worked out again for the release.
        QTest::mouseRelease(s, Qt::LeftButton, {}, ThumbCentre(s));
    }

    // Replaces a field's text by typing, as a user who selected it all would.
    void type(QLineEdit* field, const QString& text) {
        // Each key that edits the text runs RGBEF_TextChange, so the slider passes through values
        // in between: typing 99 also sets 9 on the way. Only the state after the last key is
        // meaningful to a test.
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }

    std::array<int, 3> values(const std::array<Slider*, 3>& sliders) {
        return {sliders[0]->value(), sliders[1]->value(), sliders[2]->value()};
    }
    // a, b, L in slider order.
    std::array<int, 3> lab() { return values(w.LABS); }
    // Reads the picture's backing image directly, so a check does not depend on the page having
    // been painted on screen.
    QColor picture(int x, int y) { return w.BackPict.image.pixelColor(x, y); }
    // QRect's bottom and right are the last row and column inside it, so the inclusive loops cover
    // exactly the rectangle. The caller keeps the area within the 350 by 300 image.
    bool pictureHas(const QColor& c, const QRect& area) {
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (picture(x, y) == c)
                    return true;
        return false;
    }
};

// The state of every model after a move, for a table of moves.
struct Expected {
    // Every triple is in slider order and slider units, not in the units of the fields: hue 14 is
    // what the hue field shows as 20 degrees.
    Color color;
    std::array<int, 3> rgb;
    std::array<int, 3> cmy;
    std::array<int, 3> hsv;
    int grey;
    std::array<int, 3> lab;  // a, b, L
    MarkerPoint marker;      // where the last redraw put the star, by the formula of its path
};

// Checks the state that is left once all nested value-changed handlers have returned. For grey and
// L*a*b* that can differ from the value the slider was given.
TEST_F(Workbench, EveryModelFollowsTheSliderTheUserMoves) {
    struct Row {
        const char* name;
        Color start;
        // Pointers to members, because each row runs in a window of its own that does not exist
        // yet when the table is built. Exactly one of single and group is set; index counts only
        // with group.
        Slider* MW::*single;                // the slider moved, or
        std::array<Slider*, 3> MW::*group;  // a member of a group
        int index;
        int value;
        Expected expected;
    };
    // Grey and L*a*b* share one active number, so each runs the other's whole branch while
    // following. From RGB(200, 100, 50), grey 60 would mean level 195, but following sets a to 0
    // first, while L is still 75. That nested handler leads with the old L, and all settles at
    // level 75, grey 180. In the last row a keeps its 128 because grey is already 0: setting it to
    // 0 again signals nothing, so no nested run clears a.
    const Row rows[] = {
        {"red to 200 with RGB active",
         RGB(0, 100, 50),
         nullptr,
         &MW::RGBS,
         0,
         200,
         {RGB(200, 100, 50),
          {200, 100, 50},
          {55, 155, 205},
          {14, 191, 200},
          55,
          {50, 75, 75},
          {234, 136}}},
        {"cyan to 55 gives the red back",
         RGB(0, 100, 50),
         nullptr,
         &MW::CMYS,
         0,
         55,
         {RGB(200, 100, 50),
          {200, 100, 50},
          {55, 155, 205},
          {14, 191, 200},
          55,
          {50, 75, 75},
          {233, 136}}},
        {"value to 128 on pure red",
         RGB(255, 0, 0),
         nullptr,
         &MW::HSVS,
         2,
         128,
         {RGB(128, 0, 0),
          {128, 0, 0},
          {127, 255, 255},
          {0, 255, 128},
          127,
          {64, 64, 0},
          {198, 205}}},
        {"saturation to 0 on pure red: white by the HSV path",
         RGB(255, 0, 0),
         nullptr,
         &MW::HSVS,
         1,
         0,
         {RGB(255, 255, 255), {255, 255, 255}, {0, 0, 0}, {0, 0, 255}, 0, {0, 0, 255}, {198, 54}}},
        {"grey slider to 100 from a grey",
         RGB(80, 80, 80),
         &MW::BKSL,
         nullptr,
         0,
         100,
         {RGB(155, 155, 155),
          {155, 155, 155},
          {100, 100, 100},
          {0, 0, 155},
          100,
          {0, 0, 155},
          {157, 112}}},
        {"a step of L ends with a = b = 0",
         RGB(200, 100, 50),
         nullptr,
         &MW::LABS,
         2,
         76,
         {RGB(76, 76, 76), {76, 76, 76}, {179, 179, 179}, {0, 0, 76}, 179, {0, 0, 76}, {126, 159}}},
        {"first step of a from another model ends at the grey of L",
         RGB(200, 100, 50),
         nullptr,
         &MW::LABS,
         0,
         51,
         {RGB(75, 75, 75), {75, 75, 75}, {180, 180, 180}, {0, 0, 75}, 180, {0, 0, 75}, {125, 159}}},
        {"first grey step with a and b set ends at the grey of the previous L",
         RGB(200, 100, 50),
         &MW::BKSL,
         nullptr,
         0,
         60,
         {RGB(75, 75, 75), {75, 75, 75}, {180, 180, 180}, {0, 0, 75}, 180, {0, 0, 75}, {125, 159}}},
        {"sums beyond 255 are clamped",
         RGB(255, 255, 255),
         nullptr,
         &MW::LABS,
         0,
         128,
         {RGB(255, 127, 255),
          {255, 127, 255},
          {0, 128, 0},
          {213, 128, 255},
          0,
          {128, 0, 255},
          {222, 79}}},
    };
    // The outcome depends on where the sliders stood before the move, so a window left over from
    // the previous row would change the expected numbers.
    for (const Row& r : rows) {
        FakeWindow fresh;
        MW& win = fresh.window;
        win.show();
        // Runs with RGB active, which brings the other models to the start colour. The press below
        // then hands the lead to the row's own model.
        win.ChangeColorCV(r.start);
        Slider* s = r.single ? win.*r.single : (win.*r.group)[std::size_t(r.index)];
        QTest::mousePress(s, Qt::LeftButton, {}, ThumbCentre(s));
        s->setValue(r.value);
        QTest::mouseRelease(s, Qt::LeftButton, {}, ThumbCentre(s));
        const Expected& e = r.expected;
        EXPECT_EQ(CodeText(win.selectColor), CodeText(e.color)) << r.name;
        EXPECT_EQ(values(win.RGBS), e.rgb) << r.name;
        EXPECT_EQ(values(win.CMYS), e.cmy) << r.name;
        EXPECT_EQ(values(win.HSVS), e.hsv) << r.name;
        EXPECT_EQ(win.BKSL->value(), e.grey) << r.name;
        EXPECT_EQ(values(win.LABS), e.lab) << r.name;
        EXPECT_EQ(win.RGBRA[1]->fill(), win.selectColor) << r.name << ": the picture's colour";
        // The first two rows reach the same colour, yet the star stands at x 234 for RGB and 233
        // for CMY, since each path has its own formula. The check therefore also tells which model
        // drew last.
        EXPECT_EQ((MarkerPoint{win.MPointX, win.MPointY}), e.marker) << r.name << ": the star";
    }
}

// The sliders stand at RGB(200, 100, 50). Cyan 55 of 255 is 21.6% and is cut to 21, while
// saturation 191 is 74.9% and is rounded to 75. The grey slider is at 55, and its fields show the
// level 255 - 55 = 200.
TEST_F(Workbench, FieldsShowTheirModelsInTheirOwnForms) {
    w.ChangeColorCV(RGB(0, 100, 50));
    drag(w.RGBS[0], 200);
    struct Row {
        const char* name;
        QLineEdit* field;
        const char* text;
    };
    const Row rows[] = {
        {"red decimal", w.RGBEF[0], "200"},
        {"red hex", w.RGBEF[3], "C8"},
        {"cyan", w.CMYEF[0], "55"},
        {"cyan percent, truncated", w.CMYEF[3], "21%"},
        {"yellow", w.CMYEF[2], "205"},
        {"hue in degrees", w.HSVEF[0], "20 °"},
        {"saturation", w.HSVEF[1], "75%"},
        {"value", w.HSVEF[2], "78%"},
        {"grey level", w.BLEF[0], "200"},
        {"grey level hex", w.BLEF[1], "C8"},
        {"grey percent", w.BLEF[2], "78%"},
        {"a shown one less", w.LABEF[0], "49"},
        {"b shown one less", w.LABEF[1], "74"},
        {"L shown one less", w.LABEF[2], "74"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.field->text(), QString::fromUtf8(r.text)) << r.name;
}

// The same fraction comes out differently by model: 254 of 255 is 99.6%, cut to 99% for cyan but
// rounded to 100% for value. For a and b, 1 and 128 are shown one less, while -127 is shown as it
// is.
TEST_F(Workbench, DisplayScalesAtTheirEnds) {
    struct Row {
        const char* name;
        Slider* slider;
        int value;
        QLineEdit* field;
        const char* text;
    };
    // Whichever model is active: the fields of a slider always follow it.
    const Row rows[] = {
        {"cyan 10", w.CMYS[0], 10, w.CMYEF[3], "3%"},
        {"cyan 128", w.CMYS[0], 128, w.CMYEF[3], "50%"},
        {"cyan 254 truncates", w.CMYS[0], 254, w.CMYEF[3], "99%"},
        {"cyan 255", w.CMYS[0], 255, w.CMYEF[3], "100%"},
        {"hue 255", w.HSVS[0], 255, w.HSVEF[0], "359 °"},
        {"saturation 128", w.HSVS[1], 128, w.HSVEF[1], "50%"},
        {"value 254 rounds", w.HSVS[2], 254, w.HSVEF[2], "100%"},
        {"a at slider 1 shows 0", w.LABS[0], 1, w.LABEF[0], "0"},
        {"a at its bottom", w.LABS[0], -127, w.LABEF[0], "-127"},
        {"b at its top", w.LABS[1], 128, w.LABEF[1], "127"},
    };
    for (const Row& r : rows) {
        // No press is needed here, because SliderMoved refreshes the fields before it looks at the
        // active model.
        r.slider->setValue(r.value);
        EXPECT_EQ(r.field->text(), QString::fromUtf8(r.text)) << r.name;
    }
}

// The words are compared letter for letter with those the panel speaks, so their spelling here has
// to match the slider table. Grey and the three L*a*b* sliders all give model 3.
TEST_F(Workbench, APressSpeaksTheSlidersWordAndMakesItsModelActive) {
    struct Row {
        Slider* slider;
        const char* word;
        int model;
    };
    const Row rows[] = {
        {w.RGBS[0], "Red", 0},       {w.RGBS[1], "Green", 0},      {w.RGBS[2], "Blue", 0},
        {w.CMYS[0], "Cian", 1},      {w.CMYS[1], "Magenta", 1},    {w.CMYS[2], "Yellow", 1},
        {w.HSVS[0], "Hue", 2},       {w.HSVS[1], "Satulation", 2}, {w.HSVS[2], "Value", 2},
        {w.BKSL, "BlackWhite", 3},   {w.LABS[0], "GreenRed", 3},   {w.LABS[1], "BlueYellow", 3},
        {w.LABS[2], "Luminance", 3},
    };
    for (const Row& r : rows) {
        // Leaves only this row's press in the record, so the comparison also fails if a press
        // speaks twice.
        f.speech.spoken.clear();
        QTest::mousePress(r.slider, Qt::LeftButton, {}, ThumbCentre(r.slider));
        QTest::mouseRelease(r.slider, Qt::LeftButton, {}, ThumbCentre(r.slider));
        EXPECT_EQ(f.speech.texts(), std::vector<std::string>{r.word}) << r.word;
        EXPECT_EQ(w.SLChenged, r.model) << r.word;
    }
}

// Goes through a real mouse move instead of setValue, so it covers the slider's own tracking
// between the press and the value-changed handler.
TEST_F(Workbench, AMouseDragOfTheThumbMovesTheColour) {
    w.ChangeColorCV(RGB(0, 0, 0));
    Slider* green = w.RGBS[1];
    const QPoint from = ThumbCentre(green);
    QTest::mousePress(green, Qt::LeftButton, {}, from);
    // Built by hand so that the event carries the left button as held down. The button that caused
    // the event is NoButton, because a move neither presses nor releases one.
    QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(120, 0)),
                     QPointF(green->mapToGlobal(from + QPoint(120, 0))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(green, &move);
    QTest::mouseRelease(green, Qt::LeftButton, {}, from + QPoint(120, 0));
    // Only a lower bound, since the value reached by 120 pixels depends on the slider's width and
    // the style's thumb. The checks below use the value actually reached.
    EXPECT_GT(green->value(), 100);
    EXPECT_EQ(w.selectColor, RGB(0, green->value(), 0));
    EXPECT_EQ(w.CMYS[1]->value(), 255 - green->value());
}

TEST_F(Workbench, ArrowAndPageKeysMoveAFocusedSliderAndItsModelTakesOver) {
    w.ChangeColorCV(RGB(200, 100, 50));
    // Red already stands at 200, so this moves nothing. It makes RGB the active model and speaks
    // the one word expected at the end.
    drag(w.RGBS[0], 200);  // RGB active
    Slider* magenta = w.CMYS[1];
    magenta->setFocus();
    // Magenta starts at 255 - 100 = 155. The keyboard hold has to make CMY active before the value
    // changes, otherwise the step to 156 would refresh the magenta fields and leave the colour
    // behind.
    QTest::keyClick(magenta, Qt::Key_Right);
    EXPECT_EQ(w.SLChenged, 1);
    EXPECT_EQ(magenta->value(), 156);
    EXPECT_EQ(w.selectColor, RGB(200, 99, 50)) << "the colour follows a key as it follows a drag";
    QTest::keyClick(magenta, Qt::Key_PageUp);
    // One page step is 5: magenta goes from 156 to 161, and green follows to 255 - 161 = 94.
    EXPECT_EQ(magenta->value(), 161);
    EXPECT_EQ(w.RGBS[1]->value(), 94);
    EXPECT_TRUE(f.speech.texts() == std::vector<std::string>{"Red"}) << "keys say nothing";
}

// Ctrl+C on the page as a user presses it: a field with a selection, read-only or not, copies
// the selection; a field without one, or a slider, copies the code of the selected colour.
TEST_F(Workbench, CtrlCCopiesASelectedValueOrElseTheColour) {
    // ClickedIntoField leaves just a cursor in the field, and SelectedAllOfField adds Ctrl+A after
    // the click.
    enum Focus { OnSlider, ClickedIntoField, SelectedAllOfField };
    struct Row {
        const char* name;
        Focus focus;
        // A function, not a pointer, because the target is looked up in the window made for the
        // row.
        std::function<QWidget*(MW&)> target;
    };
    const Row rows[] = {
        {"a slider", OnSlider, [](MW& m) { return m.HSVS[1]; }},
        {"the grey slider", OnSlider, [](MW& m) { return m.BKSL; }},
        {"typed red field, nothing selected", ClickedIntoField, [](MW& m) { return m.RGBEF[0]; }},
        {"typed hex field, all selected", SelectedAllOfField, [](MW& m) { return m.RGBEF[3]; }},
        {"read-only hue field, nothing selected", ClickedIntoField,
         [](MW& m) { return m.HSVEF[0]; }},
        {"read-only cyan percent, all selected", SelectedAllOfField,
         [](MW& m) { return m.CMYEF[3]; }},
        {"read-only L field, all selected", SelectedAllOfField, [](MW& m) { return m.LABEF[2]; }},
    };
    for (const Row& r : rows) {
        FakeWindow fresh;
        MW& win = fresh.window;
        win.show();
        win.PP->setCurrentPage(3);
        QApplication::setActiveWindow(&win);
        // Keyboard focus belongs to the active window. Without this wait the focus check further
        // down could fail for reasons that have nothing to do with copying.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&win)) << r.name;
        win.ChangeColorCV(RGB(0x12, 0x34, 0x56));
        // ChangeColorCV reaches selectColor only through sliders that change value. Setting it
        // here fixes the code to be copied wherever the sliders began.
        win.selectColor = RGB(0x12, 0x34, 0x56);
        // A known text that no row expects, so a Ctrl+C that copies nothing is noticed.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QWidget* target = r.target(win);
        QString expected = QStringLiteral("123456");
        if (r.focus == OnSlider) {
            target->setFocus();
        } else {
            auto* field = static_cast<QLineEdit*>(target);
            QTest::mouseClick(field, Qt::LeftButton);
            if (r.focus == SelectedAllOfField) {
                QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
                // Taken from the field itself, as each has its own form. It must not be empty, or
                // there would be no selection to copy.
                expected = field->text();
                ASSERT_FALSE(expected.isEmpty()) << r.name;
            }
        }
        ASSERT_EQ(QApplication::focusWidget(), target) << r.name;
        QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), expected) << r.name;
        EXPECT_EQ(win.selectColor, RGB(0x12, 0x34, 0x56)) << r.name << ": copying changes nothing";
    }
}

// Level 200 puts the slider at 55, near its minimum at the top. Its controls are inverted as well,
// so Down raises it to 56, level 199. Starting from a grey keeps a and b at 0, so the nested
// L*a*b* handlers agree with the step.
TEST_F(Workbench, TheGreySliderRunsFromWhiteAtTheTopToBlackAtTheBottom) {
    w.ChangeColorCV(RGB(200, 200, 200));
    Slider* grey = w.BKSL;
    EXPECT_LT(ThumbCentre(grey).y(), grey->height() / 2) << "light greys sit high";
    grey->setFocus();
    QTest::keyClick(grey, Qt::Key_Down);
    EXPECT_EQ(grey->value(), 56);
    EXPECT_EQ(w.selectColor, RGB(199, 199, 199)) << "down is darker";
}

TEST_F(Workbench, TypedComponentsAreReadClampedAndShownAsTheSliderValue) {
    // Pasting hands over the whole text in one edit. Typing runs RGBEF_TextChange after each key,
    // and that may rewrite the field before the next character arrives.
    enum How { Typed, Pasted };
    struct Row {
        const char* name;
        How how;
        // Fields 0 to 2 are decimal red, green and blue, and 3 to 5 the same components in hex, so
        // field % 3 is the slider.
        int field;
        const char* text;
        int slider;
        const char* shown;  // after Return
    };
    const Row rows[] = {
        {"decimal", Typed, 0, "200", 200, "200"},
        {"decimal over 255", Typed, 0, "300", 255, "255"},
        {"lower-case hex", Typed, 3, "ff", 255, "FF"},
        {"fraction truncated", Typed, 2, "12.7", 12, "12"},
        {"letters", Typed, 0, "abc", 0, "0"},
        {"negative decimal", Pasted, 1, "-5", 0, "0"},
        {"a lone minus sign", Pasted, 1, "-", 0, "0"},
        {"leading space reads as nothing", Pasted, 0, " 12", 0, "0"},
        {"hex with a leading #", Pasted, 4, "#2f", 0, "00"},
        {"hex of three digits", Pasted, 5, "1FF", 255, "FF"},
        {"hex of nine digits", Pasted, 3, "123456789", 255, "FF"},
        {"hex then letters", Pasted, 4, "1G", 1, "01"},
        {"a 400-digit number", Pasted, 0, nullptr, 255, "255"},
    };
    // Used for the row whose text is null. 400 nines are far beyond any built-in integer type, and
    // the value still has to end at 255.
    const std::string longNumber(400, '9');
    for (const Row& r : rows) {
        FakeWindow fresh;
        MW& win = fresh.window;
        win.show();
        win.activateWindow();
        // No row expects its slider at the value set here, so a slider that never moved cannot
        // pass.
        win.ChangeColorCV(RGB(1, 2, 3));
        QLineEdit* field = win.RGBEF[std::size_t(r.field)];
        const QString text = QString::fromStdString(r.text ? r.text : longNumber);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        if (r.how == Typed) {
            QTest::keyClick(field, Qt::Key_Backspace);
            QTest::keyClicks(field, text);
        } else {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        }
        // Checked before Return, because the edit alone must already have moved the slider.
        EXPECT_EQ(win.RGBS[std::size_t(r.field % 3)]->value(), r.slider) << r.name;
        EXPECT_EQ(field->cursorPosition(), field->text().size()) << r.name;
        // Return ends the editing, and the field is then rewritten from the slider: "12.7" has set
        // 12 and now reads "12".
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(field->text(), QString::fromUtf8(r.shown)) << r.name;
        // The two fields of one component are three apart. The one not typed into is rewritten by
        // the slider's handler.
        const int other = r.field < 3 ? r.field + 3 : r.field - 3;
        const QString otherForm =
            QString::fromStdString(r.field < 3 ? HexByte(r.slider) : DecimalText(r.slider));
        EXPECT_EQ(win.RGBEF[std::size_t(other)]->text(), otherForm) << r.name;
    }
}

TEST_F(Workbench, TypingMovesTheColourOnlyWhileRgbIsActive) {
    w.ChangeColorCV(RGB(10, 20, 30));
    type(w.RGBEF[0], QStringLiteral("99"));
    EXPECT_EQ(w.selectColor, RGB(99, 20, 30));
    // Cyan follows the typed red: 255 - 99 = 156.
    EXPECT_EQ(w.CMYS[0]->value(), 156);

    drag(w.CMYS[2], 200);  // CMY active: blue is now 55
    const Color before = w.selectColor;
    // The green slider and both its fields take 250, but with CMY active the handler stops there.
    // Magenta therefore stays at 255 - 20 = 235.
    type(w.RGBEF[1], QStringLiteral("250"));
    EXPECT_EQ(w.RGBS[1]->value(), 250);
    EXPECT_EQ(w.RGBEF[4]->text(), QStringLiteral("FA"));
    EXPECT_EQ(w.selectColor, before) << "another model is active";
    EXPECT_EQ(w.CMYS[1]->value(), 235);
    EXPECT_EQ(w.SLChenged, 1) << "typing does not change the active model";
}

TEST_F(Workbench, APickBringsItsColourToTheWorkbench) {
    w.RB[1]->setChecked(true);
    w.CRA_MouseDown(39, 0, 0);  // Dark Slate Gray
    EXPECT_EQ(values(w.RGBS), (std::array<int, 3>{0x2F, 0x4F, 0x4F}));
    EXPECT_EQ(w.RGBEF[3]->text(), QStringLiteral("2F"));
    EXPECT_EQ(w.RGBRA[0]->fill(), RGB(0x2F, 0x4F, 0x4F));
    EXPECT_EQ(w.RGBRA[1]->fill(), RGB(0x2F, 0x4F, 0x4F));
    EXPECT_EQ(w.SLChenged, 0);
    // A point away from the axes and the star, where the picture shows its plain fill.
    EXPECT_EQ(picture(300, 280), QColor(0x2F, 0x4F, 0x4F)) << "the picture fills with the colour";
    EXPECT_EQ((MarkerPoint{w.MPointX, w.MPointY}), RgbMarkerPoint(0x2F, 0x4F, 0x4F));
}

// Looks at the image of a window that has had no colour brought to it. The star already stands at
// {96, 205}, the RGB path's point for black.
TEST_F(Workbench, ThePictureBeforeAnyColourIsBlackWithItsAxes) {
    FakeWindow fresh;
    const QImage& p = fresh.window.BackPict.image;
    EXPECT_EQ(p.size(), QSize(350, 300));
    struct Row {
        const char* name;
        QPoint at;
        QColor color;
    };
    const Row rows[] = {
        {"the current colour", {320, 280}, QColor(0, 0, 0)},
        {"red axis", {250, 200}, QColor(255, 0, 0)},
        {"green axis", {100, 100}, QColor(0, 255, 0)},
        {"blue axis", {40, 230}, QColor(0, 0, 150)},
        {"grey diagonal", {150, 125}, QColor(200, 200, 200)},
        {"yellow axis", {250, 25}, QColor(255, 255, 0)},
        {"magenta axis over the red one", {200, 200}, QColor(255, 0, 255)},
        {"cyan axis", {50, 50}, QColor(0, 255, 255)},
        {"white corner", {202, 50}, QColor(240, 240, 240)},
    };
    for (const Row& r : rows)
        EXPECT_EQ(p.pixelColor(r.at), r.color) << r.name;
    EXPECT_EQ((MarkerPoint{fresh.window.MPointX, fresh.window.MPointY}), (MarkerPoint{96, 205}));
}

// Swatch 0 keeps the colour brought last and swatch 1 follows the sliders. The two names differ
// only by the space at the end of "RGBColor ", so the shown text tells which swatch was used.
TEST_F(Workbench, WorkbenchSwatchesPickTheirColourUnderTheirOwnNames) {
    struct Row {
        const char* name;
        int swatch;
        int target;
        const char* shown;
    };
    const Row rows[] = {
        {"the sliders' colour, background", 1, 0, "RGBColor "},
        {"the sliders' colour, text", 1, 1, "RGBColor "},
        {"the colour brought last, line", 0, 2, "RGBColor"},
    };
    for (const Row& r : rows) {
        FakeWindow fresh;
        MW& win = fresh.window;
        win.show();
        win.CRA_MouseDown(39, 0, 0);  // both swatches 2F4F4F
        win.PP->setCurrentPage(3);
        QTest::mousePress(win.RGBS[0], Qt::LeftButton, {}, ThumbCentre(win.RGBS[0]));
        // Moves swatch 1 to C84F4F while swatch 0 stays at 2F4F4F. With equal colours the test
        // could not tell which one was picked.
        win.RGBS[0]->setValue(200);  // the sliders' colour C84F4F
        win.RB[std::size_t(r.target)]->setChecked(true);
        fresh.speech.spoken.clear();
        Swatch* s = win.RGBRA[std::size_t(r.swatch)];
        // Read before the click, because a pick also fills swatch 0 and may change what is
        // compared.
        const Color expected = s->fill();
        QTest::mouseClick(s, Qt::LeftButton);
        EXPECT_EQ(win.selectColor, expected) << r.name;
        EXPECT_EQ(win.EF[std::size_t(r.target)]->text(), QString::fromUtf8(r.shown)) << r.name;
        EXPECT_EQ(win.HSt[std::size_t(r.target)]->text(),
                  QString::fromStdString(CodeText(expected)))
            << r.name;
        EXPECT_EQ(win.MixRA->fill(), expected) << r.name;
        EXPECT_EQ(win.RGBRA[0]->fill(), expected) << r.name;
        EXPECT_TRUE(IsMarked(s)) << r.name;
        EXPECT_FALSE(IsMarked(win.CRA[39])) << r.name;
        EXPECT_EQ(win.RGBS[0]->value(), 200) << r.name << ": the sliders stay";
        EXPECT_TRUE(fresh.speech.spoken.empty()) << r.name;
    }
}

TEST_F(Workbench, ComparingWithoutAFirstColourComparesWithBlack) {
    w.ChangeColorCV(RGB(255, 255, 255));
    QTest::mouseClick(w.LabRA[1], Qt::LeftButton);
    EXPECT_EQ(w.LABEF[3]->text(), QStringLiteral("100%"));
    EXPECT_EQ(w.CST[26]->text(), QStringLiteral("Very Much"));
    EXPECT_EQ(f.speech.texts(), std::vector<std::string>{"Very Much"});
    EXPECT_EQ(w.LabRA[1]->fill(), RGB(255, 255, 255));
}

// While MPoint is set, MPointX and MPointY hold the stored colour's point. Later moves draw their
// own star without changing them.
TEST_F(Workbench, TheFirstSwatchStoresTheColourAndShowsItAsAGreyStar) {
    w.ChangeColorCV(RGB(200, 100, 50));
    QTest::mouseClick(w.LabRA[0], Qt::LeftButton);
    EXPECT_TRUE(w.MPoint);
    EXPECT_EQ(w.LabRA[0]->fill(), RGB(200, 100, 50));
    EXPECT_EQ(w.RGBRA[0]->fill(), RGB(200, 100, 50));
    EXPECT_EQ(w.LABEF[3]->text(), QString());
    const MarkerPoint first = RgbMarkerPoint(200, 100, 50);

    drag(w.RGBS[0], 100);  // RGB(100, 100, 50): 20% away
    EXPECT_EQ((MarkerPoint{w.MPointX, w.MPointY}), first) << "the grey star stays put";
    // Looks for the star's grey in a small box beside the stored point, here x 234 to 249 and y
    // 122 to 137, so the exact outline of the star does not matter.
    EXPECT_TRUE(pictureHas(QColor(200, 200, 200), QRect(first.x, first.y - 14, 16, 16)))
        << "the grey star";
    EXPECT_TRUE(pictureHas(QColor(100, 100, 100), QRect(first.x - 40, first.y - 10, 40, 20)))
        << "the line between the stars";
    QTest::mouseClick(w.LabRA[1], Qt::LeftButton);
    EXPECT_EQ(w.LABEF[3]->text(), QStringLiteral("23%"));
    EXPECT_EQ(w.CST[26]->text(), QStringLiteral("Noticeable"));
    EXPECT_EQ(w.LabRA[1]->fill(), RGB(100, 100, 50));

    QTest::mouseClick(w.LabRA[0], Qt::LeftButton);  // second click: the star goes
    EXPECT_FALSE(w.MPoint);
    EXPECT_EQ(w.LABEF[3]->text(), QString());
    EXPECT_EQ(w.CST[26]->text(), QString());
    // The second click drops the star but still stores the sliders as they are now: RGB(100, 100,
    // 50) gives a 0, b 25, L 75.
    EXPECT_EQ(w.Lab, (std::array<int, 3>{0, 25, 75})) << "re-stored: a, b, L";
    EXPECT_EQ((MarkerPoint{w.MPointX, w.MPointY}), RgbMarkerPoint(100, 100, 50));
}

// Pulls the sliders and the selected colour apart. Clicking swatch 0 selects white again but
// leaves the sliders at cyan. Comparing white with black would give 100%, so 82% shows that the
// sliders were measured.
TEST_F(Workbench, TheComparisonUsesTheSlidersWhileTheSwatchShowsTheSelection) {
    w.ChangeColorCV(RGB(0, 0, 0));
    QTest::mouseClick(w.LabRA[0], Qt::LeftButton);  // first: black
    w.CRA_MouseDown(0, 0, 0);                       // white everywhere
    drag(w.RGBS[0], 0);                             // sliders: cyan, selection cyan
    QTest::mouseClick(w.RGBRA[0], Qt::LeftButton);  // selection back to white
    QTest::mouseClick(w.LabRA[1], Qt::LeftButton);
    EXPECT_EQ(w.LabRA[1]->fill(), RGB(255, 255, 255));
    EXPECT_EQ(w.LABEF[3]->text(), QStringLiteral("82%")) << "black against cyan, from the sliders";
}

TEST_F(Workbench, APickEndsTheGreyStarAtTheNextRedraw) {
    w.ChangeColorCV(RGB(200, 100, 50));
    QTest::mouseClick(w.LabRA[0], Qt::LeftButton);
    w.CRA_MouseDown(39, 0, 0);
    EXPECT_FALSE(w.MPoint);
    // The pick clears MPoint, yet the point is still the stored one at this moment, so a further
    // redraw is needed before it moves.
    EXPECT_EQ((MarkerPoint{w.MPointX, w.MPointY}), RgbMarkerPoint(200, 100, 50))
        << "the pick's own redraw still shows the grey star";
    // Blue goes from 0x4F to 0x50, the smallest change that makes the slider signal and the
    // picture redraw.
    drag(w.RGBS[2], 0x50);
    EXPECT_EQ((MarkerPoint{w.MPointX, w.MPointY}), RgbMarkerPoint(0x2F, 0x4F, 0x50));
}

TEST_F(Workbench, ResetWhitensTheWorkbenchButKeepsTheColourPickedLast) {
    // These clicks give all four swatches a colour and leave one marked, so the reset has
    // something to undo in each check below.
    w.CRA_MouseDown(39, 0, 0);
    QTest::mouseClick(w.LabRA[0], Qt::LeftButton);
    QTest::mouseClick(w.LabRA[1], Qt::LeftButton);
    QTest::mouseClick(w.RGBRA[1], Qt::LeftButton);
    w.BCV_MouseDown(0, 0, 0);
    for (Swatch* s : {w.RGBRA[0], w.RGBRA[1], w.LabRA[0], w.LabRA[1]}) {
        EXPECT_EQ(s->fill(), RGB(255, 255, 255));
        EXPECT_FALSE(IsMarked(s));
    }
    EXPECT_EQ(w.LABEF[3]->text(), QString());
    EXPECT_EQ(w.CST[26]->text(), QString());
    EXPECT_EQ(values(w.RGBS), (std::array<int, 3>{255, 255, 255}));
    EXPECT_EQ(values(w.CMYS), (std::array<int, 3>{0, 0, 0})) << "the panel follows";
    // The sliders and swatches are white by now, so selectColor deliberately differs from what the
    // panel shows.
    EXPECT_EQ(w.selectColor, RGB(0x2F, 0x4F, 0x4F));
}

}  // namespace
}  // namespace tintbook
