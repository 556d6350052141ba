// Picking catalog swatches in the real window, with fake services.
#include <QApplication>
#include <QColor>
#include <QLineEdit>
#include <QMimeData>
#include <QRadioButton>
#include <QTest>
#define Q_TEST_QPIXMAPCACHE
#include <QPixmapCache>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "tests/fakes.h"

namespace tintbook {
namespace {

using testing::FakeWindow;

// The fixture gives each test its own FakeWindow, so marks, targets, spoken texts and drags start
// afresh. Tests either call the page's MouseDown handlers directly, where a true result means the
// pick was taken, or send mouse events through QTest to cover Qt's delivery as well. Results are
// read back from the window's widgets and from the logs of the fakes.
class Picking : public ::testing::Test {
protected:
    FakeWindow f;
    // A reference into f, so f must stay declared first: members are initialised in order of
    // declaration.
    MW& w = f.window;

    // Static and given the window, so that the table tests can use it on a FakeWindow of their
    // own. A letter other than C, E or J falls through to WRA.
    static std::vector<Swatch*>& familyOf(MW& win, char name) {
        switch (name) {
            case 'C':
                return win.catalogs().CRA;
            case 'E':
                return win.catalogs().ERA;
            case 'J':
                return win.catalogs().JRA;
            default:
                return win.catalogs().WRA;
        }
    }
    // "C39" splits into the letter C and index 39. Words such as "reset" must be handled before
    // this call, as stoul throws when no digit follows the first letter; at() throws on an index
    // past the end.
    static Swatch* swatchOf(MW& win, const std::string& click) {
        return familyOf(win, click[0]).at(std::stoul(click.substr(1)));
    }
    std::vector<Swatch*>& family(char name) { return familyOf(w, name); }
    // Counts over all four families, so a mark left behind on another page shows up too.
    int markedCount() {
        int n = 0;
        for (char name : {'C', 'E', 'J', 'W'}) {
            for (Swatch* s : family(name))
                n += IsMarked(s);
        }
        return n;
    }
};

// Target 0 is the background, 1 the text and 2 the line; the same number indexes RB, EF and HSt.
// The spoken lists are compared whole, so an empty list demands silence and a second utterance
// fails the row.
TEST_F(Picking, APickShowsNameCodeAndColourOnTheChosenTargetAndSpeaks) {
    struct Row {
        const char* name;
        char family;
        int index;
        int target;
        const char* shown;
        const char* code;
        std::vector<std::string> spoken;
    };
    const Row rows[] = {
        {"web name, text", 'C', 39, 1, "濃石板灰色", "2F4F4F", {"Dark Slate Gray"}},
        {"web name with a star", 'C', 63, 0, "淡石板青", "8470FF", {"light Slate blue"}},
        {"JIS English, background", 'E', 0, 0, "ローズピンク", "EE8EA0", {"Rose Pink"}},
        {"standard 16", 'E', 122, 2, "ブラック", "000000", {"Black"}},
        {"JIS Japanese, line", 'J', 0, 2, "鴇色", "FA9CB8", {"[[inpt PHON]]~tAOkIYIYlOW"}},
        {"Olympic", 'J', 158, 1, "赤", "FF0000", {"[[inpt PHON]]~AAkAA"}},
        {"web-safe says nothing", 'W', 216, 0, "WebColor", "FFFFFF", {}},
    };
    for (const Row& r : rows) {
        // A new window for each row: the targets not picked must still show their starting names,
        // and the speech log must start empty.
        FakeWindow fresh;
        MW& win = fresh.window;
        // The target is set before the pick, which goes to whichever button is checked. Checking
        // it from code speaks nothing, or its word would precede the colour's in the spoken list.
        win.catalogs().RB[std::size_t(r.target)]->setChecked(true);
        const bool taken = r.family == 'C'   ? win.catalogs().CRA_MouseDown(r.index, 0, 0)
                           : r.family == 'E' ? win.catalogs().ERA_MouseDown(r.index, 0, 0)
                           : r.family == 'J' ? win.catalogs().JRA_MouseDown(r.index, 0, 0)
                                             : win.catalogs().WRA_MouseDown(r.index, 0, 0);
        EXPECT_TRUE(taken) << r.name;
        // ColorFromCode turns a malformed code into black, so a mistyped code in a row would be
        // compared as 000000.
        const Color expected = ColorFromCode(r.code);
        EXPECT_EQ(win.selectColor, expected) << r.name;
        EXPECT_EQ(win.catalogs().EF[std::size_t(r.target)]->text(), QString::fromUtf8(r.shown))
            << r.name;
        EXPECT_EQ(win.catalogs().HSt[std::size_t(r.target)]->text(), QString::fromUtf8(r.code))
            << r.name;
        EXPECT_EQ(win.palette().MixRA->fill(), expected) << r.name;
        EXPECT_EQ(fresh.speech.texts(), r.spoken) << r.name;
        // A pick must leave the name fields of the two other targets alone: white for the
        // background, black for text and line.
        for (int other = 0; other < 3; ++other) {
            if (other == r.target)
                continue;
            EXPECT_EQ(win.catalogs().EF[std::size_t(other)]->text(),
                      QString::fromUtf8(other == 0 ? "ホワイト" : "ブラック"))
                << r.name;
        }
    }
}

// The pick goes to the text target alone: the background stays white and the first sample line
// black.
TEST_F(Picking, TextTargetColoursTheThreeSampleTextsButNotTheMemoryCaption) {
    w.catalogs().RB[1]->setChecked(true);
    w.catalogs().CRA_MouseDown(39, 0, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w.catalogs().SST[i]->textColor(), RGB(0x2F, 0x4F, 0x4F));
    // Index 3 is the memory caption. Pressing it chooses the text target, as a sample text does,
    // but it does not take the target's colour.
    EXPECT_EQ(w.catalogs().SST[3]->textColor(), RGB(0, 0, 0));
    EXPECT_EQ(w.backColor(), RGB(255, 255, 255));
    EXPECT_EQ(w.catalogs().Ln[0]->color(), RGB(0, 0, 0));
}

// A pick on one page must clear the mark on another, while cIndex goes on remembering the last
// index picked in each family. Its slots run CRA, ERA, JRA, WRA, which is not the order of the
// picks here: W40 lands in slot 3 and J3 in slot 2.
TEST_F(Picking, OneMarkIsSharedByAllPages) {
    w.catalogs().CRA_MouseDown(5, 0, 0);
    EXPECT_TRUE(IsMarked(w.catalogs().CRA[5]));
    w.catalogs().ERA_MouseDown(7, 0, 0);
    EXPECT_FALSE(IsMarked(w.catalogs().CRA[5]));
    EXPECT_TRUE(IsMarked(w.catalogs().ERA[7]));
    w.catalogs().WRA_MouseDown(40, 0, 0);
    w.catalogs().JRA_MouseDown(3, 0, 0);
    EXPECT_TRUE(IsMarked(w.catalogs().JRA[3]));
    EXPECT_EQ(markedCount(), 1);
    EXPECT_EQ(w.cIndex[0], 5);
    EXPECT_EQ(w.cIndex[1], 7);
    EXPECT_EQ(w.cIndex[2], 3);
    EXPECT_EQ(w.cIndex[3], 40);
}

// Clicks in order, as a user makes them: "C39" is CRA(39) (likewise E, J, W, each on its own
// page), "reset" the corner button BCV(0). Afterwards exactly the listed swatch is marked.
TEST_F(Picking, OneSwatchStaysMarkedAfterPicksAndResets) {
    struct Row {
        const char* name;
        std::vector<std::string> clicks;
        std::string marked;
    };
    // The cases with "reset" check that the mark it puts on C0 is itself cleared by the next pick,
    // on the same page or another.
    const Row rows[] = {
        {"pick, reset, pick", {"C39", "reset", "C96"}, "C96"},
        {"reset marks the first swatch", {"C39", "reset"}, "C0"},
        {"reset, then a pick on another page", {"C39", "reset", "E7"}, "E7"},
        {"a pick on each page", {"C5", "E7", "W40", "J3"}, "J3"},
        {"reset twice, then pick", {"reset", "reset", "C12"}, "C12"},
    };
    // The E and W families share page 1, so the page cannot be worked out from a family's
    // position.
    const std::map<char, int> pages{{'C', 0}, {'E', 1}, {'W', 1}, {'J', 2}};
    for (const Row& r : rows) {
        FakeWindow fresh;
        MW& win = fresh.window;
        win.show();
        for (const std::string& click : r.clicks) {
            if (click == "reset") {
                QTest::mouseClick(win.BCV[0], Qt::LeftButton, {}, QPoint(10, 10));
                continue;
            }
            // The page is turned first, so that the swatch is on view when the mouse event is sent
            // to it.
            win.PP->setCurrentPage(pages.at(click[0]));
            Swatch* swatch = swatchOf(win, click);
            QTest::mouseClick(swatch, Qt::LeftButton, {}, QPoint(4, 4));
        }
        // Gathers marks under the same names as the clicks, such as "C96". Comparing the whole
        // list catches a missing mark as well as an extra one.
        std::vector<std::string> marked;
        for (char family : {'C', 'E', 'J', 'W'}) {
            for (std::size_t k = 0; k < familyOf(win, family).size(); ++k) {
                if (IsMarked(familyOf(win, family)[k]))
                    marked.push_back(family + std::to_string(k));
            }
        }
        EXPECT_EQ(marked, std::vector<std::string>{r.marked}) << r.name;
    }
}

// Picking a swatch again takes its mark away, yet the colour is applied and spoken a second time.
TEST_F(Picking, TheSameSwatchTwiceEndsRaisedButIsAppliedAgain) {
    w.catalogs().CRA_MouseDown(12, 0, 0);
    // Another background is put in between; without it the second application could not be told
    // from the first.
    w.setBackColor(RGB(1, 2, 3));
    w.catalogs().CRA_MouseDown(12, 0, 0);
    EXPECT_FALSE(IsMarked(w.catalogs().CRA[12]));
    EXPECT_EQ(w.backColor(), ColorFromCode("FFF5EE"));
    EXPECT_EQ(f.speech.texts().size(), 2u);
}

// The CRA index starts at 141, so the very first pick of that swatch ends as a repeated pick does:
// applied but unmarked, with no mark anywhere else.
TEST_F(Picking, TheFirstPickOfBeigeAfterStartEndsRaised) {
    EXPECT_EQ(w.cIndex[0], 141);
    w.catalogs().CRA_MouseDown(141, 0, 0);
    EXPECT_FALSE(IsMarked(w.catalogs().CRA[141]));
    EXPECT_EQ(markedCount(), 0);
}

// With shift held the press starts a drag and the handler returns false. The mark, the selection
// and the code label stay with the earlier pick.
TEST_F(Picking, ShiftClickDragsTheColourAndChangesNothingElse) {
    w.catalogs().CRA_MouseDown(39, 0, 0);
    // Drops the word spoken by the first pick, so that the final check sees just what the shift
    // press says.
    f.speech.spoken.clear();
    f.keyboard.held.shift = true;
    EXPECT_FALSE(w.catalogs().ERA_MouseDown(0, 0, 0));
    EXPECT_FALSE(IsMarked(w.catalogs().ERA[0]));
    EXPECT_TRUE(IsMarked(w.catalogs().CRA[39]));
    EXPECT_EQ(w.selectColor, RGB(0x2F, 0x4F, 0x4F));
    EXPECT_EQ(w.catalogs().HSt[0]->text(), QStringLiteral("2F4F4F"));
    EXPECT_TRUE(f.speech.spoken.empty());

    // An assertion that stops the test, because the payload read below exists only once a drag has
    // started. The list also shows that there was one drag, with the swatch itself as its source.
    ASSERT_EQ(f.drag.sources, std::vector<QWidget*>{w.catalogs().ERA[0]});
    // The pen of MixPicture does take the dragged colour, although selectColor keeps the old one.
    EXPECT_EQ(w.MixPicture.penColor, ColorFromCode("EE8EA0"));
    // The drag carries the colour in three forms, for different drop targets: an image, a colour
    // value and the six-digit code as text.
    const QMimeData& payload = *f.drag.last;
    EXPECT_TRUE(payload.hasImage());
    EXPECT_EQ(qvariant_cast<QColor>(payload.colorData()), QColor(0xEE, 0x8E, 0xA0));
    EXPECT_EQ(payload.text(), QStringLiteral("EE8EA0"));
}

// Checks the way from a Qt mouse event to the handler, which the direct calls elsewhere bypass.
TEST_F(Picking, ARealClickReachesTheHandler) {
    w.show();
    QTest::mouseClick(w.catalogs().CRA[96], Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(w.selectColor, RGB(0xFF, 0xA5, 0x00));
    EXPECT_EQ(f.speech.texts(), std::vector<std::string>{"Orange"});
}

// A long session of picks, clicked on every page and painted as on a screen, makes no new
// objects and leaves no new pictures in Qt's pixmap cache once the first round has drawn what
// is drawn once. totalUsed is Qt's own hook for its cache tests, declared under
// Q_TEST_QPIXMAPCACHE, in a coarse unit: hence some four hundred picks.
TEST_F(Picking, HundredsOfPicksLeaveNothingBehind) {
    w.show();
    const std::map<char, int> pages{{'C', 0}, {'E', 1}, {'W', 1}, {'J', 2}};
    // One round picks a swatch from each family. The map runs in key order, C, E, J, W, so the
    // pages turn 0, 1, 2, 1. The step of 37, wrapped by the family's size, varies the swatch:
    // round 6 takes WRA(5), as 222 % 217 is 5.
    const auto round = [&](int i) {
        for (const auto& [name, page] : pages) {
            w.PP->setCurrentPage(page);
            const std::vector<Swatch*>& swatches = family(name);
            QTest::mouseClick(swatches[std::size_t(i * 37) % swatches.size()], Qt::LeftButton, {},
                              QPoint(4, 4));
        }
        // Rendering the window into a pixmap makes the widgets paint, which is when pictures would
        // enter the cache.
        w.grab();
    };
    // Counts the widgets of the whole application, the objects below this window at any depth, and
    // the cache's use. As a tuple the three are compared together.
    const auto census = [this] {
        return std::tuple{QApplication::allWidgets().size(), w.findChildren<QObject*>().size(),
                          QPixmapCache::totalUsed()};
    };
    // The baseline is taken after one full round, so that what is created or cached on first use
    // is not mistaken for a leak.
    round(0);
    const auto before = census();
    constexpr int kRounds = 100;
    for (int i = 1; i <= kRounds; ++i)
        round(i);
    EXPECT_EQ(census(), before);
    // Three of the four picks in a round speak, as web-safe swatches are silent. Without this
    // check, clicks that never arrived would pass the census too.
    EXPECT_GE(f.speech.spoken.size(), std::size_t(kRounds * 3));  // the picks were taken
}

TEST_F(Picking, SampleTextsAndLinesChooseTheirTargetQuietly) {
    struct Row {
        const char* name;
        std::function<bool(MW&)> press;
        int target;
    };
    const Row rows[] = {
        {"sample text", [](MW& m) { return m.catalogs().SST_MouseDown(2, 0, 0); }, 1},
        {"memory caption", [](MW& m) { return m.catalogs().SST_MouseDown(3, 0, 0); }, 1},
        {"sample line", [](MW& m) { return m.catalogs().Ln_MouseDown(1, 0, 0); }, 2},
    };
    for (const Row& r : rows) {
        // Goes back to the background before each press; otherwise the second row would find the
        // text target already chosen by the first.
        w.catalogs().RB[0]->setChecked(true);
        EXPECT_TRUE(r.press(w)) << r.name;
        // Checks all three buttons, so the press must also have unchecked the old target.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(w.catalogs().RB[i]->isChecked(), i == r.target) << r.name;
    }
    // Unlike a click on the target button itself, choosing through a sample is silent.
    EXPECT_TRUE(f.speech.spoken.empty());
}

// The background is the starting target, so the clicks begin with the line and each one changes
// the choice.
TEST_F(Picking, ChoosingATargetButtonSpeaksItsWord) {
    w.show();
    QTest::mouseClick(w.catalogs().RB[2], Qt::LeftButton);
    QTest::mouseClick(w.catalogs().RB[1], Qt::LeftButton);
    QTest::mouseClick(w.catalogs().RB[0], Qt::LeftButton);
    EXPECT_EQ(f.speech.texts(), (std::vector<std::string>{"Line", "Text", "BackGround"}));
    EXPECT_TRUE(w.catalogs().RB[0]->isChecked());
}

// The fake picker has no answer at first, which stands for cancelling: the mark and the name stay.
// Once it has an answer, the colour is applied to the background, the target in force.
TEST_F(Picking, ThePickerStartsFromTheSelectionAndAppliesItsChoice) {
    w.catalogs().CRA_MouseDown(39, 0, 0);
    f.speech.spoken.clear();

    w.catalogs().BBPicker_Action();  // cancelled
    EXPECT_EQ(f.picker.prompts, std::vector<QString>{QStringLiteral("カラーの選択")});
    // The picker opens on the current selection, here the colour of CRA(39).
    EXPECT_EQ(f.picker.initials, std::vector<Color>{RGB(0x2F, 0x4F, 0x4F)});
    EXPECT_TRUE(IsMarked(w.catalogs().CRA[39]));
    EXPECT_EQ(w.catalogs().EF[0]->text(), QStringLiteral("濃石板灰色"));

    f.picker.answer = RGB(0x12, 0x34, 0x56);
    w.catalogs().BBPicker_Action();
    EXPECT_EQ(w.selectColor, RGB(0x12, 0x34, 0x56));
    // A picked colour has no catalog name, so the name field gets this fixed text, spelt exactly
    // so.
    EXPECT_EQ(w.catalogs().EF[0]->text(), QStringLiteral("PikerSelectColor"));
    EXPECT_EQ(w.catalogs().HSt[0]->text(), QStringLiteral("123456"));
    EXPECT_EQ(w.backColor(), RGB(0x12, 0x34, 0x56));
    // The colour no longer comes from a swatch, so the mark on CRA(39) is lifted and none replaces
    // it.
    EXPECT_EQ(markedCount(), 0);
    EXPECT_EQ(w.palette().MixRA->fill(), RGB(0x2F, 0x4F, 0x4F))
        << "the picker does not fill the well";
    EXPECT_TRUE(f.speech.spoken.empty());
}

// The CSS/SVG keyword a catalog name stands for, if it is one: the star dropped, spaces
// removed, any case ("Light Grey" and "LightGrey*" are both "lightgrey").
std::optional<QColor> CssKeywordColour(std::string_view name) {
    QString keyword = ToQString(name).remove(QLatin1Char('*')).remove(QLatin1Char(' ')).toLower();
    // Membership is tested first because fromString also reads forms that are not keywords, such
    // as "#rrggbb". The table's names are lower case, hence the lowering above: "Navy Blue"
    // becomes "navyblue", which is not in it.
    if (!QColor::colorNames().contains(keyword))
        return std::nullopt;
    return QColor::fromString(keyword);
}

// Six upper-case digits without alpha, the form in which most code labels can be compared
// directly.
QString CodeOf(const QColor& c) {
    return QString::fromStdString(CodeText(RGB(c.red(), c.green(), c.blue())));
}

// Passes the length along, so the code need not end in a null character. The label's own letter
// case is kept.
QString CodeLabelOf(const CatalogRow& row) {
    return QString::fromUtf8(row.code.data(), qsizetype(row.code.size()));
}

// Qt's keyword table is a source of the web colours independent of ours: every page-1 row
// named by a keyword has the keyword's colour, in its code label and so in its fill. The rows
// named otherwise are listed with the reason; a misspelt keyword would leave the list unseen.
TEST(CatalogAgainstQtKeywords, WebColourNamesHaveTheKeywordsColours) {
    struct NoKeyword {
        std::size_t index;
        const char* reason;
    };
    const NoKeyword noKeyword[] = {
        {52, "Cornflower: a Netscape name; CSS has only cornflowerblue (row 61)"},
        {60, "RichBlue: a Netscape name"},
        {63, "LightSlateBlue: an X11 name CSS left out; its label reads 8470ff in lower case"},
        {74, "NavyBlue: the X11 spelling; CSS calls 000080 navy"},
        {78, "Brass: a Netscape name"},
        {107, "Violetred: an X11 name CSS left out"},
        {124, "CoolCopper: a Netscape name"},
        {131, "Copper: a Netscape name"},
        {132, "DarkBrown: a Netscape name"},
        {146, "lightGoldenRod: an X11 name; CSS has only lightgoldenrodyellow (row 140)"},
        {147, "Feldsper: a Netscape name"},
    };
    // Each row takes one of three ways: a listed row must still be no keyword, an unlisted row
    // without a keyword fails, and the others must match Qt's colour. The list therefore cannot go
    // stale in either direction.
    for (std::size_t k = 0; k < kWebColorRows.size(); ++k) {
        const CatalogRow& row = kWebColorRows[k];
        const std::optional<QColor> css = CssKeywordColour(row.label);
        const auto listed = std::ranges::find(noKeyword, k, &NoKeyword::index);
        if (listed != std::end(noKeyword)) {
            EXPECT_FALSE(css) << "row " << k << " " << row.label
                              << " is a keyword now: drop it from the list (" << listed->reason
                              << ") and let it be checked";
        } else if (!css) {
            ADD_FAILURE() << "row " << k << " " << row.label
                          << " is no CSS keyword: a misspelt name, or list it with its reason";
        } else {
            // A comparison of text, so letter case counts: a keyword row labelled in lower case
            // would fail even with the right colour.
            EXPECT_EQ(CodeLabelOf(row), CodeOf(*css)) << "row " << k << " " << row.label;
        }
    }
}

// The standard 16 are the colours of the HTML keywords their speech texts name.
TEST(CatalogAgainstQtKeywords, StandardSixteenHaveTheirKeywordsColours) {
    // The standard colours run from row 122, black, to the end of the table. They are looked up by
    // the spoken word, as the name shown for black is Japanese.
    for (std::size_t k = 122; k < kJisEnglishRows.size(); ++k) {
        const CatalogRow& row = kJisEnglishRows[k];
        const std::optional<QColor> css = CssKeywordColour(row.spoken);
        // Stops here on a missing keyword, since the next check dereferences the optional.
        ASSERT_TRUE(css) << "row " << k << " " << row.spoken;
        EXPECT_EQ(CodeLabelOf(row), CodeOf(*css)) << "row " << k << " " << row.spoken;
    }
}

TEST_F(Picking, TheWebSafeGridIsBuiltFromItsHiddenTemplate) {
    // The hidden template at index 0 plus 216 colours. The test stops on another size, because the
    // indices below rely on it.
    ASSERT_EQ(w.catalogs().WRA.size(), 217u);
    EXPECT_TRUE(w.catalogs().WRA[0]->isHidden());
    struct Row {
        int index;
        const char* code;
        int left, top;
    };
    // Positions and codes written out by hand, independent of the formula in the next test. They
    // cover the ends of the first row, the start of the second, the last swatch and one in the
    // middle.
    const Row rows[] = {
        {1, "000000", 83, 658},  {6, "0000FF", 163, 658},   {36, "00FFFF", 643, 658},
        {37, "330000", 83, 668}, {216, "FFFFFF", 643, 708}, {100, "66CC99", 515, 678},
    };
    for (const Row& r : rows) {
        Swatch* s = w.catalogs().WRA[std::size_t(r.index)];
        EXPECT_EQ(CodeText(s->fill()), r.code) << r.index;
        EXPECT_EQ(s->mapTo(w.content, QPoint(0, 0)), QPoint(r.left, r.top)) << r.index;
        EXPECT_EQ(s->size(), QSize(16, 10)) << r.index;
        // isHidden is true just for a widget hidden in its own right, so it can be asked without
        // showing the window; isVisible would be false for a swatch in an unshown window.
        EXPECT_FALSE(s->isHidden()) << r.index;
    }
}

// The grid's rule: swatch n sits in row (n - 1) / 36 and column (n - 1) % 36; its red level is
// the row, green the column / 6, blue the column % 6, each level a step of 0x33.
TEST_F(Picking, EveryWebSafeSwatchFollowsTheGridRule) {
    ASSERT_EQ(w.catalogs().WRA.size(), 217u);
    std::set<std::string> codes;
    for (int n = 1; n <= 216; ++n) {
        const int row = (n - 1) / 36;
        const int column = (n - 1) % 36;
        // For n = 100, row 2 and column 27 give red 2, green 4 and blue 3, so 66CC99 at x = 83 +
        // 16 * 27 = 515 and y = 658 + 20 = 678.
        const Color expected = RGB(0x33 * row, 0x33 * (column / 6), 0x33 * (column % 6));
        Swatch* s = w.catalogs().WRA[std::size_t(n)];
        EXPECT_EQ(CodeText(s->fill()), CodeText(expected)) << "WRA " << n;
        EXPECT_EQ(s->geometry().size(), QSize(16, 10)) << "WRA " << n;
        // The steps of 16 and 10 equal the swatch size, so neighbours touch without gap or
        // overlap.
        EXPECT_EQ(s->mapTo(w.content, QPoint(0, 0)), QPoint(83 + 16 * column, 658 + 10 * row))
            << "WRA " << n;
        codes.insert(CodeText(s->fill()));
    }
    // The set drops duplicates, so 216 entries prove that all 6 * 6 * 6 combinations differ.
    EXPECT_EQ(codes.size(), 216u) << "each web-safe colour once";
}

// No pick is made here, so the edges read are the starting ones. Positions are mapped to the
// content widget, whatever the swatch's direct parent is.
TEST_F(Picking, SwatchesStandAtTheirRowPositionsWithTheirStartingEdges) {
    for (std::size_t k = 0; k < w.catalogs().CRA.size(); ++k) {
        const CatalogRow& row = kWebColorRows[k];
        EXPECT_EQ(w.catalogs().CRA[k]->geometry().size(), QSize(20, 11));
        EXPECT_EQ(w.catalogs().CRA[k]->mapTo(w.content, QPoint(0, 0)), QPoint(row.left, row.top))
            << k;
        // Swatch 21 and swatches 33 to 72 start with the lighter edge; both ends of the range are
        // included.
        const bool lighter = k == 21 || (k >= 33 && k <= 72);
        EXPECT_EQ(w.catalogs().CRA[k]->bottomRightColor(),
                  lighter ? RGB(0x88, 0x88, 0x88) : RGB(0x77, 0x77, 0x77))
            << k;
    }
    EXPECT_EQ(w.catalogs().ERA[137]->mapTo(w.content, QPoint(0, 0)), QPoint(643, 725));
    EXPECT_EQ(w.catalogs().JRA[147]->mapTo(w.content, QPoint(0, 0)), QPoint(180, 711));
}

// Fields are matched to swatches by position, so a stray or missing comma would shift the words of
// all later swatches. The store holds bare phonemes; the "[[inpt PHON]]~" prefix is present only
// in what is spoken.
TEST_F(Picking, PhonemeStoreHoldsOneFieldPerJapaneseSwatch) {
    const QStringList fields = w.catalogs().JColorNameST.split(QLatin1Char(','));
    ASSERT_EQ(fields.size(), 159);
    EXPECT_EQ(fields.first(), QStringLiteral("tAOkIYIYlOW"));
    EXPECT_EQ(fields.last(), QStringLiteral("AAkAA"));
    EXPECT_EQ(fields[149], fields[154]) << "rainbow and Olympic blue";
}

// Each column is one text with its lines parted by carriage returns, so a line's place decides
// which swatch it stands beside.
TEST_F(Picking, LabelColumnsPutEachLineBesideItsSwatch) {
    EXPECT_EQ(w.catalogs().CST[1]->text().split(QLatin1Char('\r')).size(), 9);
    EXPECT_EQ(w.catalogs().CST[6]->text().split(QLatin1Char('\r'))[63 - 52],
              QStringLiteral("LightSlateBlue*"));
    EXPECT_EQ(w.catalogs().CST[7]->text().split(QLatin1Char('\r'))[63 - 52],
              QStringLiteral("8470ff"));
    EXPECT_EQ(w.catalogs().JST[1]->text().split(QLatin1Char('\r')).first(),
              QStringLiteral("ときいろ"));
    EXPECT_EQ(w.catalogs().EST[7]->text().split(QLatin1Char('\r')).last(), QStringLiteral("Black"));
}

}  // namespace
}  // namespace tintbook
