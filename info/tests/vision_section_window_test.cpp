// The colour-vision section of the information window beside the real main window, with fake
// services: colours picked from the catalog as a user picks them, the severity set with the
// slider's keys, and what each viewer's row shows.
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "catalogs/catalogs.h"
#include "info/info_panel.h"
#include "names/catalog_rows.h"
#include "tests/fakes.h"

namespace tintbook {
namespace {

using testing::FakeWindow;

// The swatch of a web colour name on page 1.
Swatch* WebSwatch(MW& w, std::string_view name) {
    const auto row = std::find_if(kWebColorRows.begin(), kWebColorRows.end(),
                                  [name](const CatalogRow& r) { return r.label == name; });
    EXPECT_NE(row, kWebColorRows.end()) << name;
    return w.catalogs().CRA[std::size_t(row - kWebColorRows.begin())];
}

// The last column of an image with a pixel other than the top-right corner's, or -1.
int RightmostInk(const QImage& image) {
    const QRgb ground = image.pixel(image.width() - 1, 0);
    for (int x = image.width() - 1; x >= 0; --x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) != ground)
                return x;
        }
    }
    return -1;
}

// The main window and the information window opened with Ctrl+I.
struct VisionWindow : ::testing::Test {
    FakeWindow f;
    MW& w = f.window;
    QTemporaryDir settings;
    std::unique_ptr<InfoPanel> panel =
        std::make_unique<InfoPanel>(w, settings.filePath(QStringLiteral("info.ini")));
    VisionSection* vision = panel->vision;

    VisionWindow() {
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_I, Qt::ControlModifier);
        QCoreApplication::processEvents();
        EXPECT_TRUE(panel->isVisible());
    }
    void click(QWidget* control) {
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(4, 4));
        QCoreApplication::processEvents();
    }
    // A swatch picked on a preview target: 0 background, 1 text, 2 line.
    void pick(int target, std::string_view name) {
        click(w.catalogs().RB[std::size_t(target)]);
        click(WebSwatch(w, name));
    }
    void pickWithPicker(int target, Color c) {
        click(w.catalogs().RB[std::size_t(target)]);
        f.picker.answer = c;
        click(w.catalogs().BBPicker);
    }
    // The rows whose warning shows.
    std::vector<std::size_t> warned() const {
        std::vector<std::size_t> rows;
        for (std::size_t k = 0; k < VisionSection::kViewerCount; ++k) {
            if (vision->warning[k]->isVisible())
                rows.push_back(k);
        }
        return rows;
    }
    std::string ratios() const {
        std::string text;
        for (const QLabel* r : vision->ratio)
            text += r->text().toStdString() + " ";
        return text;
    }
    void press(Qt::Key key) {
        vision->severity->setFocus();
        QTest::keyClick(vision->severity, key);
        QCoreApplication::processEvents();
    }
};

// FireBrick on Lime passes AA (4.86:1) for normal vision; a deuteranope sees 3.87:1. The values
// are the command line's (--simulate, --contrast), which the unit tests hold to culori.
TEST_F(VisionWindow, RedTextOnGreenWarnsTheDeuteranopeOnly) {
    pick(1, "FireBrick");
    pick(0, "Lime");
    EXPECT_EQ(panel->textVerdicts[0]->text(), QStringLiteral("合格"));
    EXPECT_EQ(warned(), std::vector<std::size_t>{1});
    EXPECT_EQ(ratios(), "7.16:1 3.87:1 4.53:1 4.87:1 ");
    EXPECT_EQ(vision->codes[1]->text(),
              QStringLiteral("選択 #EFD63A　背景 #EFD63A\n文字 #74671B　線　 #000000"));
    EXPECT_EQ(vision->nameChip[1]->fill(), RGB(0xEF, 0xD6, 0x3A));
    EXPECT_EQ(vision->name[1]->text(), QStringLiteral("CanaryYellow"));
    EXPECT_TRUE(vision->name[1]->toolTip().endsWith(QStringLiteral("#EDD634")))
        << vision->name[1]->toolTip().toStdString();
    // The sample paints the simulated background.
    const QImage sample = vision->sample[1]->grab().toImage();
    EXPECT_EQ(FromQColor(sample.pixelColor(4, 4)), RGB(0xEF, 0xD6, 0x3A));
}

