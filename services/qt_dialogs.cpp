#include "services/qt_dialogs.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QIdentityProxyModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmapCache>
#include <QPushButton>
#include <QWindow>

#include "services/panel_settings.h"

namespace tintbook {

namespace {

const QString kFolderKey = QStringLiteral("FileDialogs/folder");

QLineEdit* nameField(QFileDialog& dialog) {
    return dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// Qt's file list gives the header of its name column a new blank picture at every paint, which
// would leave one more key in Qt's pixmap cache each time (see fileDialog): the header gets the
// first picture again, the same blank room before the name.
class SteadyHeaderPictures : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        const QVariant data = QIdentityProxyModel::headerData(section, orientation, role);
        if (role != Qt::DecorationRole || data.typeId() != QMetaType::QImage)
            return data;
        QIcon& kept = pictures_[{section, orientation}];
        if (kept.isNull())
            kept = QIcon(QPixmap::fromImage(data.value<QImage>()));
        return kept;
    }

private:
    mutable QHash<std::pair<int, Qt::Orientation>, QIcon> pictures_;
};

}  // namespace

QtDialogs::QtDialogs(const QString& settingsFile) : settingsFile_(settingsFile) {}

QtDialogs::~QtDialogs() {
    delete fileDialog_;  // unless its window took it along
}

std::optional<QString> QtDialogs::openFile(const QString& caption, const QString& filter) {
    QFileDialog& dialog = fileDialog(caption, filter);
    setMode(dialog, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QString());
    // No name yet, as in a new dialog: the field still holds the last one chosen, and
    // selectFile cannot empty it.
    if (QLineEdit* name = nameField(dialog))
        name->clear();
    return ask(dialog);
}

std::optional<QString> QtDialogs::saveFile(const QString& caption, const QString& filter,
                                           const QString& suggestedName) {
    QFileDialog& dialog = fileDialog(caption, filter);
    setMode(dialog, QFileDialog::AcceptSave, QFileDialog::AnyFile);
    // A name typed without its extension gets the one of the format; the dialog then asks
    // before replacing a file of that full name.
    dialog.setDefaultSuffix(QFileInfo(suggestedName).suffix());
    dialog.selectFile(suggestedName);
    return ask(dialog);
}

// One file dialog serves every opening, over the window that is active at the time (the dialog
// just closed may still count as the active one for a moment). A new QFileDialog comes with new
// icons, and Qt 6.4 keeps the key of every icon picture it has cached, even once the picture
// itself is dropped (QPixmapCache::clear keeps them too): 2 KB more for every dialog ever
// opened. For the same reason the kept dialog draws no new picture from one opening to the next.
QFileDialog& QtDialogs::fileDialog(const QString& caption, const QString& filter) {
    QWidget* window = QApplication::activeWindow();
    if (!fileDialog_) {
        fileDialog_ = new QFileDialog(window);
        fileDialog_->setProxyModel(new SteadyHeaderPictures(fileDialog_));
    } else if (window != fileDialog_ && window != fileDialog_->parentWidget())
        fileDialog_->setParent(window, fileDialog_->windowFlags());
    fileDialog_->setWindowTitle(caption);
    fileDialog_->setDirectory(folder());
    fileDialog_->setNameFilter(filter);
    return *fileDialog_;
}

// Qt rebuilds the dialog's buttons, with new icons, whenever the mode changes: they get back the
// icons they were first drawn with.
void QtDialogs::setMode(QFileDialog& dialog, QFileDialog::AcceptMode accept,
                        QFileDialog::FileMode files) {
    dialog.setFileMode(files);
    if (dialog.acceptMode() == accept)
        return;
    dialog.setAcceptMode(accept);
    auto* box = dialog.findChild<QDialogButtonBox*>();
    if (!box)
        return;
    for (QAbstractButton* button : box->buttons()) {
        QIcon& kept = buttonIcons_[box->standardButton(button)];
        if (kept.isNull())
            kept = button->icon();
        else
            button->setIcon(kept);
    }
}

std::optional<QString> QtDialogs::ask(QFileDialog& dialog) {
    const int answer = dialog.exec();
    // Links that Qt makes when the focus comes and takes back only when it leaves, and one more
    // at every opening where it never leaves: Qt 6.4 drops the dialog's native window when it
    // closes, focus and all; and a dialog closed before its window got the focus never took it
    // from the name field.
    QObject::disconnect(dialog.windowHandle(), SIGNAL(focusObjectChanged(QObject*)), qApp, nullptr);
    if (QLineEdit* name = nameField(dialog); name && name->completer())
        QObject::disconnect(name->completer(), nullptr, name, nullptr);
    if (answer != QDialog::Accepted || dialog.selectedFiles().isEmpty())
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
