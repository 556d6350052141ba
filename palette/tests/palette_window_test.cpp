// The memory slots and the mixing well in the real window, with fake services: clicks with
// each modifier, the colour drag, and drops from this window and from other programs.
#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "resources/resources.h"
#include "tests/fakes.h"

namespace tintbook {
namespace {

using testing::FakeWindow;

// The colour of catalog swatch 39, which many tests click to get a known pick.
constexpr Color kSlate = RGB(0x2F, 0x4F, 0x4F);

// The page-1 swatch of a web colour.
int WebIndex(std::string_view code) {
    // The position in the table is also the index of the swatch in CRA, so callers use the result
    // to pick a swatch directly.
    for (std::size_t k = 0; k < kWebColorRows.size(); ++k) {
        if (kWebColorRows[k].code == code)
            return int(k);
    }
    ADD_FAILURE() << "no web colour " << code;
    // An unknown code has already failed the test. Index 0 only keeps the caller's array access in
    // range while the test runs on.
    return 0;
}

// Turns the held keys into the flags a Qt event carries: command becomes Ctrl and option becomes
// Alt.
Qt::KeyboardModifiers QtKeys(Modifiers m) {
    Qt::KeyboardModifiers keys;
    keys.setFlag(Qt::ShiftModifier, m.shift);
    keys.setFlag(Qt::ControlModifier, m.command);
    keys.setFlag(Qt::AltModifier, m.option);
    return keys;
}

// sendEvent handles the event before it returns and does not take ownership, so callers can pass
// one from the stack and read the answer from it at once.
bool Delivers(QWidget* target, QEvent* event) {
    QApplication::sendEvent(target, event);
    return event->isAccepted();
}

// Gives each test its own window with fake keyboard, drag, sound and speech. The drag fake only
// records the drag and its data; a test then plays the desktop's part by sending the enter and
// drop events itself.
class Palette : public ::testing::Test {
protected:
    FakeWindow f;
    MW& w = f.window;

    // Showing is enough here, unlike in tests of shortcuts, because the mouse events are sent
    // straight to the control.
    void SetUp() override { w.show(); }

