// Window benchmarks need an application object; without a display they draw off screen.
#include <QApplication>

#include "bench/run_benchmarks.h"
#include "ui/fonts.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tintbook::InstallFontSubstitutions();
    return RunBenchmarks(argc, argv);
}
