// The real dialogs: Qt's file dialogs and message boxes over the active window.
#pragma once

#include <QFileDialog>
#include <QHash>
#include <QIcon>
#include <QPointer>

#include "services/services.h"

namespace tintbook {

class QtDialogs : public Dialogs {
public:
    // `settingsFile` keeps the folder of the file the user chose last, from one run to the
    // next; the file dialogs open there, or in the home folder.
    explicit QtDialogs(const QString& settingsFile);
    ~QtDialogs() override;
    QtDialogs(const QtDialogs&) = delete;
    QtDialogs& operator=(const QtDialogs&) = delete;

    std::optional<QString> openFile(const QString& caption, const QString& filter) override;
    std::optional<QString> saveFile(const QString& caption, const QString& filter,
                                    const QString& suggestedName) override;
    void warn(const QString& title, const QString& text) override;
    void inform(const QString& title, const QString& text) override;
    std::optional<int> choose(const QString& title, const QString& text,
                              const QStringList& choices) override;

private:
    QFileDialog& fileDialog(const QString& caption, const QString& filter);
    void setMode(QFileDialog& dialog, QFileDialog::AcceptMode accept, QFileDialog::FileMode files);
    std::optional<QString> ask(QFileDialog& dialog);
    QString folder();

    QString settingsFile_;
    QPointer<QFileDialog> fileDialog_;  // made at the first opening, kept for the next
    QHash<int, QIcon> buttonIcons_;     // of its buttons, by standard button
};

// Bounds Qt's pixmap cache, where Qt keeps what it has drawn of icons and style elements, to
// what the program's windows and one dialog use together.
void BoundPixmapCache();
inline constexpr int kPixmapCacheKb = 512;

}  // namespace tintbook
