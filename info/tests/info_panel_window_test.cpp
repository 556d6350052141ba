// The colour information window beside the real main window, with fake services: opening it,
// following every way a colour is picked, copying forms, picking from it, contrast and search.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#define Q_TEST_QPIXMAPCACHE
#include <QPixmapCache>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "color/css.h"
#include "color/css_keywords.h"
#include "info/info_panel.h"
#include "tests/fakes.h"
#include "tests/heap_in_use.h"

namespace tintbook {
namespace {

using testing::FakeWindow;
using testing::HeapInUse;

constexpr Color kSlate = RGB(0x2F, 0x4F, 0x4F);

// The ratio a contrast line ends with, after its last full-width space: "21.00:1".
std::string Ratio(const QLabel* line) {
    return line->text().section(QChar(0x3000), -1).toStdString();
}

// The queued notice runs on the next turn of the event loop.
void Settle() {
    QCoreApplication::processEvents();
}

// The main window with fakes and the panel beside it, shown as the program shows them.
struct Session {
    FakeWindow f;
    MW& w = f.window;
    QTemporaryDir settingsDir;
    QString settingsFile = settingsDir.filePath(QStringLiteral("info.ini"));
    std::unique_ptr<InfoPanel> panel = std::make_unique<InfoPanel>(w, settingsFile);

