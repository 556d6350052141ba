// What a screen reader and the keyboard reach in the real window, with fake services: the
// names, roles and actions Qt's accessibility gives every swatch, slot, slider and field, the
// keys that move among the swatches and pick, turn the pages and use the memory slots, and the
// event that tells a reader the colour picked.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/fakes.h"
#include "ui/swatch_group.h"
#include "ui/tab_panel.h"

namespace tintbook {
namespace {

using testing::FakeWindow;

QAccessibleInterface* Accessible(QObject* o) {
    return QAccessible::queryAccessibleInterface(o);
}

std::string NameOf(QObject* o) {
    return Accessible(o)->text(QAccessible::Name).toStdString();
}

std::string DescriptionOf(QObject* o) {
    return Accessible(o)->text(QAccessible::Description).toStdString();
}

// Every swatch, slot, slider and field of the window, each with a label for a failure.
std::vector<std::pair<std::string, QWidget*>> NamedControls(MW& w) {
    std::vector<std::pair<std::string, QWidget*>> all;
    const auto add = [&all](const std::string& what, auto& controls, std::size_t from = 0) {
        for (std::size_t i = from; i < controls.size(); ++i)
            all.emplace_back(what + " " + std::to_string(i), controls[i]);
    };
    add("CRA", w.catalogs().CRA);
    add("ERA", w.catalogs().ERA);
    add("JRA", w.catalogs().JRA);
    add("WRA", w.catalogs().WRA, 1);  // 0 is the hidden template
    add("MRA", w.palette().MRA);
    add("RGBRA", w.workbench().RGBRA);
    add("LabRA", w.workbench().LabRA);
    add("RGBS", w.workbench().RGBS);
    add("CMYS", w.workbench().CMYS);
    add("HSVS", w.workbench().HSVS);
    add("LABS", w.workbench().LABS);
    add("RGBEF", w.workbench().RGBEF);
    add("CMYEF", w.workbench().CMYEF);
    add("HSVEF", w.workbench().HSVEF);
    add("BLEF", w.workbench().BLEF);
    add("LABEF", w.workbench().LABEF);
    add("EF", w.catalogs().EF);
    add("CEF", w.sampler().CEF);
    all.emplace_back("BKSL", w.workbench().BKSL);
    all.emplace_back("MixRA", w.palette().MixRA);
    all.emplace_back("MouseRA", w.sampler().MouseRA);
    return all;
}

TEST(AccessibleNames, NoSwatchSlotSliderOrFieldGoesUnnamed) {
    FakeWindow f;
    for (const auto& [what, control] : NamedControls(f.window))
        EXPECT_FALSE(NameOf(control).empty()) << what;
}

TEST(AccessibleNames, SwatchesSayTheirNamesAndCodeAndActAsButtons) {
    FakeWindow f;
    MW& w = f.window;
    struct Row {
        const char* name;
        std::function<QWidget*(MW&)> control;
        const char* spoken;
        QAccessible::Role role;
    };
    const Row rows[] = {
        {"web name", [](MW& m) { return m.catalogs().CRA[39]; },
         "DarkSlateGray, 濃石板灰色, 2F4F4F", QAccessible::Button},
        {"the footnote star left off, the code in capitals",
         [](MW& m) { return m.catalogs().CRA[63]; }, "LightSlateBlue, 淡石板青, 8470FF",
         QAccessible::Button},
        {"JIS English", [](MW& m) { return m.catalogs().ERA[0]; }, "RosePink, ローズピンク, EE8EA0",
         QAccessible::Button},
        {"standard 16, by its speech text", [](MW& m) { return m.catalogs().ERA[122]; },
         "Black, ブラック, 000000", QAccessible::Button},
        {"JIS Japanese, the reading after the name", [](MW& m) { return m.catalogs().JRA[2]; },
         "桜色, さくらいろ, FBDADE", QAccessible::Button},
        {"rainbow", [](MW& m) { return m.catalogs().JRA[147]; }, "紫, むらさき, 800080",
         QAccessible::Button},
        {"web-safe", [](MW& m) { return m.catalogs().WRA[3]; }, "WebColor, 000066",
         QAccessible::Button},
        {"memory slot", [](MW& m) { return m.palette().MRA[19]; }, "メモリーカラー 20, FFFFFF",
         QAccessible::Button},
        {"red slider", [](MW& m) { return m.workbench().RGBS[0]; }, "赤 (R)", QAccessible::Slider},
        {"cyan slider", [](MW& m) { return m.workbench().CMYS[0]; }, "シアン (C)",
         QAccessible::Slider},
        {"L slider", [](MW& m) { return m.workbench().LABS[2]; }, "L*", QAccessible::Slider},
        {"red in hex", [](MW& m) { return m.workbench().RGBEF[3]; }, "赤 (R) 16進",
         QAccessible::EditableText},
        {"the difference", [](MW& m) { return m.workbench().LABEF[3]; }, "色差 ％",
         QAccessible::EditableText},
    };
    for (const Row& r : rows) {
        QWidget* control = r.control(w);
        EXPECT_EQ(NameOf(control), r.spoken) << r.name;
        EXPECT_EQ(Accessible(control)->role(), r.role) << r.name;
    }
    // What shows a colour without picking it is a picture, with no action.
    QAccessibleInterface* under = Accessible(w.sampler().MouseRA);
    EXPECT_EQ(under->role(), QAccessible::Graphic);
    EXPECT_TRUE(under->actionInterface()->actionNames().isEmpty());
}

TEST(AccessibleNames, SlidersGiveTheirValuesAsNumbers) {
    FakeWindow f;
    f.window.workbench().ChangeColorCV(RGB(47, 79, 79));
    const auto value = [](QWidget* s) {
        return Accessible(s)->valueInterface()->currentValue().toInt();
    };
    EXPECT_EQ(value(f.window.workbench().RGBS[1]), 79);
    EXPECT_EQ(value(f.window.workbench().CMYS[0]), 208);
    EXPECT_EQ(Accessible(f.window.workbench().RGBEF[0])->text(QAccessible::Value), "47");
}

// The label columns would read as one run-on text of every code; the swatches carry the rows.
TEST(AccessibleNames, LabelColumnsAreSkipped) {
    FakeWindow f;
    for (Label* column :
         {f.window.catalogs().CST[1], f.window.catalogs().EST[4], f.window.catalogs().JST[1]}) {
        QAccessibleInterface* a = Accessible(column);
        EXPECT_TRUE(a->state().invisible);
        EXPECT_TRUE(a->text(QAccessible::Name).isEmpty());
    }
}

TEST(AccessibleActions, ASwatchsActionPicksAsAClickDoesWhateverKeysAreHeld) {
    FakeWindow f;
    MW& w = f.window;
    w.catalogs().SelectTarget(1);
    f.keyboard.held.shift = true;  // a click would drag; the reader's action still picks
    Swatch* s = w.catalogs().CRA[39];
    QAccessibleInterface* a = Accessible(s);
    ASSERT_EQ(a->actionInterface()->actionNames().value(0),
              QAccessibleActionInterface::pressAction());
    a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(w.selectColor, RGB(0x2F, 0x4F, 0x4F));
    EXPECT_EQ(w.catalogs().EF[1]->text(), "濃石板灰色");
    EXPECT_EQ(f.speech.texts(), std::vector<std::string>{"Dark Slate Gray"});
    EXPECT_TRUE(f.drag.sources.empty());
    EXPECT_TRUE(IsMarked(s));
    EXPECT_EQ(DescriptionOf(s), "選択中");
    EXPECT_EQ(DescriptionOf(w.catalogs().CRA[38]), "");
}

TEST(AccessibleActions, SlotAndWellActionsRecallAndPick) {
    FakeWindow f;
    MW& w = f.window;
    w.palette().MRA[4]->setFill(RGB(0x12, 0x34, 0x56));
    Accessible(w.palette().MRA[4])
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(w.catalogs().EF[0]->text(), "MemoryColor 5");
    EXPECT_EQ(w.content->color(), RGB(0x12, 0x34, 0x56));
    EXPECT_EQ(DescriptionOf(w.palette().MRA[4]).rfind("選択中", 0), 0u);
    w.palette().MixRA->setFill(RGB(0xAB, 0xCD, 0xEF));
    EXPECT_EQ(NameOf(w.palette().MixRA), "色混合, ABCDEF");
    Accessible(w.palette().MixRA)
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(w.catalogs().EF[0]->text(), "MixedColor");
    EXPECT_TRUE(IsMarked(w.palette().MixRA));  // the well keeps its resting look
}

// After a pick a reader is told the colour: the name field of the target changes its
// description (the event itself needs a running reader: the end-to-end test hears it).
TEST(AccessibleEvents, APickIsDescribedOnThePreview) {
    FakeWindow f;
    MW& w = f.window;
    w.catalogs().SelectTarget(2);
    w.catalogs().JRA_MouseDown(2, 0, 0);
    EXPECT_EQ(DescriptionOf(w.catalogs().EF[2]), "桜色, FBDADE");
    EXPECT_EQ(DescriptionOf(w.catalogs().Ln[0]), "ラインの見本, FBDADE");
    EXPECT_EQ(DescriptionOf(w.catalogs().EF[0]), "ホワイト, FFFFFF");
}

// Qt forgets a control's interface when the control goes, and a reader walking the tree while
// the pages turn meets only live objects.
int Walk(QAccessibleInterface* a, int depth = 0) {
    int n = 1;
    (void)a->text(QAccessible::Name);
    (void)a->text(QAccessible::Description);
    (void)a->state();
    for (int i = 0; depth < 8 && i < a->childCount(); ++i) {
        if (QAccessibleInterface* c = a->child(i))
            n += Walk(c, depth + 1);
    }
    return n;
}

TEST(AccessibleCache, HoldsNoDeletedSwatchAndSurvivesTurningPages) {
    FakeWindow f;
    MW& w = f.window;
    auto* gone = new Swatch(w.PP->page(0));
    gone->describe = [] { return QStringLiteral("x"); };
    const QAccessible::Id id = QAccessible::uniqueId(Accessible(gone));
    ASSERT_EQ(QAccessible::accessibleInterface(id)->text(QAccessible::Name), "x");
    delete gone;
    EXPECT_EQ(QAccessible::accessibleInterface(id), nullptr);

    w.show();
    for (int turn = 0; turn < 8; ++turn) {
        w.TurnPage(turn % 3 == 0 ? -1 : 1);
        EXPECT_GT(Walk(Accessible(&w)), 700) << turn;
    }
}

// --- the keyboard ------------------------------------------------------------------------------

class Keyboard : public ::testing::Test {
protected:
    FakeWindow f;
    MW& w = f.window;
    void SetUp() override {
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
    QWidget* focused() const { return QApplication::focusWidget(); }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier, int times = 1) {
        for (int i = 0; i < times; ++i)
            QTest::keyClick(focused(), key, mods);
    }
    // From the tab bar, where the window's focus starts, Tab reaches the page's swatches.
    void tabIntoPage() {
        w.PP->tabBar()->setFocus();
        press(Qt::Key_Tab);
    }
};

TEST_F(Keyboard, NoSwatchHasTheFocusAtStartSoTheMouseUserSeesNoMark) {
    EXPECT_EQ(dynamic_cast<Swatch*>(focused()), nullptr);
}

TEST_F(Keyboard, TabReachesThePageAsOneStopAndArrowsMoveInReadingOrder) {
    tabIntoPage();
    auto& cra = w.catalogs().CRA;
    ASSERT_EQ(focused(), cra[0]);
    press(Qt::Key_Down, Qt::NoModifier, 39);
    EXPECT_EQ(focused(), cra[39]) << "down the GLAY, WHITE and GREEN groups";
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), cra[40]) << "on from the foot of a column to the top of the next";
    press(Qt::Key_Up);
    EXPECT_EQ(focused(), cra[39]);
    press(Qt::Key_Home);
    press(Qt::Key_Right);
    EXPECT_EQ(focused(), cra[40]) << "the same row of the next column";
    press(Qt::Key_Down, Qt::NoModifier, 4);
    press(Qt::Key_Left);
    EXPECT_EQ(focused(), cra[4]);
    press(Qt::Key_End);
    EXPECT_EQ(focused(), cra[150]);
    // One stop: Tab leaves the page's swatches at once.
    press(Qt::Key_Tab);
    EXPECT_EQ(dynamic_cast<Swatch*>(focused()) == nullptr ||
                  std::find(cra.begin(), cra.end(), focused()) == cra.end(),
              true);
}

