#include "services/qt_dialogs.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmapCache>
#include <QPushButton>

#include "services/panel_settings.h"

namespace tintbook {

namespace {

const QString kFolderKey = QStringLiteral("FileDialogs/folder");

}  // namespace

QtDialogs::QtDialogs(const QString& settingsFile) : settingsFile_(settingsFile) {}

QtDialogs::~QtDialogs() {
    delete fileDialog_;  // unless its window took it along
}

std::optional<QString> QtDialogs::openFile(const QString& caption, const QString& filter) {
    QFileDialog& dialog = fileDialog(caption, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QString());
    // No name yet, as in a new dialog: the field still holds the last one chosen, and
    // selectFile cannot empty it.
    if (auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        name->clear();
    return ask(dialog);
}

std::optional<QString> QtDialogs::saveFile(const QString& caption, const QString& filter,
                                           const QString& suggestedName) {
    QFileDialog& dialog = fileDialog(caption, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A name typed without its extension gets the one of the format; the dialog then asks
    // before replacing a file of that full name.
    dialog.setDefaultSuffix(QFileInfo(suggestedName).suffix());
    dialog.selectFile(suggestedName);
    return ask(dialog);
}

// One file dialog serves every opening, over the window that is active at the time (the dialog
// just closed may still count as the active one for a moment). A new QFileDialog comes with new
// icons, and Qt 6.4 keeps the key of every icon picture it has cached, even once the picture
// itself is dropped: 2 KB more for every dialog ever opened.
QFileDialog& QtDialogs::fileDialog(const QString& caption, const QString& filter) {
    QWidget* window = QApplication::activeWindow();
    if (!fileDialog_)
        fileDialog_ = new QFileDialog(window);
    else if (window != fileDialog_ && window != fileDialog_->parentWidget())
        fileDialog_->setParent(window, fileDialog_->windowFlags());
    fileDialog_->setWindowTitle(caption);
    fileDialog_->setDirectory(folder());
    fileDialog_->setNameFilter(filter);
    return *fileDialog_;
}

std::optional<QString> QtDialogs::ask(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString path = dialog.selectedFiles().constFirst();
    PanelSettings settings(settingsFile_);
    settings.setText(kFolderKey, QFileInfo(path).absolutePath());
    settings.save();
    return path;
}

// A folder that is gone (a removed or unmounted one) is not offered: the dialog would take its
// name for a file name.
QString QtDialogs::folder() {
    const QString remembered = PanelSettings(settingsFile_).text(kFolderKey);
    if (!remembered.isEmpty() && QFileInfo(remembered).isDir())
        return remembered;
    return QDir::homePath();
}

void QtDialogs::warn(const QString& title, const QString& text) {
    QMessageBox::warning(QApplication::activeWindow(), title, text);
}

void QtDialogs::inform(const QString& title, const QString& text) {
    QMessageBox::information(QApplication::activeWindow(), title, text);
}

std::optional<int> QtDialogs::choose(const QString& title, const QString& text,
                                     const QStringList& choices) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Cancel,
                    QApplication::activeWindow());
    std::vector<QPushButton*> buttons;
    for (const QString& choice : choices)
        buttons.push_back(box.addButton(choice, QMessageBox::AcceptRole));
    if (!buttons.empty())
        box.setDefaultButton(buttons.front());
    box.exec();
    const auto chosen = std::find(buttons.begin(), buttons.end(), box.clickedButton());
    if (chosen == buttons.end())
        return std::nullopt;
    return int(chosen - buttons.begin());
}

// Qt's default is 10 MB, which fills up over a long session with pictures of icons that are
// gone. The window, the information window, a file dialog and a message box use 350 KB of it
// together.
void BoundPixmapCache() {
    QPixmapCache::setCacheLimit(kPixmapCacheKb);
}

}  // namespace tintbook