    Session() {
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    void open() {
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        QTest::keyClick(&w, Qt::Key_I, Qt::ControlModifier);
        Settle();
    }
    bool rememberedOpen() {
        return QSettings(settingsFile, QSettings::IniFormat).value("InfoPanel/open").toBool();
    }
    void click(QWidget* control, Modifiers keys = {}) {
        f.keyboard.held = keys;
        Qt::KeyboardModifiers qtKeys;
        qtKeys.setFlag(Qt::ShiftModifier, keys.shift);
        qtKeys.setFlag(Qt::ControlModifier, keys.command);
        qtKeys.setFlag(Qt::AltModifier, keys.option);
        QTest::mouseClick(control, Qt::LeftButton, qtKeys, QPoint(4, 4));
        f.keyboard.held = {};
        Settle();
    }
    // The user's own colour through the picker button, on a target.
    void pickWithPicker(Color c, int target = 0) {
        w.catalogs().RB[std::size_t(target)]->setChecked(true);
        f.picker.answer = c;
        click(w.catalogs().BBPicker);
    }
    // Typed keys for ASCII; Japanese arrives committed by the input method, as an IME sends it.
    void type(const char* text) {
        panel->search->clear();
        panel->search->setFocus();
        const QString s = QString::fromUtf8(text);
        const bool ascii =
            std::all_of(s.begin(), s.end(), [](QChar ch) { return ch.unicode() < 128; });
        if (ascii) {
            QTest::keyClicks(panel->search, s);
            return;
        }
        QInputMethodEvent commit;
        commit.setCommitString(s);
        QApplication::sendEvent(panel->search, &commit);
    }
    int markedCount() {
        int n = 0;
        for (const auto* family :
             {&w.catalogs().CRA, &w.catalogs().ERA, &w.catalogs().JRA, &w.catalogs().WRA}) {
            for (Swatch* s : *family)
                n += IsMarked(s);
        }
        return n;
    }
    QString shownCode() { return panel->sampleCode->text(); }
};

struct InfoWindow : ::testing::Test, Session {};

TEST_F(InfoWindow, CtrlIOpensAndClosesItAndTheSettingsFileRemembers) {
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(w.EditInfo->text(), QStringLiteral("色の情報"));
    open();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(w.EditInfo->isChecked());
    EXPECT_EQ(panel->windowTitle(), QStringLiteral("色の情報"));
    EXPECT_TRUE(rememberedOpen());

    // From the panel's own search field, which has the focus, the same keys close it.
    panel->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
    panel->search->setFocus();
    QTest::keyClick(panel->search, Qt::Key_I, Qt::ControlModifier);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FALSE(w.EditInfo->isChecked());
    EXPECT_FALSE(rememberedOpen());
    EXPECT_TRUE(panel->search->text().isEmpty()) << "the keys went to the shortcut, not the field";

    // The next run opens it again when it was open at the end of this one.
    open();
    FakeWindow next;
    next.window.show();
    InfoPanel again(next.window, settingsFile);
    EXPECT_TRUE(again.isVisible());
    EXPECT_TRUE(next.window.EditInfo->isChecked());
}

TEST_F(InfoWindow, ClosingThePanelUnchecksTheMenuItemButQuittingKeepsItOpenForNextTime) {
    open();
    panel->close();
    EXPECT_FALSE(w.EditInfo->isChecked());
    EXPECT_FALSE(rememberedOpen());

    open();
    panel->move(panel->pos() + QPoint(40, 30));  // the user moves it
    const QPoint moved = panel->pos();
    w.close();  // the program ends; whatever it does to the panel is not the user closing it
    panel->close();
    EXPECT_TRUE(rememberedOpen());

    FakeWindow next;
    next.window.show();
    InfoPanel again(next.window, settingsFile);
    EXPECT_EQ(again.pos(), moved) << "the place it had when the program ended";
}

// The program builds the panel when the user first opens it, or at start when it was open at
// the end of the last run; Ctrl+I that builds it also opens it.
TEST(InfoWindowOnDemand, BuiltAtTheFirstCtrlIOrAtStartWhenItWasLeftOpen) {
    QTemporaryDir dir;
    const QString settingsFile = dir.filePath(QStringLiteral("info.ini"));
    const auto start = [&settingsFile](FakeWindow& run) {
        run.window.show();
        run.window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&run.window));
        return std::make_unique<InfoPanelOnDemand>(run.window, settingsFile);
    };
    {
        FakeWindow first;
        const auto info = start(first);
        EXPECT_EQ(info->panel(), nullptr) << "a first start builds no panel";
        QTest::keyClick(&first.window, Qt::Key_I, Qt::ControlModifier);
        ASSERT_NE(info->panel(), nullptr);
        EXPECT_TRUE(info->panel()->isVisible());
        EXPECT_TRUE(first.window.EditInfo->isChecked());
        first.window.close();
    }
    {
        FakeWindow second;
        const auto info = start(second);
        ASSERT_NE(info->panel(), nullptr) << "left open, it is built at start";
        EXPECT_TRUE(info->panel()->isVisible());
        QTest::keyClick(&second.window, Qt::Key_I, Qt::ControlModifier);
        EXPECT_FALSE(info->panel()->isVisible());
    }
    FakeWindow third;
    EXPECT_EQ(start(third)->panel(), nullptr) << "closed at the end, it waits to be asked again";
}

TEST_F(InfoWindow, TheSettingsFileIsItsOwnAndThePreferencesFileKeepsItsName) {
    open();
    EXPECT_TRUE(QFile::exists(settingsFile));
    EXPECT_FALSE(QFileInfo(settingsFile).fileName().contains(QStringLiteral("Tintbook.Pref")));
}

TEST(InfoWindowRows, FollowsEveryWayTheColourChanges) {
    struct Path {
        const char* name;
        std::function<void(Session&)> act;
        Color expected;
    };
    const Path paths[] = {
        {"swatch pick", [](Session& t) { t.click(t.w.catalogs().CRA[39]); }, kSlate},
        {"slider step",
         [](Session& t) {
             t.w.PP->setCurrentPage(3);
             t.click(t.w.catalogs().CRA[39]);  // the sliders at 47, 79, 79
             t.w.workbench().RGBS[0]->setFocus();
             QTest::keyClick(t.w.workbench().RGBS[0], Qt::Key_Right);
             Settle();
         },
         RGB(48, 79, 79)},
        {"memory recall",
         [](Session& t) {
             t.pickWithPicker(RGB(0x12, 0x34, 0x56));
             t.click(t.w.palette().MRA[3], {.command = true});
             t.pickWithPicker(RGB(0, 0, 0));
             t.click(t.w.palette().MRA[3]);
         },
         RGB(0x12, 0x34, 0x56)},
        {"well click",
         [](Session& t) {
             t.click(t.w.catalogs().CRA[39]);  // fills the well
             t.pickWithPicker(RGB(0, 0, 0));
             t.click(t.w.palette().MixRA);
         },
         kSlate},
        {"workbench swatch",
         [](Session& t) {
             t.w.PP->setCurrentPage(3);
             t.click(t.w.catalogs().CRA[39]);  // fills the workbench swatches
             t.pickWithPicker(RGB(0, 0, 0));
             t.click(t.w.workbench().RGBRA[1]);
         },
         kSlate},
        {"picker", [](Session& t) { t.pickWithPicker(RGB(0xAB, 0xCD, 0xEF)); },
         RGB(0xAB, 0xCD, 0xEF)},
        {"sampled with Alt held",
         [](Session& t) {
             const Color sampled = RGB(0x40, 0x50, 0x60);
             t.f.screen.pixel = sampled;
             t.f.keyboard.held.option = true;  // the sampler's own timer takes it
             EXPECT_TRUE(QTest::qWaitFor([&] { return t.w.selectColor == sampled; }, 2000));
             t.f.keyboard.held = {};
             Settle();
         },
         RGB(0x40, 0x50, 0x60)},
    };
    for (const Path& p : paths) {
        Session t;
        t.open();
        p.act(t);
        EXPECT_EQ(t.w.selectColor, p.expected) << p.name;
        EXPECT_EQ(t.shownCode(), ToQString(CodeText(p.expected))) << p.name;
        EXPECT_EQ(t.panel->formText[0]->text(), ToQString(CssHexLower(p.expected))) << p.name;
    }
}

TEST_F(InfoWindow, TheResetShowsTheWhitenedPreview) {
    open();
    pickWithPicker(RGB(0x77, 0x77, 0x77), 1);  // grey text
    EXPECT_EQ(panel->textVerdicts[0]->text(), QStringLiteral("不合格"));
    click(w.BCV[0]);
    EXPECT_EQ(Ratio(panel->textRatio), "21.00:1");
    EXPECT_EQ(panel->textVerdicts[0]->text(), QStringLiteral("合格"));
}

TEST_F(InfoWindow, FollowsAPreviewColourWrittenWithoutAPick) {
    // Other rooms write the preview controls directly, as the preferences load restores them;
    // each write alone, in a turn of its own, shows.
    struct Step {
        const char* name;
        std::function<void(MW&)> write;
        const char* textRatio;
        const char* lineRatio;
    };
    const Step steps[] = {
        {"background", [](MW& m) { m.setBackColor(RGB(0, 0, 0)); }, "1.00:1", "1.00:1"},
        {"sample text", [](MW& m) { m.catalogs().SST[0]->setTextColor(RGB(255, 255, 255)); },
         "21.00:1", "1.00:1"},
        {"sample line", [](MW& m) { m.catalogs().Ln[0]->setColor(RGB(0x76, 0x76, 0x76)); },
         "21.00:1", "4.62:1"},
    };
    open();
    for (const Step& step : steps) {
        step.write(w);
        Settle();
        EXPECT_EQ(Ratio(panel->textRatio), step.textRatio) << step.name;
        EXPECT_EQ(Ratio(panel->lineRatio), step.lineRatio) << step.name;
    }
}

TEST_F(InfoWindow, OnePickIsOneUpdateHoweverManyControlsItMoves) {
    open();
    QSignalSpy updates(&w.colorsChanged, &ChangeNotice::changed);
    click(w.catalogs().CRA[39]);  // five slider models, the preview, the well
    EXPECT_EQ(updates.count(), 1);
    Settle();
    EXPECT_EQ(updates.count(), 1);
}

TEST_F(InfoWindow, CopyButtonsPutEachFormOnTheClipboardAndSaySo) {
    open();
    click(w.catalogs().CRA[39]);
    const char* forms[] = {"#2f4f4f",
                           "#2F4F4F",
                           "rgb(47 79 79)",
                           "hsl(180 25.4% 24.71%)",
                           "hwb(180 18.43% 69.02%)",
                           "lab(31.141 -12.261 -3.937)",
                           "lch(31.141 12.877 197.8)",
                           "oklab(0.40296 -0.03631 -0.01024)",
                           "oklch(0.40296 0.03772 195.758)",
                           "darkslategray"};
    for (std::size_t i = 0; i < InfoPanel::kFormCount; ++i) {
        QGuiApplication::clipboard()->clear();
        click(panel->formCopy[i]);
        EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(forms[i])) << i;
        EXPECT_EQ(panel->copied->text(),
                  QStringLiteral("コピーしました: ") + QString::fromUtf8(forms[i]))
            << i;
    }
    // A colour without a CSS name has nothing to copy there.
    pickWithPicker(RGB(0xFF, 0x66, 0x44));
    EXPECT_FALSE(panel->formCopy[9]->isEnabled());
    EXPECT_EQ(panel->formText[9]->text(), QStringLiteral("（なし）"));
}

