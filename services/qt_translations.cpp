#include "services/qt_translations.h"

#include <QCoreApplication>
#include <QTranslator>

namespace tintbook {

bool InstallQtTranslations(const QString& folder) {
    // Owned by the application, so that it lives as long as the texts it gives.
    auto* translator = new QTranslator(QCoreApplication::instance());
    // The widgets' texts are all in qtbase; qt_ja would bring the other modules' too.
    if (!translator->load(QStringLiteral("qtbase_ja"), folder) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

}  // namespace tintbook
