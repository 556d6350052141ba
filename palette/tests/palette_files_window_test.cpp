// Palette files from the ファイル menu: the memory colours written and read back through the
// menu and its shortcuts, with the file dialogs answered by the fake, and the slots left as
// they were whenever a file cannot be read.
#include <sys/stat.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/fakes.h"

namespace tintbook {
namespace {

using testing::FakeWindow;

// The expectation does not stop the helper, because a fatal assertion needs a void function. A
// file that will not open marks the test failed and yields an empty array, so the caller's
// comparison fails as well.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// Opening with WriteOnly cuts an existing file to nothing first. The bytes are on disk when the
// helper returns, because the destructor of QFile closes and flushes it. A failed assertion leaves
// this helper but not the test that called it.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The macro has to be a string literal, since it is joined to the slash at compile time.
QString Fixture(const char* name) {
    return QStringLiteral(TINTBOOK_FIXTURES "/") + QString::fromUtf8(name);
}

// Gives each test a window of its own, a fake that answers the file dialogs, and a temporary
// folder that goes with its contents when the test ends. The tests act through keys or the menu,
// then compare slot colours, files on disk and the messages the fake collected.
class PaletteFiles : public ::testing::Test {
protected:
    FakeWindow f;
    // Bound to a member of f, so it has to stay declared after f: members are initialised in the
    // order they are declared.
    MW& w = f.window;
    QTemporaryDir dir;

    void SetUp() override {
        // Qt fires a shortcut only for the active window, so the window is shown, activated and
        // waited for. Without this the Ctrl+S and Ctrl+O of the tests could go nowhere.
        w.show();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        // Every slot starts with a colour of its own, so a slot that is lost, shifted or swapped
        // on the way through a file shows up in the comparison.
        for (std::size_t k = 0; k < w.MRA.size(); ++k)
            w.MRA[k]->setFill(Distinct(int(k)));
    }

    // Red alone keeps the colours apart, and the formula stays within a byte for 20 slots: k = 19
    // gives 29, 67 and 1007 % 256 = 239. Green would fall below zero from k = 29 on. None of the
    // colours is white or black.
    static Color Distinct(int k) { return RGB(10 + k, 200 - 7 * k, (k * 53) % 256); }

    // Returns a copy in slot order, so a result taken before an action still holds the old colours
    // after it.
    std::vector<Color> slotColors() const {
        std::vector<Color> out;
        for (const Swatch* s : w.MRA)
            out.push_back(s->fill());
        return out;
    }
    // Wipes the slots between writing and reading back. A read that did nothing would otherwise
    // pass, since the slots would still hold the colours that were saved.
    void paintSlotsWhite() {
        for (Swatch* s : w.MRA)
            s->setFill(RGB(255, 255, 255));
    }
    // Builds a name inside the temporary folder and creates nothing, so it also serves for files
    // that must not exist.
    QString path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    void pressKeys(Qt::Key key) { QTest::keyClick(&w, key, Qt::ControlModifier); }

    // Opens the ファイル menu from the menu bar and clicks one of its items.
    void chooseFromFileMenu(QAction* item) {
        // The geometry of an action is in the coordinates of the bar or menu that holds it, so
        // each click goes to that widget, at the centre of the item.
        QMenuBar* bar = w.menuBar();
        QAction* file = bar->actions().constFirst();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(file).center());
        QMenu* menu = file->menu();
        // The item can be clicked only once the menu is up. A timeout leaves just this helper; the
        // test goes on and fails at its own checks.
        ASSERT_TRUE(QTest::qWaitFor([menu] { return menu->isVisible(); }));
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
    }