TEST(InfoWindowRows, ANearestEntryPicksAsItsSwatchWould) {
    struct Row {
        const char* name;
        Color color;  // picked first, so that the entry is among the nearest
        std::size_t catalog, place;
        std::vector<Swatch*> Catalogs::*family;
        int index;
        const char* shown;
        std::vector<std::string> spoken;
    };
    const Row rows[] = {
        {"web name", kSlate, 0, 0, &Catalogs::CRA, 39, "濃石板灰色", {"Dark Slate Gray"}},
        {"page 1's NavyBlue, with the standard 16 Navy on its line",
         RGB(0, 0, 0x80),
         0,
         0,
         &Catalogs::CRA,
         74,
         "濃紺色",
         {"Navy blue"}},
        {"Aqua, with Cyan on its line",
         RGB(0, 255, 255),
         0,
         0,
         &Catalogs::CRA,
         41,
         "淡緑青色",
         {"Aqua"}},
        {"web-safe cell", RGB(0x33, 0x66, 0x99), 0, 0, &Catalogs::WRA, 52, "WebColor", {}},
        {"JIS English", RGB(0xEA, 0x91, 0x98), 1, 0, &Catalogs::ERA, 9, "ピンク", {"Pink"}},
        {"JIS Japanese",
         RGB(0xFB, 0xDA, 0xDE),
         2,
         0,
         &Catalogs::JRA,
         2,
         "桜色",
         {"[[inpt PHON]]~sAAkUWlAAIYlOW"}},
    };
    for (const Row& r : rows) {
        Session t;
        t.open();
        t.pickWithPicker(r.color, 1);
        t.f.speech.spoken.clear();
        t.click(t.panel->nearest[r.catalog][r.place]);
        Swatch* swatch = (t.w.catalogs().*r.family)[std::size_t(r.index)];
        EXPECT_TRUE(IsMarked(swatch)) << r.name;
        EXPECT_EQ(t.markedCount(), 1) << r.name;
        EXPECT_EQ(t.w.selectColor, swatch->fill()) << r.name;
        EXPECT_EQ(t.w.catalogs().EF[1]->text(), QString::fromUtf8(r.shown)) << r.name;
        EXPECT_EQ(t.w.palette().MixRA->fill(), swatch->fill()) << r.name;
        EXPECT_EQ(t.f.speech.texts(), r.spoken) << r.name;
    }
}

