// The shell of the window: frame, menus, copying, the corner buttons and dragging by the
// background.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <functional>

#include <gtest/gtest.h>

#include "tests/fakes.h"

namespace tintbook {
namespace {

using testing::FakeWindow;

class Shell : public ::testing::Test {
protected:
    FakeWindow f;
    MW& w = f.window;
    QString clipboard() { return QGuiApplication::clipboard()->text(); }
};

TEST_F(Shell, WindowFrameAndContentArea) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Tintbook(ColorName&Code)"));
    EXPECT_EQ(w.content->size(), QSize(800, 785));
    EXPECT_FALSE(w.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(w.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_EQ(w.backColor(), RGB(255, 255, 255));
    EXPECT_EQ(w.PP->currentPage(), 0);
    EXPECT_EQ(w.PP->tabBar()->tabText(3), QStringLiteral("RGB/CMY/HSV"));
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
}

TEST_F(Shell, MenusHoldTheirItemsShortcutsAndEnabledStates) {
    struct Row {
        QAction* action;
        const char* caption;
        QKeySequence keys;
        bool enabled;
    };
    const Row rows[] = {
        {w.FileQuit, "終了", QKeySequence(Qt::CTRL | Qt::Key_Q), true},
        {w.EditUndo, "取り消し", QKeySequence(Qt::CTRL | Qt::Key_Z), false},
        {w.EditCut, "カット", QKeySequence(Qt::CTRL | Qt::Key_X), false},
        {w.EditCopy, "コピー", QKeySequence(Qt::CTRL | Qt::Key_C), true},
        {w.EditPaste, "ペースト", QKeySequence(Qt::CTRL | Qt::Key_V), false},
        {w.EditClear, "クリア", QKeySequence(), false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.action->text(), QString::fromUtf8(r.caption)) << r.caption;
        EXPECT_EQ(r.action->shortcut(), r.keys) << r.caption;
        EXPECT_EQ(r.action->isEnabled(), r.enabled) << r.caption;
    }
    const QList<QAction*> menus = w.menuBar()->actions();
    ASSERT_EQ(menus.size(), 2);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("ファイル"));
    EXPECT_EQ(menus[1]->text(), QStringLiteral("編集"));
    EXPECT_TRUE(menus[1]->menu()->actions()[1]->isSeparator());
}

TEST_F(Shell, CopyPutsTheSelectedCodeOnTheClipboard) {
    w.EditCopy->trigger();
    EXPECT_EQ(clipboard(), QStringLiteral("000000")) << "nothing picked yet";
    w.selectColor = RGB(10, 11, 12);
    w.EditCopy->trigger();
    EXPECT_EQ(clipboard(), QStringLiteral("0A0B0C"));
}

// Ctrl+C pressed as a user presses it, on whatever has the focus: a text field with a
// selection copies the selection, anything else copies the selected colour's code.
TEST_F(Shell, CtrlCCopiesTheSelectionOrElseTheColour) {
    struct Row {
        const char* name;
        std::function<QWidget*(MW&)> focus;  // gives the focused widget, or none
        const char* copied;
    };
    const auto field = [](MW& m, const char* text) {
        // A field as a room adds it after the window is built: covered without asking.
        auto* added = new QLineEdit(QString::fromUtf8(text), m.PP->page(0));
        added->setGeometry(300, 700, 80, 20);
        added->show();
        return added;
    };
    const Row rows[] = {
        {"focus on nothing", [](MW&) { return nullptr; }, "0A0B0C"},
        {"focus on a radio button",
         [](MW& m) {
             m.RB[1]->setFocus();
             return m.RB[1];
         },
         "0A0B0C"},
        {"read-only name field clicked, nothing selected",
         [](MW& m) {
             QTest::mouseClick(m.EF[0], Qt::LeftButton);
             return m.EF[0];
         },
         "0A0B0C"},
        {"read-only name field with a selection",
         [](MW& m) {
             QTest::mouseClick(m.EF[0], Qt::LeftButton);
             m.EF[0]->setSelection(0, 2);
             return m.EF[0];
         },
         "ホワ"},
        {"editable field added later, nothing selected",
         [&field](MW& m) {
             QLineEdit* added = field(m, "128");
             added->setFocus();
             added->deselect();
             return added;
         },
         "0A0B0C"},
        {"editable field added later, with a selection",
         [&field](MW& m) {
             QLineEdit* added = field(m, "128");
             added->setFocus();
             added->setSelection(1, 2);
             return added;
         },
         "28"},
    };
    for (const Row& r : rows) {
        FakeWindow fresh;
        MW& win = fresh.window;
        win.selectColor = RGB(10, 11, 12);
        win.show();
        QApplication::setActiveWindow(&win);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&win)) << r.name;
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QWidget* focused = r.focus(win);
        if (!focused && QApplication::focusWidget())
            QApplication::focusWidget()->clearFocus();
        EXPECT_EQ(QApplication::focusWidget(), focused) << r.name;
        QTest::keyClick(focused ? focused : &win, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(clipboard().toStdString(), r.copied) << r.name;
    }
}

TEST_F(Shell, ResetButtonRestoresThePreviewButKeepsTheSelection) {
    w.RB[1]->setChecked(true);
    w.CRA_MouseDown(39, 0, 0);
    w.RB[2]->setChecked(true);
    w.ERA_MouseDown(5, 0, 0);
    w.RB[0]->setChecked(true);
    w.JRA_MouseDown(5, 0, 0);

    EXPECT_TRUE(w.BCV_MouseDown(0, 0, 0));
    EXPECT_EQ(w.backColor(), RGB(255, 255, 255));
    const char* names[] = {"ホワイト", "ブラック", "ブラック"};
    const char* codes[] = {"FFFFFF", "000000", "000000"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w.EF[i]->text(), QString::fromUtf8(names[i]));
        EXPECT_EQ(w.HSt[i]->text(), QString::fromUtf8(codes[i]));
        EXPECT_EQ(w.SST[i]->textColor(), RGB(0, 0, 0));
        EXPECT_EQ(w.Ln[i]->color(), RGB(0, 0, 0));
    }
    EXPECT_EQ(w.MixRA->fill(), RGB(255, 255, 255));
    EXPECT_TRUE(IsMarked(w.CRA[0]));
    EXPECT_FALSE(IsMarked(w.JRA[5]));
    EXPECT_EQ(w.cIndex[2], 5) << "the reset leaves the other groups' selection memory";
    EXPECT_EQ(w.cIndex[0], 0) << "the reset records the swatch it marks";
    w.EditCopy->trigger();
    EXPECT_EQ(clipboard(), QStringLiteral("FF7F8F")) << "copy still gives the colour picked last";
}