TEST_F(VisionWindow, TheSeverityFollowsTheSlidersKeys) {
    pick(1, "FireBrick");
    pick(0, "Lime");
    EXPECT_EQ(vision->severityText->text(), QStringLiteral("100 %"));
    press(Qt::Key_Home);
    EXPECT_EQ(vision->severityText->text(), QStringLiteral("0 %"));
    EXPECT_EQ(warned(), std::vector<std::size_t>{}) << "0 % is normal vision";
    EXPECT_EQ(ratios(), "4.86:1 4.86:1 4.86:1 4.86:1 ");
    EXPECT_EQ(vision->codes[2]->text(),
              QStringLiteral("選択 #00FF00　背景 #00FF00\n文字 #B22222　線　 #000000"));
    for (int step = 0; step < 5; ++step)
        press(Qt::Key_PageUp);
    EXPECT_EQ(vision->severityText->text(), QStringLiteral("50 %"));
    // As `tintbook --simulate deutan:50% lime` and `... firebrick` print them.
    EXPECT_EQ(vision->codes[1]->text(),
              QStringLiteral("選択 #CDE52E　背景 #CDE52E\n文字 #89561C　線　 #000000"));
    press(Qt::Key_End);
    EXPECT_EQ(vision->severityText->text(), QStringLiteral("100 %"));
    EXPECT_EQ(warned(), std::vector<std::size_t>{1});
}

// Only text that passes for normal vision and fails for a viewer is marked: text that fails for
// everyone is the contrast section's business.
TEST_F(VisionWindow, NoWarningWhereNormalVisionFailsTooOrEveryonePasses) {
    pickWithPicker(1, RGB(0x77, 0x77, 0x77));  // on white: 4.47:1
    EXPECT_EQ(panel->textVerdicts[0]->text(), QStringLiteral("不合格"));
    EXPECT_EQ(warned(), std::vector<std::size_t>{});
    pickWithPicker(1, RGB(0, 0, 0));
    EXPECT_EQ(ratios(), "21.00:1 21.00:1 21.00:1 21.00:1 ");
    EXPECT_EQ(warned(), std::vector<std::size_t>{});
}

// LimeGreen looks like MediumAquaMarine to a tritanope: the row says so in a sentence, and the
// long name takes the room the window has beside it, cut with "…" only where it has none, so
// that it never widens the window.
TEST_F(VisionWindow, ALongNameTakesTheRoomThereIsAndNeverWidensTheWindow) {
    pick(1, "FireBrick");
    const int least = vision->minimumSizeHint().width();
    pick(2, "LimeGreen");
    QLabel* tritan = vision->name[2];
    ASSERT_EQ(tritan->text(), QStringLiteral("MediumAquaMarine"));
    EXPECT_TRUE(tritan->toolTip().startsWith(
        QStringLiteral("LimeGreen（#32CD32） は、3型色覚（強さ 100 %）の人には MediumAquaMarine "
                       "のように見えます")))
        << tritan->toolTip().toStdString();
    EXPECT_EQ(vision->minimumSizeHint().width(), least);

    const int whole = tritan->fontMetrics().horizontalAdvance(tritan->text());
    panel->resize(panel->minimumSizeHint().width(), panel->height());
    QCoreApplication::processEvents();
    ASSERT_LT(tritan->contentsRect().width(), whole) << "the least window is too wide to cut";
    // Cut with "…", the text ends inside the cell; cut off by the cell's edge, it would run
    // into the last column.
    const int inked = RightmostInk(tritan->grab().toImage());
    EXPECT_GT(inked, tritan->width() / 2) << "the name is painted";
    EXPECT_LT(inked, tritan->width() - 2) << "the name runs into the edge of its cell";

    panel->resize(panel->minimumSizeHint().width() + 200, panel->height());
    QCoreApplication::processEvents();
    EXPECT_GE(tritan->contentsRect().width(), whole) << "a wide window shows the whole name";
}

TEST_F(VisionWindow, SaysTheMatricesActInLinearLight) {
    const QList<QLabel*> labels = vision->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](const QLabel* l) {
        return l->text().contains(QStringLiteral("行列は線形光の sRGB にかけ"));
    }));
}

}  // namespace
}  // namespace tintbook
