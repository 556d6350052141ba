// The "Picker" button where the desktop keeps the screen from the program: a choice between
// the desktop's screen pick and the colour dialog, and the picked colour taken as the
// sampler's is, named "??????"; a cancel changes nothing and a failure is said, never black.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/fakes.h"

namespace tintbook {
namespace {

using testing::FakeWindow;

// The three channels differ, so a swapped pair would show in the code and in the workbench value.
constexpr Color kPicked = RGB(0x12, 0x34, 0x56);
// This is the colour of CRA[39], which SetUp picks.
constexpr Color kSlate = RGB(0x2F, 0x4F, 0x4F);

// Each test starts with a slate selection and Text as the target. A press of the button gets its
// answer from the fake dialog, while a screen pick stays pending in its fake until the test calls
// answer, so the time between can be checked as well.
class ScreenPickFlow : public ::testing::Test {
protected:
    // Held by pointer so that a test can destroy the window while a pick is still pending.
    std::unique_ptr<FakeWindow> f = std::make_unique<FakeWindow>();
    // This refers into the object that f owns and must not be used after f.reset().
    MW& w = f->window;

    void SetUp() override {
        w.show();
        f->screenPick.screenClosed = true;
        f->screen.readable = false;                             // as on a Wayland desktop
        // The pick comes before the change of target, so it goes to the background; Text keeps its
        // black and its own name, and a colour wrongly taken for it would show.
        w.catalogs().CRA_MouseDown(39, 0, 0);                   // DarkSlateGray, marked
        QTest::mouseClick(w.catalogs().RB[1], Qt::LeftButton);  // the Text target
        // Whatever the steps above made the program say is dropped, so a test sees only the speech
        // that its own actions cause.
        f->speech.spoken.clear();
    }
    void pressPicker(std::optional<int> choice) {
        // The answer has to be in place before the click, which brings up the question: 0 is the
        // screen pick, 1 the colour dialog, and no value means that the question was closed.
        f->dialogs.choice = choice;
        QTest::mouseClick(w.catalogs().BBPicker, Qt::LeftButton);
    }
    // The preview and the selection as they stand after the DarkSlateGray pick.
    void expectUntouched(const char* name) {
        // The selection is slate while the Text target is still black, because the slate was
        // picked for the background.
        EXPECT_EQ(w.selectColor, kSlate) << name;
        EXPECT_EQ(w.catalogs().EF[1]->text(), QStringLiteral("ブラック")) << name;
        EXPECT_EQ(w.catalogs().SST[0]->textColor(), RGB(0, 0, 0)) << name;
        EXPECT_TRUE(IsMarked(w.catalogs().CRA[39])) << name;
    }
};

TEST_F(ScreenPickFlow, ThePickedColourIsTakenAsTheSamplersWithAlt) {
    pressPicker(0);
    ASSERT_EQ(f->dialogs.offered.size(), 1u);
    EXPECT_EQ(f->dialogs.offered[0],
              (QStringList{QStringLiteral("画面から取る"), QStringLiteral("カラーの選択…")}));
    ASSERT_EQ(f->screenPick.picks, 1);
    EXPECT_EQ(w.selectColor, kSlate) << "nothing is taken before the user has pointed";

    // Only now does the desktop's reply arrive. The checks after it follow the colour through the
    // target, the sampler, the palette and the workbench.
    f->screenPick.answer({kPicked, {}});
    EXPECT_EQ(w.selectColor, kPicked);
    EXPECT_EQ(w.catalogs().EF[1]->text(), QStringLiteral("??????"));
    EXPECT_EQ(w.catalogs().HSt[1]->text(), QStringLiteral("123456"));
    EXPECT_EQ(w.catalogs().SST[0]->textColor(), kPicked);
    EXPECT_EQ(w.sampler().MouseRA->fill(), kPicked) << "shown as the colour sampled last";
    EXPECT_EQ(w.sampler().CEF[0]->text() + w.sampler().CEF[1]->text() + w.sampler().CEF[2]->text(),
              QStringLiteral("123456"));
    EXPECT_EQ(w.palette().MixRA->fill(), kPicked);
    EXPECT_EQ(w.workbench().RGBRA[0]->fill(), kPicked);
    EXPECT_EQ(w.workbench().RGBS[2]->value(), 0x56) << "the workbench follows";
    EXPECT_FALSE(IsMarked(w.catalogs().CRA[39]));
    EXPECT_TRUE(f->picker.prompts.empty()) << "the colour dialog stays closed";
    EXPECT_TRUE(f->speech.spoken.empty());
    EXPECT_TRUE(f->dialogs.messages.empty());
}

TEST_F(ScreenPickFlow, OtherAnswersLeaveTheColourAsItWas) {
    struct Row {
        const char* name;
        // An empty result is a cancel; a result without a colour but with a text is a failure, and
        // that text is what the warning must show.
        ScreenPickResult result;
        const char* message;  // the warning shown; "" for none
    };
    const Row rows[] = {
        {"the user cancels the desktop's pick", {}, ""},
        {"no portal answers",
         {std::nullopt, QStringLiteral("画面の色を取れませんでした。")},
         "画面の色を取れませんでした。"},
    };
    for (const Row& row : rows) {
        // The rows share one window, so the messages of the row before must go before they are
        // counted.
        f->dialogs.messages.clear();
        pressPicker(0);
        f->screenPick.answer(row.result);
        expectUntouched(row.name);
        EXPECT_EQ(w.sampler().MouseRA->fill(), RGB(0xFF, 0xFF, 0xFF))
            << row.name << ": never black";
        if (*row.message == 0) {
            EXPECT_TRUE(f->dialogs.messages.empty()) << row.name;
        } else {
            ASSERT_EQ(f->dialogs.messages.size(), 1u) << row.name;
            EXPECT_TRUE(f->dialogs.messages[0].warning) << row.name;
            EXPECT_EQ(f->dialogs.messages[0].text, QString::fromUtf8(row.message)) << row.name;
        }
    }
}

TEST_F(ScreenPickFlow, TheColourDialogIsTheOtherChoice) {
    f->picker.answer = kPicked;
    pressPicker(1);
    EXPECT_EQ(f->screenPick.picks, 0);
    EXPECT_EQ(f->picker.prompts, std::vector<QString>{QStringLiteral("カラーの選択")});
    EXPECT_EQ(w.catalogs().EF[1]->text(), QStringLiteral("PikerSelectColor"));
    EXPECT_EQ(w.selectColor, kPicked);
}

TEST_F(ScreenPickFlow, ClosingTheQuestionDoesNothing) {
    pressPicker(std::nullopt);
    EXPECT_EQ(f->screenPick.picks, 0);
    EXPECT_TRUE(f->picker.prompts.empty());
    expectUntouched("closed");
}

TEST_F(ScreenPickFlow, WhereTheScreenCanBeReadThePickerOpensTheDialogAtOnce) {
    f->screenPick.screenClosed = false;
    // The 0 is not used here, since no question is asked; it would lead to a screen pick if one
    // were.
    pressPicker(0);
    EXPECT_TRUE(f->dialogs.questions.empty());
    EXPECT_EQ(f->screenPick.picks, 0);
    EXPECT_EQ(f->picker.prompts.size(), 1u);
}

TEST_F(ScreenPickFlow, AnAnswerAfterTheWindowHasClosedIsDropped) {
    pressPicker(0);
    // The callback is moved out of the fake first, because the fake is destroyed together with the
    // window in the next step. The local copy can then still be called, as a late reply from the
    // desktop would be.
    std::function<void(ScreenPickResult)> late = std::exchange(f->screenPick.pending, nullptr);
    f.reset();
    late({kPicked, {}});  // must not reach the window that is gone
}

}  // namespace
}  // namespace tintbook