    // Clicks a control with the keys held, as the keyboard service reports them.
    void click(QWidget* control, Modifiers keys = {}) {
        // The keys go both to the keyboard service and into the mouse event, so the two agree.
        // They are cleared afterwards, or the next plain click would still count as one with keys.
        // The point (5, 5) lies inside even a slot of 21 by 16.
        f.keyboard.held = keys;
        QTest::mouseClick(control, Qt::LeftButton, QtKeys(keys), QPoint(5, 5));
        f.keyboard.held = {};
    }
    // Shift-click on a page-1 swatch: the drag the fake keeps until a test drops it.
    const QMimeData& dragFromWebSwatch(std::string_view code) {
        // This is a real drag as far as the window knows, so it also sets the colour remembered
        // for the last drag from here, which a bare picture dropped later falls back on.
        click(w.catalogs().CRA[std::size_t(WebIndex(code))], {.shift = true});
        return *f.drag.last;
    }
    // Whether the control takes the drag when it enters.
    bool offer(QWidget* target, const QMimeData& data) {
        // The event only borrows the data, which has to outlive the call.
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
        return Delivers(target, &enter);
    }
    // A drag enters the control and drops there. The application sends the drop to the
    // control the drag entered last.
    void drop(QWidget* target, const QMimeData& data) {
        // The answer is not used here. If the control refuses, it does not become the target and
        // the drop below does not reach it.
        offer(target, data);
        QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &dropped);
    }
    // Compared with the whole sound log, so an extra sound of any kind fails as well as a missing
    // drip.
    std::vector<int> drips(int n) { return std::vector<int>(std::size_t(n), kDripSound); }
};

TEST_F(Palette, SlotsStandInARowAlongTheBottomEdge) {
    // The first slot, its neighbour and the last one pin the start, the step and the end of the
    // row.
    for (std::size_t k : {0u, 1u, 19u}) {
        // Slots are 21 wide at a step of 22, which leaves one pixel between them. Slot 19 starts
        // at 304 + 418 = 722.
        EXPECT_EQ(w.palette().MRA[k]->geometry(), QRect(304 + 22 * int(k), 761, 21, 16)) << k;
        EXPECT_EQ(w.palette().MRA[k]->fill(), kWhite) << k;
        EXPECT_EQ(w.palette().MRA[k]->topLeftColor(), RGB(0xEE, 0xEE, 0xEE)) << k;
        EXPECT_EQ(w.palette().MRA[k]->bottomRightColor(), RGB(0x77, 0x77, 0x77)) << k;
    }
    EXPECT_EQ(w.palette().ST[11]->text(), QStringLiteral("+ Command"));
    EXPECT_EQ(w.palette().MixRA->geometry(), QRect(100, 755, 50, 28));
    EXPECT_TRUE(IsMarked(w.palette().MixRA)) << "the well rests sunken";
}

// Runs every combination on a window of its own, because a click changes the selection, the mark
// and the drag log that the next row would start from.
TEST_F(Palette, TheKeysHeldDecideWhatAClickOnASlotDoes) {
    struct Row {
        const char* name;
        Modifiers keys;
        Color slotAfter;
        Color selectedAfter;
        std::size_t drags;
        const char* textName;
        bool marked;
    };
    // The slot and the selection start with different colours, so each result shows which of the
    // two was copied, and in which direction.
    constexpr Color kStored = RGB(0xAB, 0xCD, 0xEF);
    constexpr Color kSelected = RGB(0x12, 0x34, 0x56);
    // Only a recall sets the name and the mark. The name counts from 1, so index 7 reads
    // "MemoryColor 8". When Shift and Ctrl are both held the drag wins and nothing is stored.
    const Row rows[] = {
        {"plain click recalls", {}, kStored, kStored, 0, "MemoryColor 8", true},
        {"Ctrl stores the selection",
         {.command = true},
         kSelected,
         kSelected,
         0,
         "ブラック",
         false},
        {"Shift drags", {.shift = true}, kStored, kSelected, 1, "ブラック", false},
        {"Shift wins over Ctrl",
         {.shift = true, .command = true},
         kStored,
         kSelected,
         1,
         "ブラック",
         false},
        {"Alt means nothing", {.option = true}, kStored, kStored, 0, "MemoryColor 8", true},
    };
    for (const Row& r : rows) {
        FakeWindow fresh;
        MW& win = fresh.window;
        win.show();
        win.catalogs().RB[1]->setChecked(true);
        win.palette().MRA[7]->setFill(kStored);
        // Set directly rather than by a click, so that no swatch is marked beforehand.
        win.selectColor = kSelected;
        // Left held on purpose: the fake goes away with the window at the end of the row.
        fresh.keyboard.held = r.keys;
        QTest::mouseClick(win.palette().MRA[7], Qt::LeftButton, QtKeys(r.keys), QPoint(5, 5));

        EXPECT_EQ(win.palette().MRA[7]->fill(), r.slotAfter) << r.name;
        EXPECT_EQ(win.selectColor, r.selectedAfter) << r.name;
        EXPECT_EQ(fresh.drag.sources.size(), r.drags) << r.name;
        EXPECT_EQ(win.catalogs().EF[1]->text(), QString::fromUtf8(r.textName)) << r.name;
        EXPECT_EQ(IsMarked(win.palette().MRA[7]), r.marked) << r.name;
        // Keeps the index of the slot recalled last. It stays 0 when the click stored or dragged,
        // so 0 does not by itself mean that slot 0 was recalled.
        EXPECT_EQ(win.cIndex[4], r.marked ? 7 : 0) << r.name;
        EXPECT_TRUE(fresh.speech.spoken.empty()) << r.name;
        EXPECT_TRUE(fresh.sound.played.empty()) << r.name;
    }
}

TEST_F(Palette, CtrlClickChangesNothingButTheSlot) {
    // A pick first gives the window a mark, a background, a name and a well colour that the
    // Ctrl-click could disturb.
    click(w.catalogs().CRA[39]);
    const Color well = w.palette().MixRA->fill();
    // The selection now differs from the well and the background, which are still slate. Had the
    // store also applied the colour, one of them would have changed.
    w.selectColor = RGB(0x12, 0x34, 0x56);
    click(w.palette().MRA[3], {.command = true});
    EXPECT_EQ(w.palette().MRA[3]->fill(), RGB(0x12, 0x34, 0x56));
    EXPECT_EQ(w.palette().MRA[3]->bottomRightColor(), RGB(0x77, 0x77, 0x77)) << "borders untouched";
    EXPECT_TRUE(IsMarked(w.catalogs().CRA[39]));
    EXPECT_EQ(w.backColor(), kSlate);
    EXPECT_EQ(w.catalogs().EF[0]->text(), QStringLiteral("濃石板灰色"));
    EXPECT_EQ(w.palette().MixRA->fill(), well);
}

// Follows a recall everywhere it has to show: the three text samples, the name, the code, the well
// and the workbench. The background stays white because it is not the chosen target.
TEST_F(Palette, ARecallAppliesTheSlotToTheChosenTargetAndTheWell) {
    w.palette().MRA[4]->setFill(RGB(0x80, 0x00, 0x40));
    w.catalogs().SST[0]->setTextColor(RGB(1, 2, 3));
    click(w.catalogs().SST[0]);  // the Text target
    click(w.palette().MRA[4]);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w.catalogs().SST[i]->textColor(), RGB(0x80, 0x00, 0x40)) << i;
    EXPECT_EQ(w.catalogs().SST[3]->textColor(), RGB(0, 0, 0)) << "the caption keeps its colour";
    EXPECT_EQ(w.catalogs().EF[1]->text(), QStringLiteral("MemoryColor 5"));
    EXPECT_EQ(w.catalogs().HSt[1]->text(), QStringLiteral("800040"));
    EXPECT_EQ(w.palette().MixRA->fill(), RGB(0x80, 0x00, 0x40));
    EXPECT_EQ(w.backColor(), kWhite);
    // The slider holds the component as a number, so the 80 in the code 800040 is 128 here.
    EXPECT_EQ(w.workbench().RGBS[0]->value(), 0x80) << "the workbench shows the recalled colour";
    EXPECT_EQ(w.workbench().RGBS[2]->value(), 0x40);
    EXPECT_EQ(w.workbench().RGBRA[0]->fill(), RGB(0x80, 0x00, 0x40));

