// The information window's settings file: the INI text QSettings reads and writes, both ways,
// and a file that is no regular file, which is neither read, nor locked, nor written over.
#include "info/panel_settings.h"

#include <sys/stat.h>

#include <chrono>
#include <future>
#include <random>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tintbook {
namespace {

const QString kOpen = QStringLiteral("InfoPanel/open");
const QString kGeometry = QStringLiteral("InfoPanel/geometry");

// Byte arrays that reach every escape of the format: each byte value, a zero byte followed by
// digits, a hex escape followed by hex digits, quotes, backslashes, ";", "," and "=", spaces at
// both ends, and random ones.
std::vector<QByteArray> Samples() {
    std::vector<QByteArray> samples;
    QByteArray every;
    for (int b = 0; b < 256; ++b)
        every += char(b);
    samples.push_back(every);
    samples.push_back(
        QByteArray("\0"
                   "12\x01"
                   "ab\x7f"
                   "F9",
                   9));
    samples.push_back("\"quoted\" \\back\\ ;semi, comma=equals");
    samples.push_back("  spaces at both ends  ");
    samples.push_back({});
    std::mt19937 random(7);
    for (int n = 0; n < 50; ++n) {
        QByteArray bytes(qsizetype(random() % 80), '\0');
        for (char& b : bytes)
            b = char(random() % 256);
        samples.push_back(bytes);
    }
    return samples;
}

TEST(PanelSettings, QSettingsReadsWhatItWrites) {
    QTemporaryDir dir;
    int n = 0;
    for (const QByteArray& bytes : Samples()) {
        for (const bool open : {true, false}) {
            // A file of its own each time: QSettings keeps what it read of a file while its
            // size and time look unchanged.
            const QString file = dir.filePath(QStringLiteral("ours%1.ini").arg(n++));
            PanelSettings ours(file);
            ours.setFlag(kOpen, open);
            ours.setBytes(kGeometry, bytes);
            ASSERT_TRUE(ours.save());
            const QSettings theirs(file, QSettings::IniFormat);
            EXPECT_EQ(theirs.value(kOpen).toBool(), open);
            EXPECT_EQ(theirs.value(kGeometry).toByteArray(), bytes) << bytes.toHex().toStdString();
            EXPECT_EQ(theirs.status(), QSettings::NoError);
        }
    }
}

TEST(PanelSettings, ReadsWhatQSettingsWrites) {
    QTemporaryDir dir;
    int n = 0;
    for (const QByteArray& bytes : Samples()) {
        // A file of its own each time, as above.
        const QString file = dir.filePath(QStringLiteral("theirs%1.ini").arg(n++));
        {
            QSettings theirs(file, QSettings::IniFormat);
            theirs.setValue(kOpen, n % 2 == 0);
            theirs.setValue(kGeometry, bytes);
            theirs.setValue(QStringLiteral("Other/name with spaces/and slash"),
                            QStringLiteral("kept"));
        }
        const PanelSettings ours(file);
        EXPECT_EQ(ours.flag(kOpen), n % 2 == 0);
        EXPECT_EQ(ours.bytes(kGeometry), bytes) << bytes.toHex().toStdString();

        // A value this program does not use survives its save.
        ours.save();
        EXPECT_EQ(QSettings(file, QSettings::IniFormat)
                      .value(QStringLiteral("Other/name with spaces/and slash"))
                      .toString(),
                  QStringLiteral("kept"));
    }
}

TEST(PanelSettings, FlagsAsQSettingsReadsThem) {
    const struct {
        const char* text;
        bool on;
    } rows[] = {{"true", true},   {"TRUE", true},   {"1", true},  {"yes", true},
                {"false", false}, {"False", false}, {"0", false}, {"", false}};
    for (const auto& row : rows) {
        const auto values = PanelSettings::Decode(QByteArray("[InfoPanel]\nopen=") + row.text);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("f.ini"));
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray("[InfoPanel]\nopen=") + row.text + "\n");
        out.close();
        EXPECT_EQ(PanelSettings(file).flag(kOpen), row.on) << row.text;
        EXPECT_EQ(QSettings(file, QSettings::IniFormat).value(kOpen).toBool(), row.on)
            << row.text << ": the reference";
        EXPECT_EQ(values.count(kOpen), 1u) << row.text;
    }
}

// A settings file, or QSettings' lock beside it, that is no regular file: the reads give
// nothing and never wait, the writes say so and replace nothing; a lock is never taken.
TEST(PanelSettings, WhatIsNoRegularFileIsNotReadNorWrittenOver) {
    struct Row {
        const char* name;
        std::function<void(const QString& file)> make;
        bool saves;
    };
    const Row rows[] = {
        {"the file a pipe", [](const QString& f) { mkfifo(qPrintable(f), 0600); }, false},
        {"the file a folder", [](const QString& f) { QDir().mkpath(f); }, false},
        {"the file a link to a pipe",
         [](const QString& f) {
             mkfifo(qPrintable(f + QStringLiteral(".pipe")), 0600);
             QFile::link(f + QStringLiteral(".pipe"), f);
         },
         false},
        {"the lock a pipe",
         [](const QString& f) { mkfifo(qPrintable(f + QStringLiteral(".lock")), 0600); }, true},
        {"the lock a folder", [](const QString& f) { QDir().mkpath(f + QStringLiteral(".lock")); },
         true},
    };
    for (const Row& row : rows) {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Tintbook-ColorInfo.ini"));
        row.make(file);
        const QFileInfo before(file);
        auto done = std::async(std::launch::async, [&file] {
            PanelSettings settings(file);
            const bool wasOpen = settings.flag(kOpen);
            settings.setFlag(kOpen, true);
            return std::pair(wasOpen, settings.save());
        });
        ASSERT_EQ(done.wait_for(std::chrono::seconds(3)), std::future_status::ready)
            << row.name << ": waited on the file";
        const auto [wasOpen, saved] = done.get();
        EXPECT_FALSE(wasOpen) << row.name;
        EXPECT_EQ(saved, row.saves) << row.name;
        EXPECT_EQ(QFileInfo(file).isFile(), row.saves) << row.name;
        if (!row.saves)
            EXPECT_EQ(QFileInfo(file).isDir(), before.isDir()) << row.name;
        else
            EXPECT_TRUE(PanelSettings(file).flag(kOpen)) << row.name;
    }
}

}  // namespace
}  // namespace tintbook