TEST(InfoWindowRows, NearestListsNameEachColourOnceAndSayWhatAWebSafeCellIs) {
    struct Row {
        const char* name;
        Color color;
        std::size_t catalog;
        std::array<const char*, 3> lines;  // the start of each line
    };
    const Row rows[] = {
        {"Aqua and Cyan on one line",
         RGB(0, 255, 255),
         0,
         {"Aqua / Cyan　淡緑青色 / シアン青緑色　#00FFFF　ΔE00 0.00　一致",
          "Webセーフ　#33FFFF　ΔE00 0.70　ほぼ同じ", "Webセーフ　#66FFFF"}},
        {"a web-safe cell",
         RGB(0x33, 0x66, 0x99),
         0,
         {"Webセーフ　#336699　ΔE00 0.00　一致", "Webセーフ　#006699", "Webセーフ　#0066CC"}},
        {"黒 and 鉄黒 on one line",
         RGB(0x2A, 0x2A, 0x2A),
         2,
         {"黒 / 鉄黒　くろ / てつぐろ　#2A2A2A　ΔE00 0.00　一致", "墨　すみ　#343434",
          "鉄紺　てつこん　#292934"}},
    };
    for (const Row& r : rows) {
        Session t;
        t.open();
        t.pickWithPicker(r.color);
        for (std::size_t k = 0; k < 3; ++k) {
            const QString line = t.panel->nearest[r.catalog][k]->text();
            EXPECT_TRUE(line.startsWith(QString::fromUtf8(r.lines[k])))
                << r.name << " line " << k << ": " << line.toStdString();
        }
    }
}