    w.catalogs().RB[2]->setChecked(true);
    // This slot was never filled, so the recall brings its initial white.
    click(w.palette().MRA[19]);
    EXPECT_EQ(w.catalogs().EF[2]->text(), QStringLiteral("MemoryColor 20"));
    EXPECT_EQ(w.catalogs().Ln[0]->color(), kWhite);
}

// Walks one window through a chain of clicks in which each step starts from the mark the last one
// left, so the order matters.
TEST_F(Palette, OneMarkAmongSwatchesAndSlots) {
    click(w.catalogs().CRA[39]);
    click(w.palette().MRA[4]);
    EXPECT_TRUE(IsMarked(w.palette().MRA[4]));
    EXPECT_FALSE(IsMarked(w.catalogs().CRA[39])) << "a recall raises the catalog mark";

    // A click on the slot that is already marked switches the mark off, while the colour and name
    // stay applied.
    click(w.palette().MRA[4]);
    EXPECT_FALSE(IsMarked(w.palette().MRA[4])) << "the same slot twice ends raised";
    EXPECT_EQ(w.catalogs().EF[0]->text(), QStringLiteral("MemoryColor 5"))
        << "and is applied again";

    // The slot is raised at this point, so this click sinks it again and gives the next one a mark
    // to move.
    click(w.palette().MRA[4]);
    click(w.palette().MRA[6]);
    EXPECT_FALSE(IsMarked(w.palette().MRA[4]));
    EXPECT_TRUE(IsMarked(w.palette().MRA[6]));

    click(w.catalogs().CRA[40]);
    EXPECT_FALSE(IsMarked(w.palette().MRA[6])) << "a catalog pick raises the marked slot";
    EXPECT_TRUE(IsMarked(w.catalogs().CRA[40]));

    // The handler is called directly because a control on a hidden page cannot be clicked.
    w.workbench().RGBRA_MouseDown(0, 0, 0);  // page 4 is not shown
    click(w.palette().MRA[8]);
    EXPECT_FALSE(IsMarked(w.workbench().RGBRA[0])) << "a recall raises the workbench mark";
    EXPECT_TRUE(IsMarked(w.palette().MRA[8]));
}

