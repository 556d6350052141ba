// Picking catalog swatches in the real window, with fake services.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "tests/fakes.h"

namespace tintbook {
namespace {

using testing::FakeWindow;

class Picking : public ::testing::Test {
protected:
    FakeWindow f;
    MW& w = f.window;
};

TEST_F(Picking, PageOneSwatchWithTextTargetColoursTheSampleTexts) {
    w.RB[1]->setChecked(true);
    EXPECT_TRUE(w.CRA_MouseDown(39, 0, 0));
    const Color slate = RGB(0x2F, 0x4F, 0x4F);
    EXPECT_EQ(w.selectColor, slate);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(w.SST[i]->textColor(), slate);
    EXPECT_EQ(w.SST[3]->textColor(), RGB(0, 0, 0));
    EXPECT_EQ(w.EF[1]->text(), QStringLiteral("濃石板灰色"));
    EXPECT_EQ(w.HSt[1]->text(), QStringLiteral("2F4F4F"));
    EXPECT_EQ(w.MixRA->fill(), slate);
    EXPECT_EQ(w.backColor(), RGB(255, 255, 255));
    EXPECT_EQ(w.EF[0]->text(), QStringLiteral("ホワイト"));
    EXPECT_TRUE(IsMarked(w.CRA[39]));
    EXPECT_EQ(f.speech.texts(), std::vector<std::string>{"Dark Slate Gray"});
}

}  // namespace
}  // namespace tintbook