TEST_F(InfoWindow, ShiftClickOnAnEntryPicksNothingAndStartsNoDrag) {
    open();
    pickWithPicker(kSlate);
    f.speech.spoken.clear();
    click(panel->nearest[0][0], {.shift = true});
    EXPECT_EQ(markedCount(), 0);
    EXPECT_TRUE(f.drag.sources.empty());
    EXPECT_TRUE(f.speech.spoken.empty());
}

TEST(InfoWindowRows, ContrastOfThePreviewWithItsVerdicts) {
    struct Row {
        const char* name;
        Color text, back, line;
        const char* ratio;
        std::array<const char*, 4> verdicts;  // normal AA, AAA, large AA, AAA
        const char* lineVerdict;
        bool suggests;
    };
    const Row rows[] = {
        {"black on white",
         RGB(0, 0, 0),
         RGB(255, 255, 255),
         RGB(0, 0, 0),
         "21.00:1",
         {"合格", "合格", "合格", "合格"},
         "合格",
         false},
        {"the lightest grey that passes",
         RGB(0x76, 0x76, 0x76),
         RGB(255, 255, 255),
         RGB(0x94, 0x94, 0x94),
         "4.54:1",
         {"合格", "不合格", "合格", "合格"},
         "合格",
         false},
        {"just short of AA",
         RGB(0x77, 0x77, 0x77),
         RGB(255, 255, 255),
         RGB(0x95, 0x95, 0x95),
         "4.47:1",
         {"不合格", "不合格", "合格", "不合格"},
         "不合格",
         true},
        {"white on white",
         RGB(255, 255, 255),
         RGB(255, 255, 255),
         RGB(255, 255, 255),
         "1.00:1",
         {"不合格", "不合格", "不合格", "不合格"},
         "不合格",
         true},
        // Coloured backgrounds: red and green weigh apart in the luminance.
        {"black on red, white lines",
         RGB(0, 0, 0),
         RGB(255, 0, 0),
         RGB(255, 255, 255),
         "5.25:1",
         {"合格", "不合格", "合格", "合格"},
         "合格",
         false},
        {"white on green, black lines",
         RGB(255, 255, 255),
         RGB(0, 255, 0),
         RGB(0, 0, 0),
         "1.37:1",
         {"不合格", "不合格", "不合格", "不合格"},
         "合格",
         true},
    };
    const char* verdictNames[] = {"normal text AA", "normal text AAA", "large text AA",
                                  "large text AAA"};
    for (const Row& r : rows) {
        Session t;
        t.open();
        t.pickWithPicker(r.back, 0);
        t.pickWithPicker(r.text, 1);
        t.pickWithPicker(r.line, 2);
        EXPECT_EQ(Ratio(t.panel->textRatio), r.ratio) << r.name;
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(t.panel->textVerdicts[i]->text(), QString::fromUtf8(r.verdicts[i]))
                << r.name << ", " << verdictNames[i];
        EXPECT_EQ(t.panel->lineVerdict->text(), QString::fromUtf8(r.lineVerdict)) << r.name;
        EXPECT_EQ(t.panel->suggestion->isEnabled(), r.suggests) << r.name;
        EXPECT_EQ(t.panel->suggestion->text().isEmpty(), !r.suggests) << r.name;
    }
}