TEST_F(Keyboard, EnterAndSpacePickWithSpeechAndTheFocusMarkIsNotTheMarkedBorder) {
    tabIntoPage();
    press(Qt::Key_Down, Qt::NoModifier, 39);
    Swatch* s = w.catalogs().CRA[39];
    const QImage unfocusedLook = [&] {
        w.catalogs().CRA[38]->setFocusPolicy(Qt::NoFocus);
        return w.catalogs().CRA[38]->grab().toImage();
    }();
    const QImage focusedMarked = [&] {
        press(Qt::Key_Return);
        return s->grab().toImage();
    }();
    EXPECT_EQ(w.selectColor, RGB(0x2F, 0x4F, 0x4F));
    EXPECT_EQ(w.content->color(), RGB(0x2F, 0x4F, 0x4F));
    EXPECT_EQ(f.speech.texts(), std::vector<std::string>{"Dark Slate Gray"});
    EXPECT_TRUE(IsMarked(s));
    // The focus mark lies inside the bevel, which keeps the marked colours.
    EXPECT_EQ(focusedMarked.pixelColor(0, 0), QColor(0x88, 0x88, 0x88));
    EXPECT_EQ(focusedMarked.pixelColor(s->width() - 1, s->height() - 1), QColor(0xEE, 0xEE, 0xEE));
    EXPECT_EQ(focusedMarked.pixelColor(1, 1), QColor(Qt::white));
    EXPECT_EQ(focusedMarked.pixelColor(2, 2), QColor(Qt::black));
    EXPECT_EQ(unfocusedLook.pixelColor(2, 2), QColor(0x00, 0x64, 0x00)) << "no mark elsewhere";
    press(Qt::Key_Up);
    press(Qt::Key_Space);
    EXPECT_EQ(w.selectColor, RGB(0x00, 0x64, 0x00));
}

