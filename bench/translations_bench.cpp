// What Qt's Japanese translations add to a start: the file found, read and installed before the
// window is built, and taken out again so that the next round starts as the program does.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTranslator>

#include "services/qt_translations.h"

namespace tintbook {
namespace {

void InstallAndRemoveQtTranslations(benchmark::State& state) {
    for (auto _ : state) {
        if (!InstallQtTranslations()) {
            state.SkipWithError("Qt's Japanese translations are not installed");
            break;
        }
        // The change notice goes out as at a start, where no window is there to take it yet.
        QCoreApplication::sendPostedEvents();
        qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>());
    }
}
BENCHMARK(InstallAndRemoveQtTranslations)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tintbook