TEST_F(InfoWindow, TheSuggestionTurnsTheTextToTheNearestCatalogColourThatPasses) {
    open();
    pickWithPicker(RGB(0x2F, 0x4F, 0x4F), 0);  // dark background
    pickWithPicker(RGB(0x50, 0x60, 0x60), 2);  // target lines, text still black
    ASSERT_TRUE(panel->suggestion->isEnabled());
    click(panel->suggestion);
    EXPECT_TRUE(w.catalogs().RB[1]->isChecked()) << "the text is the target now";
    const Color text = w.catalogs().SST[0]->textColor();
    EXPECT_GE(ContrastRatio(text, w.backColor()), 4.5);
    EXPECT_EQ(markedCount(), 1);
    EXPECT_EQ(panel->textVerdicts[0]->text(), QStringLiteral("合格"));
    EXPECT_FALSE(panel->suggestion->isEnabled());
    // Nothing in the catalogs that passes lies nearer to black.
    const CieLab black = CieLabFromColor(RGB(0, 0, 0));
    const double chosen = Ciede2000(black, CieLabFromColor(text));
    for (NameCatalog c : kNameCatalogs) {
        for (const NamedColor& e : NameIndex::Catalogs().entries(c)) {
            if (ContrastRatio(e.color, w.backColor()) >= 4.5) {
                EXPECT_GE(Ciede2000(black, e.lab), chosen) << e.name;
            }
        }
    }
}

TEST(InfoWindowRows, SearchPicksTheBestMatchOnEnter) {
    struct Row {
        const char* typed;
        Color picked;
        const char* shown;
        std::vector<std::string> spoken;
        int marked;
    };
    const Row rows[] = {
        {"tomato", RGB(0xFF, 0x63, 0x47), "トマト", {"Tomato"}, 1},
        {"Dark Slate Gray", kSlate, "濃石板灰色", {"Dark Slate Gray"}, 1},
        {"さくらいろ", RGB(0xFB, 0xDA, 0xDE), "桜色", {"[[inpt PHON]]~sAAkUWlAAIYlOW"}, 1},
        {"sakura", RGB(0xFB, 0xDA, 0xDE), "桜色", {"[[inpt PHON]]~sAAkUWlAAIYlOW"}, 1},
        {"Tetsu Iro", RGB(0x24, 0x43, 0x3E), "鉄色", {"[[inpt PHON]]~tEHtUHIYlOW"}, 1},
        {"ﾃﾂｲﾛ", RGB(0x24, 0x43, 0x3E), "鉄色", {"[[inpt PHON]]~tEHtUHIYlOW"}, 1},
        {"ＲＥＤ", RGB(0xFF, 0, 0), "赤", {"Red"}, 1},
        {"rgb(255, 99, 71)", RGB(0xFF, 0x63, 0x47), "トマト", {"Tomato"}, 1},
        {"#f64", RGB(0xFF, 0x66, 0x44), "SearchColor", {}, 0},
        {"oklch(0.40296 0.03772 195.758)", kSlate, "濃石板灰色", {"Dark Slate Gray"}, 1},
        {"lab(54 90 70)", RGB(0xFF, 0, 0x14), "SearchColor", {}, 0},
    };
    for (const Row& r : rows) {
        Session t;
        t.open();
        t.w.catalogs().RB[1]->setChecked(true);
        t.type(r.typed);
        QTest::keyClick(t.panel->search, Qt::Key_Return);
        Settle();
        EXPECT_EQ(t.w.selectColor, r.picked) << r.typed;
        EXPECT_EQ(t.w.catalogs().EF[1]->text(), QString::fromUtf8(r.shown)) << r.typed;
        EXPECT_EQ(t.f.speech.texts(), r.spoken) << r.typed;
        EXPECT_EQ(t.markedCount(), r.marked) << r.typed;
        EXPECT_EQ(t.shownCode(), ToQString(CodeText(r.picked))) << r.typed;
    }
}

