// Qt's own texts in Japanese: the buttons and labels of its file dialogs and message boxes.
#pragma once

#include <QLibraryInfo>
#include <QString>

namespace tintbook {

// Loads Qt's Japanese translations from `folder` into the application, whatever the locale: the
// program's own texts are Japanese everywhere, and its dialogs should not speak English beside
// them. False, with Qt's English left in place, when they are not there.
bool InstallQtTranslations(
    const QString& folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

}  // namespace tintbook