TEST_F(Palette, TheWellShowsRaisedWhilePressedAndPicksItsColour) {
    // The catalog pick and then the recall leave slot 2 marked and remembered, which the checks
    // after the press rely on.
    click(w.catalogs().CRA[39]);
    click(w.palette().MRA[2]);
    // The recall left the well white, the colour of slot 2. Cyan makes it certain that the
    // selection below comes from the well.
    w.palette().MixRA->setFill(RGB(0x00, 0xFF, 0xFF));
    w.catalogs().RB[2]->setChecked(true);
    // Forgets whatever the clicks so far have spoken, so the check at the end covers the well
    // alone.
    f.speech.spoken.clear();

    f.keyboard.held = {.shift = true};  // Shift means nothing on the well
    // Press and release are sent apart, because the raised look exists only between them.
    QTest::mousePress(w.palette().MixRA, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5));
    // A light top left and a dark bottom right make the raised look. The well's dark edge is 0x88
    // where the slots use 0x77.
    EXPECT_EQ(w.palette().MixRA->topLeftColor(), RGB(0xEE, 0xEE, 0xEE));
    EXPECT_EQ(w.palette().MixRA->bottomRightColor(), RGB(0x88, 0x88, 0x88));
    EXPECT_EQ(w.selectColor, RGB(0x00, 0xFF, 0xFF));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w.catalogs().Ln[i]->color(), RGB(0x00, 0xFF, 0xFF)) << i;
    EXPECT_EQ(w.catalogs().EF[2]->text(), QStringLiteral("MixedColor"));
    EXPECT_EQ(w.catalogs().HSt[2]->text(), QStringLiteral("00FFFF"));
    EXPECT_EQ(w.workbench().RGBS[1]->value(), 0xFF) << "the workbench shows the well's colour";
    EXPECT_EQ(w.workbench().RGBRA[1]->fill(), RGB(0x00, 0xFF, 0xFF));
    EXPECT_FALSE(IsMarked(w.palette().MRA[2])) << "the marks are released";
    EXPECT_FALSE(IsMarked(w.catalogs().CRA[39]));
    // The mark on the slot is gone, but its index is kept, so the index alone does not tell
    // whether a slot is marked.
    EXPECT_EQ(w.cIndex[4], 2) << "but not forgotten";
    EXPECT_TRUE(f.drag.sources.empty()) << "the well never drags";

    // Letting go sinks the well again, which is its state at rest.
    QTest::mouseRelease(w.palette().MixRA, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5));
    EXPECT_TRUE(IsMarked(w.palette().MixRA));
    EXPECT_TRUE(f.speech.spoken.empty());
    EXPECT_TRUE(f.sound.played.empty());
}

TEST_F(Palette, TheColourDragShowsItsColourAndOffersItToOtherPrograms) {
    const QMimeData& payload = dragFromWebSwatch("2F4F4F");
    EXPECT_EQ(w.MixPicture.penColor, kSlate);
    EXPECT_EQ(w.MixPicture.image.size(), QSize(50, 50));
    // Two opposite corners and a point inside stand for the whole picture; 49 is the last row and
    // column of a 50 by 50 image.
    for (QPoint p : {QPoint(0, 0), QPoint(49, 49), QPoint(20, 31)})
        EXPECT_EQ(w.MixPicture.image.pixelColor(p), QColor(0x2F, 0x4F, 0x4F)) << p.x();
    // The same colour travels in three forms, as a picture, as a colour value and as code text, so
    // a receiving program can take the one it understands.
    const QImage offered = qvariant_cast<QImage>(payload.imageData());
    EXPECT_EQ(offered.pixelColor(10, 10), QColor(0x2F, 0x4F, 0x4F));
    EXPECT_EQ(qvariant_cast<QColor>(payload.colorData()), QColor(0x2F, 0x4F, 0x4F));
    EXPECT_EQ(payload.text(), QStringLiteral("2F4F4F"));
}

TEST_F(Palette, ADragFromASlotToAnotherCopiesTheColour) {
    w.palette().MRA[0]->setFill(RGB(0x11, 0x22, 0x33));
    click(w.palette().MRA[0], {.shift = true});
    // The drag is recorded under the slot's own widget, and there is exactly one.
    ASSERT_EQ(f.drag.sources, std::vector<QWidget*>{w.palette().MRA[0]});
    EXPECT_TRUE(offer(w.palette().MRA[19], *f.drag.last));
    drop(w.palette().MRA[19], *f.drag.last);
    EXPECT_EQ(w.palette().MRA[19]->fill(), RGB(0x11, 0x22, 0x33));
    // The drag copies and does not move, so the source slot keeps its colour.
    EXPECT_EQ(w.palette().MRA[0]->fill(), RGB(0x11, 0x22, 0x33));
    EXPECT_EQ(f.sound.played, drips(1));
}

