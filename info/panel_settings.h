// The information window's settings file (Tintbook-ColorInfo.ini): a few values in the INI
// form QSettings reads and writes, so that the files of earlier runs load and QSettings reads
// ours. The file is read only when it is a regular file, and replaced only as a whole; no lock
// is taken beside it. A pipe, a device or a folder in its place reads as no file and is not
// written over.
#pragma once

#include <map>

#include <QByteArray>
#include <QString>

namespace tintbook {

class PanelSettings {
public:
    // Reads the file at path; a file that cannot be read gives no values.
    explicit PanelSettings(QString path);

    // Keys are "Section/name". A flag is false when absent, as QSettings reads "false", "0" or
    // nothing; bytes are empty when absent or not bytes.
    bool flag(const QString& key) const;
    QByteArray bytes(const QString& key) const;
    void setFlag(const QString& key, bool on);
    void setBytes(const QString& key, const QByteArray& bytes);

    // Replaces the file with every value, those it held that this program does not use too. A
    // failure is said in one line on standard error, naming the file and the reason.
    bool save() const;

    // The INI text of the values, and the values of an INI text, as QSettings writes and
    // reads them: sections, escaped names, quoted and escaped values, "@ByteArray(...)".
    static QByteArray Encode(const std::map<QString, QString>& values);
    static std::map<QString, QString> Decode(QByteArrayView text);

private:
    QString path_;
    std::map<QString, QString> values_;  // by key, each as the text QSettings stores
};

}  // namespace tintbook
