// The real dialogs: the one file dialog serving saving and opening in turn, and every dialog
// opened and closed hundreds of times, as in a long session.
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#define Q_TEST_QPIXMAPCACHE
#include <QPixmapCache>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "services/qt_dialogs.h"
#include "tests/heap_in_use.h"

namespace tintbook {
namespace {

using testing::HeapInUse;

// Escape on the dialog once it is up, as the user presses it; the dialog is painted first, so
// that its icons are drawn as on a screen.
void EscapeWhenShown() {
    QTimer::singleShot(0, [] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            dialog->grab();
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
    });
}

// What the file dialog showed when it came up, before the user typed a name and pressed Enter.
struct Shown {
    std::string title;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    std::string suffix;
    std::string typedName;  // what the name field held
    std::string folder;
};

std::string Chosen(const std::optional<QString>& path) {
    return path ? path->toStdString() : "(nothing)";
}

// Types a name into the file dialog once it is up and presses Enter, as the user does.
void AnswerWhenShown(const QString& name, Shown& shown) {
    QTimer::singleShot(0, [name, &shown] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        auto* field =
            dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (field == nullptr) {
            ADD_FAILURE() << "no file dialog with a name field came up";
            if (QWidget* other = QApplication::activeModalWidget())
                other->close();
            return;
        }
        shown = {dialog->windowTitle().toStdString(), dialog->acceptMode(),
                 dialog->defaultSuffix().toStdString(), field->text().toStdString(),
                 dialog->directory().absolutePath().toStdString()};
        field->setText(name);
        QTest::keyClick(field, Qt::Key_Return);
    });
}