    // Reads a file through Ctrl+O.
    void open(const QString& file) {
        // The answer is queued before the key is pressed, because the dialog is asked while the
        // key is being handled. With nothing queued the dialog counts as cancelled.
        f.dialogs.paths.push_back(file);
        pressKeys(Qt::Key_O);
    }
    // Gives an empty string when there was no message, so that it can be used in failure texts
    // without checking first.
    QString lastMessage() const {
        return f.dialogs.messages.empty() ? QString() : f.dialogs.messages.back().text;
    }
};

TEST_F(PaletteFiles, FileMenuHoldsTheItemsBeforeQuit) {
    const QList<QAction*> items = w.menuBar()->actions().constFirst()->menu()->actions();
    // Fatal, because the lines below index up to items[5].
    ASSERT_EQ(items.size(), 6);
    // The position in this list is the expected position in the menu. The index into
    // FileSavePalette picks the format: 0 for GIMP, 1 for CSS, 2 for JSON.
    const std::vector<std::pair<QAction*, const char*>> expected{
        {w.FileOpenPalette, "メモリーカラーを読み込む…"},
        {w.FileSavePalette[0], "GIMP パレットに書き出す…"},
        {w.FileSavePalette[1], "CSS に書き出す…"},
        {w.FileSavePalette[2], "JSON に書き出す…"},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(items[qsizetype(i)], expected[i].first) << i;
        EXPECT_EQ(items[qsizetype(i)]->text(), QString::fromUtf8(expected[i].second)) << i;
    }
    EXPECT_TRUE(items[4]->isSeparator());
    EXPECT_EQ(items[5], w.FileQuit);
}

TEST_F(PaletteFiles, GimpPaletteWrittenWithCtrlSReadsBackWithCtrlO) {
    const std::vector<Color> stored = slotColors();
    f.dialogs.paths.push_back(path("memory.gpl"));
    pressKeys(Qt::Key_S);
    // Comparing the whole list also shows that exactly one save dialog was asked. The suggested
    // name carries the extension.
    ASSERT_EQ(f.dialogs.suggestedNames, std::vector<QString>{QStringLiteral("メモリーカラー.gpl")});
    EXPECT_TRUE(FileBytes(path("memory.gpl")).startsWith("GIMP Palette\nName: "));

    paintSlotsWhite();
    open(path("memory.gpl"));
    EXPECT_EQ(slotColors(), stored);
    // A palette that fills all the slots is read without a word; a message appears when the count
    // differs or the file is refused.
    EXPECT_TRUE(f.dialogs.messages.empty()) << lastMessage().toStdString();
}

TEST_F(PaletteFiles, GimpPaletteNamesEachColourInEnglishAndJapanese) {
    struct Row {
        const char* name;
        const char* code;  // the slot's colour, slots from the first on
        const char* line;  // its line in the file
    };
    // A tilde marks a name that is only near the colour. 2F4F4F is DarkSlateGray itself, so just
    // the Japanese name has one; for 24433E it is the other way round. Components are decimal and
    // padded to three places: 0x2F is written as " 47".
    const Row rows[] = {
        {"a web colour", "2F4F4F", " 47  79  79\tDarkSlateGray ~鉄色"},
        {"鉄色", "24433E", " 36  67  62\t~DarkSlateGray 鉄色"},
        {"a web colour near JIS 白", "FFFFFF", "255 255 255\tWhite ~白"},
        // The grid's cells are in the index, under the grid's own name; a file wants a name.
        {"a web-safe cell no name has", "336699", " 51 102 153\t~RoyalBlue ~縹色F"},
    };
    // The four slots from the first on take the sample colours; the others keep those from SetUp.
    for (std::size_t k = 0; k < std::size(rows); ++k)
        w.MRA[k]->setFill(ColorFromCode(rows[k].code));
    f.dialogs.paths.push_back(path("named.gpl"));
    pressKeys(Qt::Key_S);
    const QStringList lines = QString::fromUtf8(FileBytes(path("named.gpl"))).split('\n');
    ASSERT_GT(lines.size(), qsizetype(4 + std::size(rows)));
    for (std::size_t k = 0; k < std::size(rows); ++k)
        EXPECT_EQ(lines[qsizetype(4 + k)].toStdString(), rows[k].line) << rows[k].name;
}

// The old file has 500 colours against the 20 that are saved. Any tail left behind would give the
// reader more colours than slots, or a broken line, and either one brings up a message.
TEST_F(PaletteFiles, SavingOverALongerFileLeavesNothingOfIt) {
    QByteArray old("GIMP Palette\n");
    for (int i = 0; i < 500; ++i)
        old += "  1   2   3\tan old colour of a long palette\n";
    WriteFile(path("old.gpl"), old);
    const std::vector<Color> stored = slotColors();
    f.dialogs.paths.push_back(path("old.gpl"));
    pressKeys(Qt::Key_S);
    paintSlotsWhite();
    open(path("old.gpl"));
    EXPECT_EQ(slotColors(), stored);
    EXPECT_TRUE(f.dialogs.messages.empty()) << lastMessage().toStdString();
}

TEST_F(PaletteFiles, CssFromTheMenuHoldsOnePropertyASlot) {
    f.dialogs.paths.push_back(path("memory.css"));
    chooseFromFileMenu(w.FileSavePalette[1]);
    const QString css = QString::fromUtf8(FileBytes(path("memory.css")));
    // Takes upper-case digits only, so a property written in lower case would not match and would
    // be missing from the list.
    const QRegularExpression property(QStringLiteral("--memory-color-(\\d+): #([0-9A-F]{6});"));
    std::vector<Color> written;
    for (const QRegularExpressionMatch& m : property.globalMatch(css)) {
        // Checked before the colour is added, so the size plus one is the number due next: the
        // first property has to be 1.
        EXPECT_EQ(m.captured(1).toInt(), int(written.size()) + 1);
        written.push_back(ColorFromCode(m.captured(2).toStdString()));
    }
    // Comparing whole lists checks the number of colours and their order along with the values.
    EXPECT_EQ(written, slotColors());
    EXPECT_TRUE(css.contains(QStringLiteral(":root {")));
}

TEST_F(PaletteFiles, JsonFromTheMenuParsesAsTwentyColours) {
    f.dialogs.paths.push_back(path("memory.json"));
    chooseFromFileMenu(w.FileSavePalette[2]);
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(FileBytes(path("memory.json")), &error);
    // Fatal, since an empty document would only produce misleading failures further down.
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonArray colors = json.object()[QStringLiteral("colors")].toArray();
    std::vector<Color> written;
    for (const QJsonValue& c : colors) {
        const QJsonArray rgb = c[QStringLiteral("rgb")].toArray();
        // Added before the checks, so the size is already the 1-based slot number that "slot" must
        // hold. A missing component reads as 0 and shows up in the comparison with the slots.
        written.push_back(RGB(rgb[0].toInt(), rgb[1].toInt(), rgb[2].toInt()));
        EXPECT_EQ(c[QStringLiteral("hex")].toString().toStdString(), "#" + CodeText(written.back()))
            << "entry " << written.size();
        EXPECT_EQ(c[QStringLiteral("slot")].toInt(), int(written.size()))
            << "entry " << written.size();
    }
    EXPECT_EQ(written, slotColors());
}

TEST_F(PaletteFiles, AFileThatCannotBeReadLeavesEverySlotAsItWas) {
    // 2 << 20 is 2,097,152 bytes, so the file is two MiB of '#' after a proper header, and the
    // message expected for it speaks of size.
    WriteFile(path("big.gpl"), QByteArray("GIMP Palette\n") + QByteArray(2 << 20, '#'));
    WriteFile(path("comments.txt"), "# a list still to be filled\n\n// later\n");
    // Opened for reading, a pipe waits for a writer: the window would freeze until one came.
    ASSERT_EQ(mkfifo(qPrintable(path("pipe.gpl")), 0600), 0);
    // The 60th UTF-16 unit of the line is the first half of a character outside the BMP.
    WriteFile(path("long_line.txt"),
              "#2F4F4F\n" + QByteArray(59, 'x') + "\xF0\x9F\x8E\xA8 and much more\n");
    struct Row {
        const char* name;
        QString file;
        // A std::string, because one row builds its text from 59 repeated characters.
        std::string says;  // part of the message
    };
    // Some files start with good lines, such as 2F4F4F in long_line.txt. A reader that stored
    // colours while still parsing would change slot 1 before it met the bad line. The device and
    // the pipe have to be refused by their kind: reading the first never ends, and opening the
    // second waits.
    const Row rows[] = {
        {"a colour line cut short after good lines", Fixture("half_a_colour.gpl"),
         "「half_a_colour.gpl」の 5 行目を読めません: 色として読めません。\n 12  34\tHalf a "
         "colour"},
        {"a component beyond 255", Fixture("too_bright.gpl"), "4 行目"},
        {"no colours at all", path("comments.txt"), "「comments.txt」: 色が一つもありません。"},
        {"a long line shows its start, cut before a character that does not fit whole",
         path("long_line.txt"),
         "の 2 行目を読めません: 色として読めません。\n" + std::string(59, 'x') +
             "\nメモリーカラーは元のままです。"},
        {"a file that is not there", path("missing.gpl"), "「missing.gpl」を開けません"},
        {"a folder", dir.path(), "を開けません: ファイルではなく、フォルダです。"},
        {"a file far larger than any palette", path("big.gpl"), "大きすぎます"},
        {"a device that never ends", QStringLiteral("/dev/zero"),
         "「zero」を開けません: 通常のファイルではなく、デバイスです。"},
        {"a pipe without a writer", path("pipe.gpl"),
         "「pipe.gpl」を開けません: 通常のファイルではなく、名前付きパイプ（FIFO）です。"},
    };
    // Taken once for all rows, so damage done by one file would also show in the rows after it.
    const std::vector<Color> before = slotColors();
    for (const Row& row : rows) {
        // Emptied for each row, so that the count below belongs to this file alone.
        f.dialogs.messages.clear();
        open(row.file);
        EXPECT_EQ(slotColors(), before) << row.name;
        ASSERT_EQ(f.dialogs.messages.size(), 1u) << row.name;
        EXPECT_TRUE(f.dialogs.messages[0].warning) << row.name;
        EXPECT_TRUE(lastMessage().contains(QString::fromStdString(row.says)))
            << row.name << ": " << lastMessage().toStdString();
        EXPECT_TRUE(lastMessage().endsWith(QStringLiteral("メモリーカラーは元のままです。")))
            << row.name;
    }
}

TEST_F(PaletteFiles, PalettesOfOtherSizesFillTheSlotsFromTheFirst) {
    QByteArray list;
    // Makes 25 greys from 0 to 24, five more than there are slots. The grey value tells which line
    // a slot was filled from.
    for (int k = 0; k < 25; ++k)
        list += "#" + QByteArray::fromStdString(CodeText(RGB(k, k, k))) + "\n";
    WriteFile(path("long.hex"), list);

    const std::vector<Color> before = slotColors();
    open(Fixture("autumn.gpl"));
    std::vector<Color> expected = before;
    // k runs along with the codes, so only the first four entries are replaced and the other
    // sixteen keep their old colours.
    for (std::size_t k = 0; const char* code : {"BB331A", "DE7824", "F4C430", "606C38"})
        expected[k++] = ColorFromCode(code);
    EXPECT_EQ(slotColors(), expected) << "four colours take slots 1 to 4, the rest stay";
    EXPECT_EQ(lastMessage(),
              QStringLiteral("「autumn.gpl」の 4 色をメモリーカラー 1〜4 に読み込みました。"
                             "ほかは元のままです。"));

    open(path("long.hex"));
    // The second file overwrites the autumn colours too. Greys 0 to 19 land in the slots, and 20
    // to 24 are dropped but still counted in the message.
    for (std::size_t k = 0; k < expected.size(); ++k)
        expected[k] = RGB(int(k), int(k), int(k));
    EXPECT_EQ(slotColors(), expected) << "the first 20 of 25";
    EXPECT_EQ(lastMessage(),
              QStringLiteral("「long.hex」の 25 色のうち、はじめの 20 色を読み込みました。"));
}

TEST_F(PaletteFiles, CancelledDialogsChangeNothing) {
    // No path is queued in this test, which is how the fake is told to cancel.
    const std::vector<Color> before = slotColors();
    pressKeys(Qt::Key_O);
    pressKeys(Qt::Key_S);
    // Without this check the test would also pass if the shortcuts did not work at all.
    EXPECT_EQ(f.dialogs.captions.size(), 2u) << "both dialogs were asked";
    EXPECT_EQ(slotColors(), before);
    EXPECT_TRUE(f.dialogs.messages.empty());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// The file dialog lets the user pick any name that stands in a folder; a save replaces only a
// regular file, and a link's own file.
TEST_F(PaletteFiles, ASaveOverWhatIsNoFileIsSaidAndLeavesItAlone) {
    ASSERT_EQ(mkfifo(qPrintable(path("pipe.gpl")), 0600), 0);
    QDir(dir.path()).mkdir(QStringLiteral("folder.gpl"));
    // The link has an ordinary name but leads to the pipe, so the save has to look at what stands
    // behind a link before it writes.
    ASSERT_TRUE(QFile::link(path("pipe.gpl"), path("to-pipe.gpl")));
    struct Row {
        const char* name;
        const char* file;
        const char* says;
    };
    const Row rows[] = {
        {"a pipe", "pipe.gpl",
         "「pipe.gpl」に書き出せません: 通常のファイルではなく、名前付きパイプ（FIFO）です。"},
        {"a link to a pipe", "to-pipe.gpl",
         "「to-pipe.gpl」に書き出せません: 通常のファイルではなく、名前付きパイプ（FIFO）です。"},
        {"a folder", "folder.gpl",
         "「folder.gpl」に書き出せません: ファイルではなく、フォルダです。"},
    };
    for (const Row& row : rows) {
        f.dialogs.messages.clear();
        f.dialogs.paths.push_back(path(row.file));
        pressKeys(Qt::Key_S);
        ASSERT_EQ(f.dialogs.messages.size(), 1u) << row.name;
        EXPECT_TRUE(f.dialogs.messages[0].warning) << row.name;
        // The full text is compared here. For the link it names the link the user picked, not the
        // pipe behind it.
        EXPECT_EQ(lastMessage().toStdString(), row.says) << row.name;
    }
    EXPECT_FALSE(QFileInfo(path("pipe.gpl")).isFile());
    EXPECT_TRUE(QFileInfo(path("to-pipe.gpl")).isSymLink());
    EXPECT_TRUE(QFileInfo(path("folder.gpl")).isDir());
    // QDir::System is needed for the pipe to be listed. The pipe, the link and the folder make
    // three; a temporary file left by a refused save would make four.
    EXPECT_EQ(
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size(),
        3)
        << "no file left beside them";

    // Through a link to a regular file, that file is replaced and the link kept.
    WriteFile(path("real.gpl"), "old");
    ASSERT_TRUE(QFile::link(path("real.gpl"), path("to-real.gpl")));
    f.dialogs.paths.push_back(path("to-real.gpl"));
    pressKeys(Qt::Key_S);
    // A save that simply moved a new file onto the chosen name would put a regular file where the
    // link was.
    EXPECT_TRUE(QFileInfo(path("to-real.gpl")).isSymLink());
    EXPECT_TRUE(FileBytes(path("real.gpl")).startsWith("GIMP Palette\n"));
}

TEST_F(PaletteFiles, AFolderThatCannotHoldTheFileIsSaid) {
    // A regular file stands where the path needs a folder, so the save must fail whatever rights
    // the user has.
    WriteFile(path("plain"), "not a folder");
    f.dialogs.paths.push_back(path("plain/memory.gpl"));
    pressKeys(Qt::Key_S);
    ASSERT_EQ(f.dialogs.messages.size(), 1u);
    EXPECT_TRUE(f.dialogs.messages[0].warning);
    // Only the start is compared, which leaves the wording of the reason after the colon open.
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("「memory.gpl」に書き出せません: ")))
        << lastMessage().toStdString();
    EXPECT_EQ(FileBytes(path("plain")), "not a folder");
}

}  // namespace
}  // namespace tintbook
