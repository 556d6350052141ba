// What the workbench costs the user-interface thread: the colour-space picture alone, one slider
// step with every model brought into step, and one step of a drag including the page's repaint.
// A plain fill of a picture of the same size is measured beside them as the floor.
#include <QPainter>

#include <benchmark/benchmark.h>

#include "tests/fakes.h"
#include "workbench/workbench_layout.h"

namespace {

using namespace tintbook;

void BM_PlainFill(benchmark::State& state) {
    QImage image(350, 300, QImage::Format_RGB32);
    int k = 0;
    for (auto _ : state) {
        QPainter p(&image);
        p.fillRect(0, 0, 350, 300, QColor(k++ & 0xFF, 80, 80));
    }
}
BENCHMARK(BM_PlainFill)->Unit(benchmark::kMicrosecond);

void BM_MakePicture(benchmark::State& state) {
    testing::FakeWindow w;
    int k = 0;
    for (auto _ : state) {
        w.window.selectColor = RGB(k & 0xFF, 80, 80);
        w.window.workbench().MakePicture(96 + (k++ & 0x7F), 150);
    }
}
BENCHMARK(BM_MakePicture)->Unit(benchmark::kMicrosecond);

// The red slider sweeps 0..255 and back, so every step changes the value.
int Sweep(int k) {
    const int phase = k % 510;
    return phase < 256 ? phase : 509 - phase;
}

void BM_SliderStep(benchmark::State& state) {
    testing::FakeWindow w;
    w.window.workbench().ChangeColorCV(RGB(0, 100, 50));
    int k = 1;
    for (auto _ : state)
        w.window.workbench().RGBS[0]->setValue(Sweep(k++));
}
BENCHMARK(BM_SliderStep)->Unit(benchmark::kMicrosecond);

void BM_DragStepWithRepaint(benchmark::State& state) {
    testing::FakeWindow w;
    w.window.show();
    w.window.PP->setCurrentPage(kWorkbenchPage.page);
    QWidget* page = w.window.PP->page(kWorkbenchPage.page);
    w.window.workbench().ChangeColorCV(RGB(0, 100, 50));
    int k = 1;
    for (auto _ : state) {
        w.window.workbench().RGBS[0]->setValue(Sweep(k++));
        page->repaint();
    }
}
BENCHMARK(BM_DragStepWithRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