TEST_F(Keyboard, OnTheSecondPageTheColumnsRunIntoTheWebSafeGrid) {
    w.PP->setCurrentPage(1);
    tabIntoPage();
    ASSERT_EQ(focused(), w.catalogs().ERA[0]);
    press(Qt::Key_Down, Qt::NoModifier, 29);
    ASSERT_EQ(focused(), w.catalogs().ERA[29]);
    press(Qt::Key_Down);
    EXPECT_EQ(focused(), w.catalogs().WRA[2]) << "the grid cell beneath";
    press(Qt::Key_Down);
    press(Qt::Key_Right);
    EXPECT_EQ(focused(), w.catalogs().WRA[39]);
    press(Qt::Key_Enter);
    EXPECT_EQ(w.selectColor, RGB(0x33, 0x00, 0x66));
    EXPECT_EQ(w.catalogs().EF[0]->text(), "WebColor");
    EXPECT_TRUE(f.speech.texts().empty());
}

TEST_F(Keyboard, CtrlTabTurnsThePagesAndTakesTheKeyboardAlong) {
    tabIntoPage();
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(w.PP->currentPage(), 1);
    EXPECT_EQ(focused(), w.catalogs().ERA[0]);
    press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w.PP->currentPage(), 0);
    EXPECT_EQ(focused(), w.catalogs().CRA[0]);
    press(Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(w.PP->currentPage(), 3) << "round, to the workbench";
    EXPECT_EQ(focused(), w.workbench().RGBS[0]);
}

TEST_F(Keyboard, CtrlMStoresAndCtrlRRecallsTheSlotTheKeyboardStandsOn) {
    QAction* store = w.palette().EditStoreMemory;
    QAction* recall = w.palette().EditRecallMemory;
    EXPECT_EQ(store->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    EXPECT_EQ(recall->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    EXPECT_TRUE(w.menuBar()->actions()[1]->menu()->actions().contains(store));

    w.catalogs().CRA_MouseDown(103, 0, 0);  // Tomato
    w.palette().slotGroup->moveTo(2, true);
    press(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(w.palette().MRA[2]->fill(), RGB(0xFF, 0x63, 0x47));
    EXPECT_FALSE(IsMarked(w.palette().MRA[2])) << "storing changes no mark";
    w.catalogs().CRA_MouseDown(0, 0, 0);
    press(Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(w.content->color(), RGB(0xFF, 0x63, 0x47));
    EXPECT_EQ(w.catalogs().EF[0]->text(), "MemoryColor 3");
    press(Qt::Key_Right);
    press(Qt::Key_Space);
    EXPECT_EQ(w.catalogs().EF[0]->text(), "MemoryColor 4");
}

}  // namespace
}  // namespace tintbook