TEST_F(InfoWindow, SearchListsCandidatesAndAClickPicksOne) {
    open();
    type("slate");
    ASSERT_TRUE(panel->candidates[1]->isVisible());
    EXPECT_TRUE(panel->candidates[1]->text().startsWith(QStringLiteral("SlateBlue")));
    click(panel->candidates[1]);
    EXPECT_TRUE(IsMarked(w.catalogs().CRA[84]));
    EXPECT_EQ(w.selectColor, RGB(0x6A, 0x5A, 0xCD));
}

// A typed colour outside sRGB is mapped into it, and the window says so and shows the mapped
// colour; a translucent one is told apart from an unreadable one.
TEST_F(InfoWindow, SearchSaysWhenAColourWasMappedOrIsTranslucent) {
    open();
    type("color(display-p3 1 0 0)");
    EXPECT_TRUE(panel->searchStatus->text().startsWith(
        QStringLiteral("sRGB の外の色です。#FF0B0C に写しました")))
        << panel->searchStatus->text().toStdString();
    ASSERT_TRUE(panel->candidates[0]->isVisible());
    EXPECT_TRUE(panel->candidates[0]->text().startsWith(QStringLiteral("#FF0B0C（入力した色）")));
    QTest::keyClick(panel->search, Qt::Key_Return);
    Settle();
    EXPECT_EQ(w.selectColor, RGB(0xFF, 0x0B, 0x0C));
    EXPECT_EQ(shownCode(), QStringLiteral("FF0B0C"));

    const Color before = w.selectColor;
    for (const char* typed : {"#ff663380", "rgba(255, 99, 71, 0.5)", "transparent"}) {
        type(typed);
        QTest::keyClick(panel->search, Qt::Key_Return);
        Settle();
        EXPECT_EQ(panel->searchStatus->text(),
                  QStringLiteral("半透明の色は使えません（不透明度 1 の色だけです）"))
            << typed;
        EXPECT_EQ(w.selectColor, before) << typed;
    }
    type("tomato");
    EXPECT_EQ(panel->searchStatus->text(), QStringLiteral("候補 10 件（Enter で先頭を選びます）"));
}

TEST_F(InfoWindow, UnreadableSearchSaysSoAndPicksNothing) {
    open();
    const Color before = w.selectColor;
    for (const char* typed : {"xyz!!", "rgb(1, 2)", "#12345", "\xef\xbf\xbd"}) {
        type(typed);
        QTest::keyClick(panel->search, Qt::Key_Return);
        Settle();
        EXPECT_EQ(panel->searchStatus->text(), QStringLiteral("読めません")) << typed;
        EXPECT_FALSE(panel->candidates[0]->isVisible()) << typed;
        EXPECT_EQ(w.selectColor, before) << typed;
    }
    panel->search->clear();
    EXPECT_TRUE(panel->searchStatus->text().isEmpty());
}

