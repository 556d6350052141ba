// The window's state through the preferences file: what every way of ending the program
// writes, what the window makes of the files it may find at start, and a save followed by a
// start on the saved file.
#include <algorithm>
#include <functional>

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>

#include <gtest/gtest.h>

#include "preferences/preferences_file.h"
#include "preferences/tests/pref_record_checks.h"
#include "tests/fakes.h"

namespace tintbook {
namespace {

using testing::FakeWindow;

constexpr Color kFreshWell = RGB(0x00, 0x80, 0xFF);  // the mixing well as it is created
constexpr Color kDarkSlateGray = RGB(0x2F, 0x4F, 0x4F);

// Offsets in a file whose six texts take 42 bytes, as those of a fresh start.
constexpr int kLeft = 0;
constexpr int kTop = 2;
// A colour is three int16 values, six bytes, so the text colour follows at 10 and the line colour
// at 16.
constexpr int kBackground = 4;
constexpr int kTextColor = 10;
// 22 bytes of position and colours, six length bytes and 42 bytes of text come before it: 22 + 6 +
// 42 = 70.
constexpr int kStarTimer = 70;
constexpr int kCyclingTimer = 72;
// Slot n starts at kMemory + 6 * n; the 20 slots take 120 bytes, which puts the page at 194.
constexpr int kMemory = 74;
constexpr int kPage = 194;

QByteArray Fixture(const char* name) {
    QFile f(QStringLiteral(TINTBOOK_FIXTURES "/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A fresh start's file with some int16 fields set to other values.
QByteArray FreshStartWith(std::initializer_list<std::pair<int, int>> int16s) {
    QByteArray bytes = Fixture("fresh_start.pref");
    for (auto [offset, value] : int16s) {
        // High byte first, the order the reader expects; a negative value such as -1 becomes 0xFF
        // 0xFF.
        bytes[offset] = char((value >> 8) & 0xFF);
        bytes[offset + 1] = char(value & 0xFF);
    }
    return bytes;
}

// Takes the bytes by value and returns the changed copy, so calls can be nested to set several
// colours. Components lie in 0..255, hence the zero high bytes.
QByteArray ColorAt(int offset, Color c, QByteArray bytes) {
    for (int v : {c.red, c.green, c.blue}) {
        bytes[offset++] = 0;
        bytes[offset++] = char(v);
    }
    return bytes;
}

// Gives an empty array when no file was written, which a check of the size then catches.
QByteArray SavedFile(FakeWindow& f) {
    QFile file(PreferencesFilePath(f.preferences.path()));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Only a view: the QByteArray must outlive the span.
std::span<const std::uint8_t> Bytes(const QByteArray& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size())};
}

int Int16At(const QByteArray& bytes, int offset) {
    // The quint8 casts keep a char above 0x7F from spreading its sign over the other byte, and the
    // qint16 cast restores the sign of the whole: 0xFB 0x64 gives -1180.
    return qint16((quint8(bytes[offset]) << 8) | quint8(bytes[offset + 1]));
}

QRect PrimaryArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

void ShowActive(MW& w) {
    w.show();
    QApplication::setActiveWindow(&w);
    // ASSERT_TRUE needs a function that returns void, and on failure it leaves only this helper,
    // not the test that called it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

void Click(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
}

// Clicks on the tab bar itself, because single tabs are not widgets. The page number is used as
// the tab index, so the two must count alike from 0.
void ShowPage(MW& w, int page) {
    QTest::mouseClick(w.PP->tabBar(), Qt::LeftButton, {}, w.PP->tabBar()->tabRect(page).center());
}

// --- saving ---------------------------------------------------------------------------

struct EndRow {
    const char* name;
    std::function<void(MW&)> end;
};

// The close request goes to windowHandle(), which exists only once the window has been shown, so
// show() comes first. Ctrl+Q needs an active window for its shortcut to be matched, while the menu
// action can be triggered on a window that was never shown.
const EndRow kEnds[] = {
    {"the close button",  // the window system's close request, as a window manager sends it
     [](MW& w) {
         w.show();
         QCloseEvent request;
         QCoreApplication::sendEvent(w.windowHandle(), &request);
     }},
    {"the menu item 終了", [](MW& w) { w.FileQuit->trigger(); }},
    {"Ctrl+Q",
     [](MW& w) {
         ShowActive(w);
         QTest::keyClick(&w, Qt::Key_Q, Qt::ControlModifier);
     }},
};

TEST(PreferencesSave, EveryEndWritesTheFreshStartFile) {
    for (const EndRow& r : kEnds) {
        // Each way of ending gets its own window, because a window saves only once.
        FakeWindow f;
        // Away from the 240, 86 in the fixture, so a position that was not taken from the window
        // would be noticed.
        f.window.move(120, 64);
        r.end(f.window);
        EXPECT_FALSE(f.window.isVisible()) << r.name;
        const QByteArray saved = SavedFile(f);
        // Must stop here on a wrong size, since the reads below use fixed offsets.
        ASSERT_EQ(saved.size(), 196) << r.name;
        // Compared with where the window really is and not with 120, 64, as the window system may
        // have a say in the placement.
        EXPECT_EQ(Int16At(saved, kLeft), f.window.pos().x()) << r.name;
        EXPECT_EQ(Int16At(saved, kTop), f.window.pos().y()) << r.name;
        QByteArray expected = Fixture("fresh_start.pref");
        expected.replace(0, 4, saved.left(4));  // the window's place, as checked above
        EXPECT_PRED_FORMAT2(testing::PrefBytesEqual, Bytes(saved), Bytes(expected)) << r.name;
    }
}

TEST(PreferencesSave, TheWindowSavesOnceHoweverOftenItIsClosed) {
    FakeWindow f;
    f.window.close();
    // Removing the file also proves that the first close wrote one. If it exists again at the end,
    // a later close or quit has saved a second time.
    ASSERT_TRUE(QFile::remove(PreferencesFilePath(f.preferences.path())));
    f.window.show();
    f.window.close();
    f.window.FileQuit->trigger();
    EXPECT_FALSE(QFile::exists(PreferencesFilePath(f.preferences.path())));
}

TEST(PreferencesSave, AFailedSaveIsSaidOnceAndTheProgramStillEnds) {
    FakeWindow f;
    f.window.show();
    // A folder where the file should be: it cannot be replaced.
    const QString path = PreferencesFilePath(f.preferences.path());
    // The save has to fail when the file is replaced, not earlier, so the preferences folder
    // itself stays usable.
    ASSERT_TRUE(QDir().mkdir(path));

    ::testing::internal::CaptureStderr();
    f.window.close();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(f.window.isVisible());
    // One line break means one message: closing reports the failure a single time.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("Tintbook.Pref"), std::string::npos) << said;
    // The failed save must also leave alone what stood in its way.
    EXPECT_TRUE(QFileInfo(path).isDir());
}

// --- loading --------------------------------------------------------------------------

struct LoadRow {
    const char* name;
    QByteArray file;
    std::function<void(const MW&)> expect;
};

// What must hold after any damaged file: a background that is not black, at least one timer
// running and no black memory colour. Modes are 0, 1 or 2, so a sum of 1 or more means that one of
// them is not stopped.
void ExpectUsable(const MW& w) {
    EXPECT_NE(w.backColor(), kBlack);
    EXPECT_GE(w.cornerView().TM0->mode() + w.cornerView().TM1->mode(), 1) << "a timer runs";
    for (Swatch* slot : w.palette().MRA)
        EXPECT_NE(slot->fill(), kBlack);
}

TEST(PreferencesLoad, EdgeCasesOfTheFile) {
    // Each row starts a window on its file and checks what the window made of it, which may differ
    // from what the record holds. In the first row the inner ColorAt fills slot 6 and the outer
    // one blackens slot 7 at 74 + 42 = 116; slot 6 shows that the neighbour is left alone.
    const LoadRow rows[] = {
        {"memory colour 7 black comes back white",
         ColorAt(kMemory + 6 * 7, kBlack,
                 ColorAt(kMemory + 6 * 6, kDarkSlateGray, Fixture("fresh_start.pref"))),
         [](const MW& w) {
             EXPECT_EQ(w.palette().MRA[7]->fill(), kWhite);
             EXPECT_EQ(w.palette().MRA[6]->fill(), kDarkSlateGray);
         }},
        {"a black background gives a white window but a black selection",
         FreshStartWith({{kBackground, 0}, {kBackground + 2, 0}, {kBackground + 4, 0}}),
         [](const MW& w) {
             // The window refuses black only as its own background; the selection, the well and
             // the workbench still take the colour as stored.
             EXPECT_EQ(w.backColor(), kWhite);
             EXPECT_EQ(w.selectColor, kBlack);
             EXPECT_EQ(w.palette().MixRA->fill(), kBlack);
             EXPECT_EQ(w.workbench().RGBRA[0]->fill(), kBlack)
                 << "the workbench shows the selection";
             EXPECT_EQ(w.workbench().RGBS[0]->value(), 0);
         }},
        {"both timers stopped: the stars turn",
         FreshStartWith({{kStarTimer, 0}, {kCyclingTimer, 0}}),
         [](const MW& w) {
             // Agrees with RestoredTimerModes, which turns two stopped timers into star 2 and
             // cycling 0.
             EXPECT_EQ(w.cornerView().TM0->mode(), 2);
             EXPECT_EQ(w.cornerView().TM1->mode(), 0);
         }},
        {"stars stopped, cycling running", FreshStartWith({{kStarTimer, 0}, {kCyclingTimer, 2}}),
         [](const MW& w) {
             EXPECT_EQ(w.cornerView().TM0->mode(), 0);
             EXPECT_EQ(w.cornerView().TM1->mode(), 2);
         }},
        {"timer modes outside 0..2 leave the start's",
         FreshStartWith({{kStarTimer, 3}, {kCyclingTimer, -1}}),
         [](const MW& w) {
             // The reader leaves both modes unset, so the window keeps those it started with.
             EXPECT_EQ(w.cornerView().TM0->mode(), 2);
             EXPECT_EQ(w.cornerView().TM1->mode(), 0);
         }},
        {"saved on page 4", FreshStartWith({{kPage, 3}}),
         [](const MW& w) {
             // Pages count from 0, so the fourth tab is page 3; its title guards against a changed
             // order of the tabs.
             EXPECT_EQ(w.PP->currentPage(), 3);
             EXPECT_EQ(w.PP->tabBar()->tabText(w.PP->tabBar()->currentIndex()),
                       QStringLiteral("RGB/CMY/HSV"));
         }},
        {"a page outside 0..3 leaves the first", FreshStartWith({{kPage, 4}}),
         [](const MW& w) { EXPECT_EQ(w.PP->currentPage(), 0); }},
        {"the text colour goes to all three sample texts",
         ColorAt(kTextColor, RGB(0xFF, 0x14, 0x93), Fixture("fresh_start.pref")),
         [](const MW& w) {
             for (int i = 0; i < 3; ++i)
                 EXPECT_EQ(w.catalogs().SST[i]->textColor(), RGB(0xFF, 0x14, 0x93)) << i;
             EXPECT_EQ(w.catalogs().SST[3]->textColor(), kBlack)
                 << "the memory label keeps its colour";
         }},
        {"a position on the screen is taken as read", FreshStartWith({{kLeft, 40}, {kTop, 30}}),
         [](const MW& w) { EXPECT_EQ(w.pos(), QPoint(40, 30)); }},
        {"a position off every screen comes onto the primary one",
         FreshStartWith({{kLeft, 5000}, {kTop, -3000}}),
         [](const MW& w) { EXPECT_TRUE(PrimaryArea().contains(w.pos())) << w.pos().x(); }},
        {"the saved session", Fixture("saved_session.pref"),
         [](const MW& w) {
             EXPECT_TRUE(PrimaryArea().contains(w.pos())) << "saved on a screen now gone";
             EXPECT_EQ(w.backColor(), kDarkSlateGray);
             EXPECT_EQ(w.selectColor, kDarkSlateGray);
             EXPECT_EQ(w.palette().MixRA->fill(), kDarkSlateGray);
             EXPECT_EQ(w.catalogs().EF[0]->text(), QStringLiteral("濃石板灰色"));
             EXPECT_EQ(w.catalogs().EF[1]->text(), QStringLiteral("MemoryColor 12"));
             EXPECT_EQ(w.catalogs().EF[2]->text(), QStringLiteral("鴇色"));
             EXPECT_EQ(w.catalogs().HSt[0]->text(), QStringLiteral("2F4F4F"));
             EXPECT_EQ(w.catalogs().HSt[1]->text(), QStringLiteral("FF1493"));
             EXPECT_EQ(w.catalogs().HSt[2]->text(), QStringLiteral("FA9CB8"));
             EXPECT_EQ(w.catalogs().Ln[1]->color(), RGB(0xFA, 0x9C, 0xB8));
             EXPECT_EQ(w.palette().MRA[0]->fill(), RGB(0xFA, 0x9C, 0xB8));
             // The saved session holds black in this slot.
             EXPECT_EQ(w.palette().MRA[7]->fill(), kWhite);
             EXPECT_EQ(w.palette().MRA[11]->fill(), RGB(0xFF, 0x14, 0x93));
             EXPECT_EQ(w.PP->currentPage(), 3);
         }},
        {"a file cut inside the first name", Fixture("cut_off.pref"),
         [](const MW& w) {
             ExpectUsable(w);
             EXPECT_EQ(w.backColor(), kDarkSlateGray) << "the colours lie before the cut";
             EXPECT_EQ(w.catalogs().EF[0]->text(), QStringLiteral("濃石?"));
             // The last code lies wholly behind the cut and reads as empty.
             EXPECT_EQ(w.catalogs().HSt[2]->text(), QString());
             // Behind the cut both modes read as 0, which are valid values and not missing ones;
             // the stars run because two stopped timers are not accepted.
             EXPECT_EQ(w.cornerView().TM0->mode(), 2);
             EXPECT_EQ(w.PP->currentPage(), 0);
         }},
        {"an empty file", QByteArray(),
         [](const MW& w) {
             // Every number reads as 0, so the background is loaded as black and shown as white
             // while the selection stays black. That is not the same as having no file, where
             // nothing is loaded.
             ExpectUsable(w);
             EXPECT_EQ(w.backColor(), kWhite);
             EXPECT_EQ(w.selectColor, kBlack);
             EXPECT_EQ(w.catalogs().EF[0]->text(), QString());
         }},
        {"hostile values", Fixture("hostile.pref"),
         [](const MW& w) {
             ExpectUsable(w);
             EXPECT_TRUE(PrimaryArea().contains(w.pos()));
             EXPECT_EQ(w.backColor(), RGB(255, 0, 255)) << "components clamped";
             EXPECT_EQ(w.catalogs().EF[0]->text(), QStringLiteral("?A"));
             EXPECT_EQ(w.palette().MRA[0]->fill(), RGB(255, 0, 0));
             // Modes 7 and -1 and page 9 are refused, so the values here are the window's own from
             // the start.
             EXPECT_EQ(w.cornerView().TM0->mode(), 2);
             EXPECT_EQ(w.cornerView().TM1->mode(), 0);
             EXPECT_EQ(w.PP->currentPage(), 0);
         }},
    };
    for (const LoadRow& r : rows) {
        // Adds the row's name to failures reported inside the lambdas, which do not know it.
        SCOPED_TRACE(r.name);
        FakeWindow f(r.file);
        r.expect(f.window);
    }
}

TEST(PreferencesLoad, NoFileIsAFirstStart) {
    FakeWindow f;
    EXPECT_EQ(f.window.backColor(), kWhite);
    // A loaded background would show in the well, as the black background row above checks;
    // without a file there is none to show.
    EXPECT_EQ(f.window.palette().MixRA->fill(), kFreshWell)
        << "the well keeps the colour it was made with";
    EXPECT_EQ(f.window.cornerView().TM0->mode(), 2);
    EXPECT_EQ(f.window.cornerView().TM1->mode(), 0);
    EXPECT_EQ(f.window.catalogs().EF[0]->text(), QStringLiteral("ホワイト"));
}

// --- a save, then a start on the saved file ----------------------------------------------

TEST(PreferencesRoundTrip, TheNextStartComesBackAsTheWindowWasLeft) {
    constexpr Color kCoral = RGB(0xFF, 0x7F, 0x50);
    constexpr Color kSango = RGB(0xFF, 0x7F, 0x8F);
    FakeWindow first;
    MW& w = first.window;
    w.show();
    // Placed inside the primary screen, so that the next start takes the position as read instead
    // of moving the window.
    w.move(PrimaryArea().topLeft() + QPoint(37, 21));
    // A click on a slot while the command key is held stores the current colour there. The key is
    // released afterwards so that the clicks that follow are plain ones.
    auto storeIn = [&](int slot) {
        first.keyboard.held.command = true;
        Click(w.palette().MRA[slot]);
        first.keyboard.held.command = false;
    };
    // The radio button picks the target that the next colour goes to: 1 is the text and 2 is the
    // line.
    Click(w.catalogs().RB[1]);
    Click(w.catalogs().CRA[39]);
    Click(w.catalogs().RB[2]);
    Click(w.catalogs().CRA[8]);
    storeIn(4);  // black
    ShowPage(w, 2);
    // The line is still the target, so this colour replaces the black given to it above; the black
    // lives on only in slot 4.
    Click(w.catalogs().JRA[5]);
    storeIn(3);
    ShowPage(w, 0);
    // The background is chosen last. The file has no field for the selection, which the next start
    // takes from the background, so the two must agree here for the window to come back as it was.
    Click(w.catalogs().RB[0]);
    Click(w.catalogs().CRA[100]);
    Click(w.BCV[1]);  // the colour cycling instead of the stars
    ShowPage(w, 1);
    const QPoint position = w.pos();
    w.close();

    // The second window gets nothing but the saved bytes, so whatever matches below has passed
    // through the file.
    FakeWindow next(SavedFile(first));
    const MW& v = next.window;
    EXPECT_EQ(v.pos(), position);
    EXPECT_EQ(v.backColor(), kCoral);
    EXPECT_EQ(v.selectColor, kCoral);
    EXPECT_EQ(v.palette().MixRA->fill(), kCoral);
    EXPECT_EQ(v.workbench().RGBRA[0]->fill(), kCoral);
    const char* names[] = {"サンゴ黄赤色", "濃石板灰色", "珊瑚色"};
    const char* codes[] = {"FF7F50", "2F4F4F", "FF7F8F"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(v.catalogs().EF[i]->text(), QString::fromUtf8(names[i])) << i;
        EXPECT_EQ(v.catalogs().HSt[i]->text(), QString::fromUtf8(codes[i])) << i;
        EXPECT_EQ(v.catalogs().SST[i]->textColor(), kDarkSlateGray) << i;
        EXPECT_EQ(v.catalogs().Ln[i]->color(), kSango) << i;
    }
    // One stopped timer is kept as saved; only two stopped ones would bring the stars back.
    EXPECT_EQ(v.cornerView().TM0->mode(), 0);
    EXPECT_EQ(v.cornerView().TM1->mode(), 2);
    EXPECT_EQ(v.palette().MRA[3]->fill(), kSango);
    // Looks at the first window: it still holds black, so the white in the second one comes from
    // loading and not from storing.
    EXPECT_EQ(w.palette().MRA[4]->fill(), kBlack);
    EXPECT_EQ(v.palette().MRA[4]->fill(), kWhite) << "a black memory colour comes back white";
    // Slots nobody stored into, at both ends and beside the used ones, show that the colours did
    // not shift.
    for (int k : {0, 5, 19})
        EXPECT_EQ(v.palette().MRA[k]->fill(), kWhite) << k;
    EXPECT_EQ(v.PP->currentPage(), 1);
}

}  // namespace
}  // namespace tintbook