TEST_F(Palette, ADropStoresOrMixesAndChangesNothingElse) {
    click(w.catalogs().CRA[WebIndex("0000FF")]);  // the well and the selection are blue
    // The drag is made while the arguments are evaluated, so it has started before the drop is
    // sent.
    drop(w.palette().MRA[5], dragFromWebSwatch("A0522D"));
    EXPECT_EQ(w.palette().MRA[5]->fill(), RGB(0xA0, 0x52, 0x2D));
    EXPECT_EQ(w.palette().MRA[5]->bottomRightColor(), RGB(0x77, 0x77, 0x77));

    // Mixing is not a plain average, which would make 007F7F out of 0000FF and 00FF00. The result
    // keeps its full brightness.
    drop(w.palette().MixRA, dragFromWebSwatch("00FF00"));
    EXPECT_EQ(w.palette().MixRA->fill(), RGB(0x00, 0xFF, 0xFF)) << "blue and green mix to cyan";
    // Black does take brightness away: each 255 is halved to 127, rounded down, so cyan becomes
    // 007F7F.
    drop(w.palette().MixRA, dragFromWebSwatch("000000"));
    EXPECT_EQ(w.palette().MixRA->fill(), RGB(0x00, 0x7F, 0x7F)) << "black darkens";

    // The selection is still the blue of the first click. Neither the Shift-drags from other
    // swatches nor the drops have picked anything.
    EXPECT_EQ(w.selectColor, RGB(0x00, 0x00, 0xFF));
    EXPECT_EQ(w.backColor(), RGB(0x00, 0x00, 0xFF));
    EXPECT_EQ(w.catalogs().EF[0]->text(), QStringLiteral("青色"));
    EXPECT_EQ(w.cIndex[4], 0);
    EXPECT_TRUE(IsMarked(w.palette().MixRA));
    // One drip for each of the three drops; starting a drag makes no sound.
    EXPECT_EQ(f.sound.played, drips(3));
}

TEST_F(Palette, DropsFromOtherProgramsBringTheirOwnColour) {
    struct Row {
        const char* name;
        // Fills the data as another program would. Some rows capture the picture by reference, so
        // it has to outlive the table.
        std::function<void(QMimeData&)> offer;
        std::optional<Color> stored;  // none: the slot keeps its white
    };
    // Solid red differs from the slate of the last drag, so a slot that read its colour from the
    // pixels would be caught.
    const QImage picture = [] {
        QImage p(8, 8, QImage::Format_RGB32);
        p.fill(Qt::red);
        return p;
    }();
    // The hsl row gives the same colour by calculation: lightness 0.402 with saturation 0.561 has
    // its largest component at 0.402 * 1.561 = 0.6275, which is 160 or A0, and its smallest at
    // 0.402 * 0.439 = 0.1765, which is 45 or 2D.
    constexpr Color kSienna = RGB(0xA0, 0x52, 0x2D);
    // Together the rows fix the order of choice: a readable x-color first, then text that reads as
    // an opaque colour, then a picture, which stands for the last colour dragged here. Data with
    // none of these is refused.
    const Row rows[] = {
        {"x-color as Qt sends it",
         [](QMimeData& m) { m.setData("application/x-color", "#ff8000"); }, RGB(0xFF, 0x80, 0)},
        {"x-color as a colour value", [](QMimeData& m) { m.setColorData(QColor(1, 2, 3)); },
         RGB(1, 2, 3)},
        {"code text", [](QMimeData& m) { m.setText("A0522D"); }, kSienna},
        {"code text with '#' in lower case", [](QMimeData& m) { m.setText("#a0522d"); }, kSienna},
        {"code text with spaces and a line end", [](QMimeData& m) { m.setText(" #A0522D\n"); },
         kSienna},
        {"the colour wins over the picture",
         [&](QMimeData& m) {
             m.setImageData(picture);
             m.setData("application/x-color", "#ff8000");
         },
         RGB(0xFF, 0x80, 0)},
        {"an unreadable colour falls back to the code text",
         [](QMimeData& m) {
             // Present but unreadable, so it must neither end the search nor store a colour of its
             // own.
             m.setData("application/x-color", "no colour");
             m.setText("a0522d");
         },
         kSienna},
        {"a bare picture brings the colour of the last drag here",
         [&](QMimeData& m) { m.setImageData(picture); }, kSlate},
        {"a picture with a text that is no code",
         [&](QMimeData& m) {
             m.setImageData(picture);
             m.setText("sunset.png");
         },
         kSlate},
        {"five digits are no code", [](QMimeData& m) { m.setText("2F4F4"); }, std::nullopt},
        {"seven digits are no code", [](QMimeData& m) { m.setText("2F4F4F0"); }, std::nullopt},
        {"a CSS colour name", [](QMimeData& m) { m.setText("red"); }, RGB(255, 0, 0)},
        {"any CSS colour text", [](QMimeData& m) { m.setText("hsl(19.3 56.1% 40.2%)"); }, kSienna},
        {"a colour outside sRGB comes mapped into it",
         [](QMimeData& m) { m.setText("color(display-p3 1 0 0)"); }, RGB(0xFF, 0x0B, 0x0C)},
        {"a translucent colour is no colour here", [](QMimeData& m) { m.setText("#a0522d80"); },
         std::nullopt},
        {"two marks are no code", [](QMimeData& m) { m.setText("##2F4F4F"); }, std::nullopt},
        {"nothing useful", [](QMimeData& m) { m.setHtml("<b>hi</b>"); }, std::nullopt},
    };
    for (const Row& r : rows) {
        FakeWindow fresh;
        MW& win = fresh.window;
        win.show();
        fresh.keyboard.held = {.shift = true};
        // Starts a drag of slate in this window, so there is a last drag for the picture rows to
        // fall back on.
        QTest::mouseClick(win.catalogs().CRA[39], Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 5));
        QMimeData external;
        r.offer(external);

        // Asked of the well while the drop goes to a slot, so both kinds of target are held to the
        // same verdict.
        EXPECT_EQ(offer(win.palette().MixRA, external), r.stored.has_value()) << r.name;
        drop(win.palette().MRA[2], external);
        // A row without a colour expects the white the slot started with.
        EXPECT_EQ(win.palette().MRA[2]->fill(), r.stored.value_or(kWhite)) << r.name;
        if (r.stored) {
            EXPECT_EQ(fresh.sound.played, drips(1)) << r.name;
            continue;
        }
        EXPECT_TRUE(fresh.sound.played.empty()) << r.name << ": a refused drag never lands";
        // Should the desktop deliver such a drop all the same, it stores nothing and drips.
        win.palette().MRA_DropObject(2, external);
        EXPECT_EQ(win.palette().MRA[2]->fill(), kWhite) << r.name;
        // The sound goes with the delivery and not with the storing. The log was empty before the
        // direct call, so this one drip belongs to it.
        EXPECT_EQ(fresh.sound.played, drips(1)) << r.name;
    }
}