// Qt's global pixmap cache holds up to 10 MB. Whatever the panel paints anew for each colour
// and leaves there stays long after the colour is gone, so the panel must leave nothing.
// totalUsed is Qt's own hook for its cache tests, declared under Q_TEST_QPIXMAPCACHE; its unit
// is coarse (about a thousand small pixmaps), so the rounds are many, each painting some thirty
// entries.
TEST_F(InfoWindow, PicksSearchesAndReopeningsLeaveNothingBehind) {
    open();
    const auto round = [this](int i) {
        pickWithPicker(RGB(i * 7 % 256, 255 - i % 256, i * 13 % 256));
        type(i % 2 ? "slate" : "#f63");
        panel->grab();  // paints every entry shown, chips included
        QTest::keyClick(&w, Qt::Key_I, Qt::ControlModifier);  // hidden and shown again
        QTest::keyClick(&w, Qt::Key_I, Qt::ControlModifier);
        Settle();
    };
    const auto census = [this] {
        return std::pair{QPixmapCache::totalUsed(), panel->findChildren<QObject*>().size()};
    };
    round(0);  // what is cached once and for all: the style's own pictures, glyphs
    const auto before = census();
    for (int i = 1; i <= 150; ++i)
        round(i);
    EXPECT_EQ(census(), before);
}

// The user types one search over the last (Ctrl+A, then the text) and takes the first hit with
// Return, hundreds of times. A line edit keeps every key for Undo as long as it lives; once a
// search is taken the field starts afresh, its text kept.
TEST_F(InfoWindow, SearchesTypedOverAndOverKeepTheHeapLevel) {
    open();
    panel->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
    panel->search->setFocus();
    const std::array searches{"tomato", "sakura", "#f63", "slate"};
    const auto search = [this, &searches](int i) {
        QTest::keyClick(panel->search, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(panel->search, QString::fromLatin1(searches[std::size_t(i) % 4]));
        QTest::keyClick(panel->search, Qt::Key_Return);
        Settle();
        f.speech.spoken.clear();  // the fake's own record of each name said
        f.sound.played.clear();
    };
    for (int i = 0; i < 20; ++i)
        search(i);  // what is made once and kept: the hits' texts, the history's entries
    EXPECT_EQ(panel->search->text(), QStringLiteral("slate"));
    EXPECT_FALSE(panel->search->isUndoAvailable());
    EXPECT_EQ(w.selectColor, RGB(0x70, 0x80, 0x90));  // SlateGray, the first hit
    const long long before = HeapInUse();
    constexpr int kSearches = 300;
    for (int i = 0; i < kSearches; ++i)
        search(i);
    EXPECT_LT(HeapInUse() - before, kSearches * 30) << "bytes left by " << kSearches << " searches";
}

// The CSS names table against Qt's own list of SVG colour names. Qt 6.4 lists "transparent",
// which has no colour, and not yet "rebeccapurple" (CSS Color 4).
TEST(CssNames, AgreeWithQtsColourNames) {
    QStringList ours;
    for (const CssNamedColor& row : kCssNamedColors) {
        ours << ToQString(row.name);
        const QColor qt(ToQString(row.name));
        if (row.name == "rebeccapurple") {
            EXPECT_EQ(ColorFromCode(row.code), RGB(0x66, 0x33, 0x99));
            continue;
        }
        ASSERT_TRUE(qt.isValid()) << row.name;
        EXPECT_EQ(FromQColor(qt), ColorFromCode(row.code)) << row.name;
    }
    for (const QString& name : QColor::colorNames()) {
        if (name != QStringLiteral("transparent")) {
            EXPECT_TRUE(ours.contains(name)) << name.toStdString();
        }
        EXPECT_EQ(ParseCssColor(name.toStdString()).has_value(),
                  name != QStringLiteral("transparent"))
            << name.toStdString();
    }
}

}  // namespace
}  // namespace tintbook
