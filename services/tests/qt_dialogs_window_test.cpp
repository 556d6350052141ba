// The real file dialogs, answered as a user answers them: where they open, the name they offer,
// the folder they remember from one run to the next; and Qt's own texts in Japanese.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

#include "services/panel_settings.h"
#include "services/qt_dialogs.h"
#include "services/qt_translations.h"
#include "tests/qt_printers.h"

namespace tintbook {
namespace {

// Qt's file dialog keeps its own state in the user's settings when it closes: in these tests,
// in a folder of their own. Qt reads where that folder is at its first use of settings, so
// every test asks for it before it makes a dialog.
void KeepQtSettingsAside() {
    static const QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
}

// What the user met in a file dialog.
struct Seen {
    QString folder;
    QString name;  // the file name field
};

// Runs `call`, which opens a file dialog; once the dialog is up, `answer` looks at it and closes
// it as the user would.
void Answering(const std::function<void()>& call, const std::function<void(QFileDialog&)>& answer) {
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            poll.stop();
            answer(*dialog);
        }
    });
    poll.start();
    call();
}

QLineEdit* NameField(QFileDialog& dialog) {
    return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// Looks at the file dialog, then answers it: the file `chosen` taken as the user takes it from
// the list or types its name (for saving, without an extension), or the dialog cancelled with
// Escape when nothing is chosen.
std::function<void(QFileDialog&)> LookAndAnswer(Seen& seen, const QString& chosen) {
    return [&seen, chosen](QFileDialog& dialog) {
        seen = {dialog.directory().absolutePath(), NameField(dialog)->text()};
        if (chosen.isEmpty()) {
            QTest::keyClick(&dialog, Qt::Key_Escape);
            return;
        }
        // The dialog reads its folders on a thread of its own; a list that refreshes under the
        // user can take an Enter, and the user then chooses again. A dialog that still takes
        // none after ten seconds is cancelled, so that the test fails instead of hanging.
        for (int tries = 0; tries < 50 && dialog.isVisible(); ++tries) {
            NameField(dialog)->setText(chosen);
            QTest::keyClick(NameField(dialog), Qt::Key_Return);
            if (dialog.isVisible())
                QTest::qWait(200);
        }
        if (dialog.isVisible())
            dialog.reject();
    };
}

class FileDialogs : public ::testing::Test {
protected:
    QTemporaryDir home;
    QTemporaryDir config;
    QString settingsFile = config.filePath(QStringLiteral("Tintbook-ColorInfo.ini"));
    QString palettes = home.filePath(QStringLiteral("palettes"));
    QString palette = palettes + QStringLiteral("/autumn.gpl");
    QByteArray oldHome = qgetenv("HOME");

    void SetUp() override {
        KeepQtSettingsAside();
        qputenv("HOME", QFile::encodeName(home.path()));
        ASSERT_TRUE(QDir().mkpath(palettes));
        QFile file(palette);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("GIMP Palette\n255 0 0 Red\n");
    }
    void TearDown() override { qputenv("HOME", oldHome); }

    std::optional<QString> open(QtDialogs& dialogs, Seen& seen, const QString& chosen = {}) {
        std::optional<QString> path;
        Answering(
            [&] { path = dialogs.openFile(QStringLiteral("読み込み"), QStringLiteral("(*)")); },
            LookAndAnswer(seen, chosen));
        return path;
    }
    std::optional<QString> save(QtDialogs& dialogs, Seen& seen, const QString& chosen = {}) {
        std::optional<QString> path;
        Answering(
            [&] {
                path = dialogs.saveFile(QStringLiteral("書き出し"), QStringLiteral("CSS (*.css)"),
                                        QStringLiteral("tintbook-palette.css"));
            },
            LookAndAnswer(seen, chosen));
        return path;
    }
};

TEST_F(FileDialogs, OpenAtHomeWithNoNameOnAFirstRun) {
    QtDialogs dialogs(settingsFile);
    Seen seen;
    EXPECT_FALSE(open(dialogs, seen));
    EXPECT_EQ(seen.folder, QDir(home.path()).absolutePath());
    EXPECT_EQ(seen.name, QString());
    EXPECT_FALSE(save(dialogs, seen));
    EXPECT_EQ(seen.folder, QDir(home.path()).absolutePath()) << "a cancel remembers nothing";
    EXPECT_EQ(seen.name, QStringLiteral("tintbook-palette.css"));
}

TEST_F(FileDialogs, OpenWhereTheLastPaletteWasOpenedOrSavedThisRunAndTheNext) {
    // The information window's own settings share the file.
    QSettings(settingsFile, QSettings::IniFormat).setValue("InfoPanel/open", true);
    {
        QtDialogs dialogs(settingsFile);
        Seen seen;
        EXPECT_EQ(open(dialogs, seen, palette), palette);
        EXPECT_EQ(save(dialogs, seen), std::nullopt);
        EXPECT_EQ(seen.folder, palettes);
        EXPECT_EQ(seen.name, QStringLiteral("tintbook-palette.css"));
        // Saved in another folder, under the name offered. (The dialog reads its first folder
        // on a thread of its own and may put the name it offers back in the field when that
        // ends, so a test that typed another name would race it.)
        const QString elsewhere = home.filePath(QStringLiteral("elsewhere"));
        ASSERT_TRUE(QDir().mkpath(elsewhere));
        EXPECT_EQ(save(dialogs, seen, elsewhere + QStringLiteral("/tintbook-palette.css")),
                  elsewhere + QStringLiteral("/tintbook-palette.css"));
        EXPECT_FALSE(open(dialogs, seen));
        EXPECT_EQ(seen.folder, elsewhere);
        EXPECT_EQ(seen.name, QString());
    }
    QtDialogs nextRun(settingsFile);
    Seen seen;
    EXPECT_FALSE(open(nextRun, seen));
    EXPECT_EQ(seen.folder, home.filePath(QStringLiteral("elsewhere")));
    EXPECT_TRUE(QSettings(settingsFile, QSettings::IniFormat).value("InfoPanel/open").toBool());
}

TEST_F(FileDialogs, TheInformationWindowSavingItsSettingsKeepsTheFolder) {
    PanelSettings panel(settingsFile);  // read at start, before the palette is opened
    QtDialogs dialogs(settingsFile);
    Seen seen;
    EXPECT_EQ(open(dialogs, seen, palette), palette);
    panel.setFlag(QStringLiteral("InfoPanel/open"), true);
    ASSERT_TRUE(panel.save());
    EXPECT_EQ(PanelSettings(settingsFile).text(QStringLiteral("FileDialogs/folder")), palettes);
    EXPECT_TRUE(PanelSettings(settingsFile).flag(QStringLiteral("InfoPanel/open")));
}

TEST_F(FileDialogs, AFolderThatIsGoneGivesTheHomeFolder) {
    QSettings(settingsFile, QSettings::IniFormat)
        .setValue("FileDialogs/folder", home.filePath(QStringLiteral("unplugged")));
    QtDialogs dialogs(settingsFile);
    Seen seen;
    EXPECT_FALSE(open(dialogs, seen));
    EXPECT_EQ(seen.folder, QDir(home.path()).absolutePath());
    EXPECT_EQ(seen.name, QString()) << "the lost folder's name is no file name";
}

// The texts of Qt's own file dialog and message box as the user reads them.
QStringList FileDialogTexts() {
    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QStringList texts;
    for (const QPushButton* button : dialog.findChildren<QPushButton*>())
        texts << button->text();
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

QStringList MessageBoxTexts() {
    QMessageBox box(QMessageBox::Question, QStringLiteral("?"), QStringLiteral("?"),
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    QStringList texts;
    for (const QAbstractButton* button : box.buttons())
        texts << button->text();
    return texts;
}

TEST(QtTranslations, QtsDialogsSpeakJapaneseOnceLoadedAndEnglishWithoutThem) {
    KeepQtSettingsAside();
    // Without them (the package not installed), nothing is loaded and Qt speaks English.
    const QTemporaryDir empty;
    EXPECT_FALSE(InstallQtTranslations(empty.path()));
    EXPECT_TRUE(FileDialogTexts().contains(QStringLiteral("&Open")));
    EXPECT_TRUE(FileDialogTexts().contains(QStringLiteral("File &name:")));
    ASSERT_TRUE(InstallQtTranslations());
    const QStringList file = FileDialogTexts();
    for (const char* text :
         {"開く(&O)", "キャンセル", "ファイル名(&N):", "ファイルの種類:", "アドレス:"})
        EXPECT_TRUE(file.contains(QString::fromUtf8(text)))
            << text << " in " << file.join('|').toStdString();
    const QStringList box = MessageBoxTexts();
    for (const char* text : {"はい(&Y)", "いいえ(&N)", "キャンセル"})
        EXPECT_TRUE(box.contains(QString::fromUtf8(text)))
            << text << " in " << box.join('|').toStdString();
}

}  // namespace
}  // namespace tintbook
