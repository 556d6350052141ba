// The history of picks in the information window beside the real main window, with fake
// services: what counts and in which order, the limit, the next run, a slider drag and Alt
// counted once, and an entry picked again and dragged.
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "info/history_section.h"
#include "info/info_panel.h"
#include "tests/fakes.h"
#include "ui/color_drag.h"

namespace tintbook {
namespace {

using testing::FakeWindow;

constexpr Color kSlate = RGB(0x2F, 0x4F, 0x4F);  // CRA(39), DarkSlateGray

// The program's way: the history kept from the start, the panel built when asked for.
struct Session {
    FakeWindow f;
    MW& w = f.window;
    InfoPanelOnDemand info;

    explicit Session(const QString& settingsFile) : info(w, settingsFile) {
        for (ModeTimer* t : {w.cornerView().TM0, w.cornerView().TM1, w.sampler().TM2})
            t->setMode(0);  // the test ticks by itself
        w.show();
    }
    HistorySection& section() {
        w.EditInfo->setChecked(true);
        return *info.panel()->history;
    }
    // Waits until the last change has counted, as a user's next act does: the quiet, and as
    // long again as a slow (sanitizer) build needs.
    void settle() {
        QTest::qWait(int(PickHistory::kQuiet.count()) + 50);
        QDeadlineTimer limit(10000);
        while (info.history().settling() && !limit.hasExpired())
            QTest::qWait(20);
        QTest::qWait(50);  // the list follows on the next turn
    }
    // The colours listed, newest first, once the last change has settled.
    std::vector<Color> listed() {
        settle();
        return shown();
    }
    // The colours listed now.
    std::vector<Color> shown() {
        std::vector<Color> colours;
        for (const HistorySection::Entry& e : section().entries) {
            if (e.text->isVisible())
                colours.push_back(e.swatch->fill());
        }
        return colours;
    }
    void click(QWidget* control, Modifiers keys = {}) {
        f.keyboard.held = keys;
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(4, 4));
        f.keyboard.held = {};
    }
    void pickWithPicker(Color c) {
        f.picker.answer = c;
        click(w.catalogs().BBPicker);
    }
};

struct History : ::testing::Test {
    QTemporaryDir dir;
    QString settingsFile = dir.filePath(QStringLiteral("Tintbook-ColorInfo.ini"));
};

TEST_F(History, NewestFirstAndARepeatOfTheNewestCountsOnce) {
    Session run(settingsFile);
    EXPECT_TRUE(run.listed().empty()) << "the colour restored at start is not a pick";
    run.click(run.w.catalogs().CRA[39]);
    EXPECT_EQ(run.listed(), (std::vector<Color>{kSlate}));
    run.click(run.w.catalogs().CRA[0]);
    run.settle();
    run.click(run.w.catalogs().CRA[0]);  // again: the newest already
    EXPECT_EQ(run.listed(), (std::vector<Color>{kWhite, kSlate}));
    run.click(run.w.catalogs().CRA[39]);  // an older one again comes on top
    EXPECT_EQ(run.listed(), (std::vector<Color>{kSlate, kWhite, kSlate}));

    const HistorySection::Entry& newest = run.section().entries[0];
    EXPECT_TRUE(newest.text->text().startsWith(QStringLiteral("2F4F4F")));
    EXPECT_TRUE(newest.text->text().contains(QStringLiteral("DarkSlateGray")));
    EXPECT_FALSE(newest.text->accessibleName().isEmpty());
    EXPECT_FALSE(newest.swatch->accessibleName().isEmpty());
}

TEST_F(History, ItHoldsThirtyAndTheNextRunHasThem) {
    {
        QFile file(settingsFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        QByteArray codes;
        for (int k = 0; k < 30; ++k)
            codes += QByteArray::number(0x010101 * (k + 1), 16).rightJustified(6, '0') + ' ';
        file.write("[History]\ncolors=" + codes.trimmed() + "\n");
    }
    {
        Session run(settingsFile);
        std::vector<Color> listed = run.listed();
        ASSERT_EQ(listed.size(), 30u);
        EXPECT_EQ(listed.front(), RGB(1, 1, 1));
        EXPECT_EQ(listed.back(), RGB(30, 30, 30));
        run.click(run.w.catalogs().CRA[39]);
        listed = run.listed();
        ASSERT_EQ(listed.size(), 30u) << "the oldest goes";
        EXPECT_EQ(listed.front(), kSlate);
        EXPECT_EQ(listed.back(), RGB(29, 29, 29));
        run.pickWithPicker(RGB(0x12, 0x34, 0x56));
        run.w.close();  // written as the program ends, a moment after the last pick
    }
    Session next(settingsFile);
    const std::vector<Color> listed = next.listed();
    ASSERT_EQ(listed.size(), 30u);
    EXPECT_EQ(listed[0], RGB(0x12, 0x34, 0x56));
    EXPECT_EQ(listed[1], kSlate);
    EXPECT_EQ(listed[2], RGB(1, 1, 1));
    QFile file(settingsFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("[History]\ncolors=123456 2F4F4F 010101 020202 "))
        << "in the information window's settings, codes apart by spaces";
}

TEST_F(History, ADamagedListKeepsWhatReads) {
    QFile file(settingsFile);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[History]\ncolors=2F4F4F zz 12345 ABCDEF0 f0f8ff\n");
    file.close();
    Session run(settingsFile);
    EXPECT_EQ(run.listed(), (std::vector<Color>{kSlate, RGB(0xF0, 0xF8, 0xFF)}));
}

// Where a slider's thumb stands, in the slider's own coordinates.
QPoint ThumbCentre(const QSlider* s) {
    const int thumb = s->style()->pixelMetric(QStyle::PM_SliderLength, nullptr, s);
    const int span = s->width() - thumb;
    return {
        QStyle::sliderPositionFromValue(s->minimum(), s->maximum(), s->value(), span) + thumb / 2,
        s->height() / 2};
}

TEST_F(History, ASliderDragCountsOnceAtTheRelease) {
    Session run(settingsFile);
    run.w.PP->setCurrentPage(3);
    run.w.workbench().ChangeColorCV(RGB(0, 0, 0));
    (void)run.listed();
    Slider* green = run.w.workbench().RGBS[1];
    const QPoint from = ThumbCentre(green);
    QTest::mousePress(green, Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4; ++step) {
        const QPoint to = from + QPoint(30 * step, 0);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), QPointF(green->mapToGlobal(to)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(green, &move);
        QTest::qWait(int(PickHistory::kQuiet.count()) + 50);  // held longer than the quiet
    }
    EXPECT_TRUE(run.shown().empty()) << "nothing while the thumb is held";
    QTest::mouseRelease(green, Qt::LeftButton, {}, from + QPoint(120, 0));
    const Color released = run.w.selectColor;
    EXPECT_NE(released, RGB(0, 0, 0));
    EXPECT_EQ(run.listed(), (std::vector<Color>{released}));

    // A key held on the slider repeats faster than the quiet: one entry too. On a loaded
    // machine one key may take longer than the quiet to handle, and the history rightly counts
    // the colour it rested on; such a run says nothing of the repeat.
    green->setFocus();
    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> ends{clock.elapsed()};
    for (int k = 0; k < 10; ++k) {
        QTest::keyClick(green, Qt::Key_Right, {}, 20);
        ends.push_back(clock.elapsed());
    }
    // Two colours in a row come within two keys' handling.
    qint64 longestGap = 0;
    for (std::size_t k = 2; k < ends.size(); ++k)
        longestGap = std::max(longestGap, ends[k] - ends[k - 2]);
    if (longestGap >= PickHistory::kQuiet.count())
        GTEST_SKIP() << "two keys took " << longestGap << " ms, longer than the quiet";
    EXPECT_EQ(run.listed(), (std::vector<Color>{run.w.selectColor, released}));
}

TEST_F(History, AltCountsTheColourItLeavesWhenLetGo) {
    Session run(settingsFile);
    run.f.keyboard.held.option = true;
    for (const Color c : {RGB(1, 2, 3), RGB(4, 5, 6), RGB(7, 8, 9)}) {
        run.f.screen.pixel = c;
        run.w.sampler().TM2_Action();
        QTest::qWait(int(PickHistory::kQuiet.count()) + 50);
    }
    EXPECT_TRUE(run.shown().empty()) << "nothing while Alt is held";
    run.f.keyboard.held.option = false;
    EXPECT_EQ(run.listed(), (std::vector<Color>{RGB(7, 8, 9)}));
}

TEST_F(History, AClickPicksAnEntryAgainAsAMemoryColourIsRecalled) {
    Session run(settingsFile);
    run.click(run.w.catalogs().CRA[39]);
    run.settle();
    run.pickWithPicker(RGB(0x12, 0x34, 0x56));
    ASSERT_EQ(run.listed().size(), 2u);
    run.w.catalogs().RB[1]->setChecked(true);  // the sample texts
    run.f.speech.spoken.clear();

    run.click(run.section().entries[1].text);
    EXPECT_EQ(run.w.selectColor, kSlate);
    EXPECT_EQ(run.w.catalogs().EF[1]->text(), QStringLiteral("HistoryColor"));
    EXPECT_EQ(run.w.catalogs().HSt[1]->text(), QStringLiteral("2F4F4F"));
    EXPECT_EQ(run.w.catalogs().SST[0]->textColor(), kSlate);
    EXPECT_EQ(run.w.palette().MixRA->fill(), kSlate);
    EXPECT_FALSE(IsMarked(run.w.catalogs().CRA[39])) << "marks are released";
    EXPECT_TRUE(run.f.speech.spoken.empty()) << "as a memory recall, nothing is said";
    EXPECT_EQ(run.listed().front(), kSlate) << "and it is the newest pick";

    run.settle();
    run.click(run.section().entries[1].swatch);  // the swatch picks as well
    EXPECT_EQ(run.w.selectColor, RGB(0x12, 0x34, 0x56));
}

TEST_F(History, ShiftDragsAnEntryToAMemorySlot) {
    Session run(settingsFile);
    run.click(run.w.catalogs().CRA[39]);
    ASSERT_EQ(run.listed().size(), 1u);
    const Color before = run.w.selectColor;
    for (QWidget* from : std::initializer_list<QWidget*>{run.section().entries[0].swatch,
                                                         run.section().entries[0].text}) {
        run.f.keyboard.held.shift = true;
        QTest::mousePress(from, Qt::LeftButton, Qt::ShiftModifier, QPoint(4, 4));
        QTest::mouseRelease(from, Qt::LeftButton, Qt::ShiftModifier, QPoint(4, 4));
        run.f.keyboard.held.shift = false;
        ASSERT_FALSE(run.f.drag.sources.empty());
        EXPECT_EQ(run.f.drag.sources.back(), run.section().entries[0].swatch);
        run.w.palette().MRA_DropObject(5, *run.f.drag.last);
        EXPECT_EQ(run.w.palette().MRA[5]->fill(), kSlate);
        run.w.palette().MRA[5]->setFill(RGB(255, 255, 255));
    }
    EXPECT_EQ(run.w.selectColor, before) << "a drag picks nothing";
    EXPECT_EQ(run.f.drag.sources.size(), 2u);
}

}  // namespace
}  // namespace tintbook