TEST_F(Palette, AColourFromAnotherProgramMixesIntoTheWell) {
    click(w.catalogs().CRA[WebIndex("0000FF")]);
    QMimeData external;
    external.setText("#00ff00");
    // The same blue and green as in a mix from this window, but brought as text, so both ways must
    // end in the same cyan.
    drop(w.palette().MixRA, external);
    EXPECT_EQ(w.palette().MixRA->fill(), RGB(0x00, 0xFF, 0xFF));

    QMimeData useless;
    useless.setHtml("<i>x</i>");
    EXPECT_FALSE(offer(w.palette().MixRA, useless));
    w.palette().MixRA_DropObject(useless);  // delivered all the same
    EXPECT_EQ(w.palette().MixRA->fill(), RGB(0x00, 0xFF, 0xFF)) << "nothing to mix";
    // One drip for the mix and one for the delivery that had nothing to mix; the refused offer in
    // between is silent.
    EXPECT_EQ(f.sound.played, drips(2));
}

TEST_F(Palette, OnlyTheSlotsAndTheWellTakeDrops) {
    for (Swatch* slot : w.palette().MRA)
        EXPECT_TRUE(slot->acceptDrops());
    EXPECT_TRUE(w.palette().MixRA->acceptDrops());
    // Swatches from four different groups stand for the controls that only give colours away.
    for (Swatch* s :
         {w.catalogs().CRA[39], w.catalogs().ERA[0], w.catalogs().JRA[0], w.catalogs().WRA[1]}) {
        EXPECT_FALSE(s->acceptDrops());
        // Qt passes an enter event that a control does not take up to its parents. Refusing a
        // perfectly good colour here thus also shows that no widget around the swatch accepts it.
        EXPECT_FALSE(offer(s, dragFromWebSwatch("2F4F4F")));
    }
}

TEST_F(Palette, TheResetButtonWhitensTheWellAndRaisesTheMarkedSlot) {
    // Recalls a slot first, so that the reset has a mark to raise.
    click(w.palette().MRA[9]);
    click(w.BCV[0]);
    EXPECT_FALSE(IsMarked(w.palette().MRA[9]));
    EXPECT_EQ(w.palette().MixRA->fill(), kWhite);
}

}  // namespace
}  // namespace tintbook