// The one file dialog serves saving and opening in turn, each time as asked: its title, its
// mode, the suggested name or none, the extension of the format, and the folder chosen last.
TEST(QtDialogs, OneFileDialogServesSavingAndOpeningInTurn) {
    const QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    const QTemporaryDir files;
    const auto file = [&files](const char* name) { return files.filePath(name).toStdString(); };
    QFile existing(files.filePath(QStringLiteral("autumn.gpl")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    QMainWindow window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QtDialogs dialogs(config.filePath(QStringLiteral("Tintbook-ColorInfo.ini")));
    const QString gpl = QStringLiteral("GIMP パレット (*.gpl)");
    Shown shown;

    AnswerWhenShown(files.filePath(QStringLiteral("dusk")), shown);
    EXPECT_EQ(
        Chosen(dialogs.saveFile(QStringLiteral("書き出し"), gpl, QStringLiteral("メモリー.gpl"))),
        file("dusk.gpl"));
    EXPECT_EQ(shown.title, "書き出し");
    EXPECT_EQ(shown.mode, QFileDialog::AcceptSave);
    EXPECT_EQ(shown.suffix, "gpl");
    EXPECT_EQ(shown.typedName, "メモリー.gpl");

    AnswerWhenShown(QStringLiteral("autumn.gpl"), shown);
    EXPECT_EQ(Chosen(dialogs.openFile(QStringLiteral("読み込み"), gpl)), file("autumn.gpl"));
    EXPECT_EQ(shown.title, "読み込み");
    EXPECT_EQ(shown.mode, QFileDialog::AcceptOpen);
    EXPECT_EQ(shown.suffix, "");
    EXPECT_EQ(shown.typedName, "");
    EXPECT_EQ(shown.folder, files.path().toStdString());

    AnswerWhenShown(QStringLiteral("night"), shown);
    EXPECT_EQ(Chosen(dialogs.saveFile(QStringLiteral("書き出し"), QStringLiteral("JSON (*.json)"),
                                      QStringLiteral("メモリー.json"))),
              file("night.json"));
    EXPECT_EQ(shown.mode, QFileDialog::AcceptSave);
    EXPECT_EQ(shown.suffix, "json");
    EXPECT_EQ(shown.folder, files.path().toStdString());
}

// A new QFileDialog comes with new icons, and Qt 6.4 keeps the key of every icon picture it has
// cached, even once the picture is dropped: 2 KB for every dialog opened, were each opening a
// new dialog. The message boxes are made anew at each call and must draw nothing new. Qt's pixmap
// cache itself stays within the program's bound; totalUsed is Qt's own hook for its cache tests, in
// a coarse unit (about a thousand small pixmaps, or 1 MB).
TEST(QtDialogs, OpenedAndClosedHundredsOfTimesLeaveNothingBehind) {
    // The file dialog remembers its state in Qt's own settings file: not the user's.
    const QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    BoundPixmapCache();
    QMainWindow window;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QtDialogs dialogs(config.filePath(QStringLiteral("Tintbook-ColorInfo.ini")));
    const auto round = [&dialogs] {
        EscapeWhenShown();
        EXPECT_EQ(dialogs.openFile(QStringLiteral("読み込み"), QStringLiteral("(*.gpl)")),
                  std::nullopt);
        EscapeWhenShown();
        EXPECT_EQ(dialogs.saveFile(QStringLiteral("書き出し"), QStringLiteral("(*.gpl)"),
                                   QStringLiteral("a.gpl")),
                  std::nullopt);
        EscapeWhenShown();
        dialogs.warn(QStringLiteral("警告"), QStringLiteral("読めません"));
        EscapeWhenShown();
        dialogs.inform(QStringLiteral("書き出し"), QStringLiteral("書き出しました"));
        EscapeWhenShown();
        EXPECT_EQ(dialogs.choose(QStringLiteral("読み込み"), QStringLiteral("どちらに?"),
                                 {QStringLiteral("メモリー"), QStringLiteral("混色")}),
                  std::nullopt);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    const auto census = [&window] {
        return std::pair{QApplication::allWidgets().size(), window.findChildren<QObject*>().size()};
    };
    for (int i = 0; i < 20; ++i)
        round();  // what is made once and kept: the dialog, its icons, the style's pictures
    const auto before = census();
    const long long heapBefore = HeapInUse();
    constexpr int kRounds = 50;
    for (int i = 0; i < kRounds; ++i)
        round();
    EXPECT_EQ(census(), before);
    // Five dialogs a round; as for the file dialog below, a few bytes an opening.
    EXPECT_LT(HeapInUse() - heapBefore, kRounds * 5 * 60)
        << "bytes left by " << kRounds << " rounds";
    EXPECT_LE(QPixmapCache::totalUsed(), 1);
}

// The kept file dialog, opened hundreds of times for opening and for saving in turn, over the
// main window and over a second one in turn, draws nothing new: Qt 6.4 keeps the key of every
// new picture drawn for good. Changing the mode rebuilds the dialog's buttons with new icons,
// and the file list's header gets a new blank picture at every paint; each left 300 to 1000
// bytes an opening.
TEST(QtDialogs, FileDialogOpenedHundredsOfTimesKeepsTheHeapLevel) {
    const QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    BoundPixmapCache();
    QMainWindow main;
    QMainWindow information;
    main.show();
    information.show();
    QtDialogs dialogs(config.filePath(QStringLiteral("Tintbook-ColorInfo.ini")));
    const QString gpl = QStringLiteral("GIMP パレット (*.gpl)");
    const auto open = [&](int i) {
        QMainWindow& over = i % 4 < 2 ? main : information;
        over.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&over));
        EscapeWhenShown();
        const std::optional<QString> chosen =
            i % 2 == 0
                ? dialogs.openFile(QStringLiteral("読み込み"), gpl)
                : dialogs.saveFile(QStringLiteral("書き出し"), gpl, QStringLiteral("メモリー.gpl"));
        EXPECT_EQ(chosen, std::nullopt);
    };
    for (int i = 0; i < 20; ++i)
        open(i);  // what is made once and kept: the dialog, its icons, the style's pictures
    const long long before = HeapInUse();
    constexpr int kOpenings = 200;
    for (int i = 0; i < kOpenings; ++i)
        open(i);
    // The allocator's own rounding and Qt's passing events: a few bytes an opening.
    EXPECT_LT(HeapInUse() - before, kOpenings * 60) << "bytes left by " << kOpenings << " openings";
}

}  // namespace
}  // namespace tintbook
