#include "services/qt_dialogs.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

#include "services/panel_settings.h"

namespace tintbook {

namespace {

const QString kFolderKey = QStringLiteral("FileDialogs/folder");

}  // namespace

QtDialogs::QtDialogs(const QString& settingsFile) : settingsFile_(settingsFile) {}

std::optional<QString> QtDialogs::openFile(const QString& caption, const QString& filter) {
    QFileDialog dialog(QApplication::activeWindow(), caption, folder(), filter);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return ask(dialog);
}

std::optional<QString> QtDialogs::saveFile(const QString& caption, const QString& filter,
                                           const QString& suggestedName) {
    QFileDialog dialog(QApplication::activeWindow(), caption, folder(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without its extension gets the one of the format; the dialog then asks
    // before replacing a file of that full name.
    dialog.setDefaultSuffix(QFileInfo(suggestedName).suffix());
    dialog.selectFile(suggestedName);
    return ask(dialog);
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

}  // namespace tintbook