TEST_F(Shell, HintButtonTakesThePressAndChangesNothing) {
    w.RB[1]->setChecked(true);
    w.CRA_MouseDown(8, 0, 0);
    EXPECT_TRUE(w.BCV_MouseDown(2, 0, 0));
    EXPECT_TRUE(w.RB[1]->isChecked());
    EXPECT_EQ(w.EF[1]->text(), QStringLiteral("黒色"));
    EXPECT_TRUE(IsMarked(w.CRA[8]));
}

TEST_F(Shell, DraggingTheBareBackgroundMovesTheWindowAndChoosesTheBackground) {
    w.RB[2]->setChecked(true);
    w.move(100, 100);
    const QPoint start = w.pos();
    EXPECT_TRUE(w.MouseDown(200, 20));
    w.MouseDrag(230, 25);
    EXPECT_EQ(w.pos(), start + QPoint(30, 5));
    EXPECT_TRUE(w.RB[0]->isChecked());
}

TEST_F(Shell, OnlyPressesOnTheBareBackgroundChooseTheBackground) {
    w.show();
    struct Row {
        const char* name;
        QPoint windowPoint;
        bool choosesBackground;
    };
    const Row rows[] = {
        {"bare background", {200, 20}, true},  {"white backdrop", {300, 735}, false},
        {"tab panel", {770 - 10, 300}, false}, {"code label", {240, 40}, false},
        {"memory hint", {60, 772}, false},
    };
    for (const Row& r : rows) {
        w.RB[2]->setChecked(true);
        QWidget* target = w.content->childAt(r.windowPoint);
        QWidget* receiver = target ? target : w.content;
        QTest::mousePress(receiver, Qt::LeftButton, {},
                          receiver->mapFrom(w.content, r.windowPoint));
        QTest::mouseRelease(receiver, Qt::LeftButton, {},
                            receiver->mapFrom(w.content, r.windowPoint));
        EXPECT_EQ(w.RB[0]->isChecked(), r.choosesBackground) << r.name;
    }
}

TEST_F(Shell, SwitchingPagesChangesOnlyThePageShown) {
    w.CRA_MouseDown(39, 0, 0);
    for (int page : {1, 2, 3, 0}) {
        w.PP->setCurrentPage(page);
        EXPECT_EQ(w.PP->currentPage(), page);
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(w.PP->page(p)->isVisibleTo(&w), p == page);
    }
    EXPECT_EQ(w.selectColor, RGB(0x2F, 0x4F, 0x4F));
    EXPECT_TRUE(IsMarked(w.CRA[39]));
}

}  // namespace
}  // namespace tintbook
