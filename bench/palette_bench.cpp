// What the user-interface thread spends on a drop on the mixing well and on recalling a memory
// slot, with the painting that follows, in the shown window built with fake services.
#include <QApplication>
#include <QDeadlineTimer>
#include <QDropEvent>
#include <QRadioButton>
#include <QWindow>

#include <benchmark/benchmark.h>

#include "tests/fakes.h"

namespace {

using namespace tintbook;

// Painting happens only once the window is on screen.
void ShowExposed(MW& w) {
    w.show();
    const QDeadlineTimer deadline(5000);
    while (!w.windowHandle()->isExposed() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
}

// Paints what the handler left to paint, as the event loop would next.
void PaintPending() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

// The data of a colour drag from one of the window's own swatches.
std::unique_ptr<QMimeData> DragOf(testing::FakeWindow& f, Swatch* source) {
    f.window.StartColorDrag(source);
    return std::move(f.drag.last);
}

void Drop(QWidget* target, const QMimeData& data) {
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
}

// Red and blue in turn, so that every drop changes what the well shows.
void BM_DropOnWell(benchmark::State& state) {
    testing::FakeWindow f;
    ShowExposed(f.window);
    const std::unique_ptr<QMimeData> red = DragOf(f, f.window.catalogs().CRA[106]);
    const std::unique_ptr<QMimeData> blue = DragOf(f, f.window.catalogs().CRA[71]);
    int k = 0;
    for (auto _ : state) {
        Drop(f.window.palette().MixRA, k++ % 2 ? *red : *blue);
        PaintPending();
    }
}
BENCHMARK(BM_DropOnWell)->Unit(benchmark::kMicrosecond);

// Two slots of different colours in turn, for each preview target, with and without the
// painting that follows. The background target repaints the whole window.
void BM_RecallSlot(benchmark::State& state) {
    testing::FakeWindow f;
    MW& w = f.window;
    ShowExposed(w);
    w.catalogs().RB[std::size_t(state.range(0))]->setChecked(true);
    w.palette().MRA[0]->setFill(RGB(0x2F, 0x4F, 0x4F));
    w.palette().MRA[1]->setFill(RGB(0xFF, 0xA5, 0x00));
    const bool painted = state.range(1);
    int k = 0;
    for (auto _ : state) {
        w.palette().MRA_MouseDown(k++ % 2, 0, 0);
        if (painted)
            PaintPending();
    }
}
BENCHMARK(BM_RecallSlot)
    ->ArgNames({"target", "painted"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// The same for a page-1 pick, beside it: the painting after a background change is the
// window's, whatever picked the colour.
void BM_PickWebSwatch(benchmark::State& state) {
    testing::FakeWindow f;
    MW& w = f.window;
    ShowExposed(w);
    w.catalogs().RB[std::size_t(state.range(0))]->setChecked(true);
    const bool painted = state.range(1);
    int k = 0;
    for (auto _ : state) {
        w.catalogs().CRA_MouseDown(k++ % 2 ? 39 : 96, 0, 0);
        if (painted)
            PaintPending();
    }
}
BENCHMARK(BM_PickWebSwatch)
    ->ArgNames({"target", "painted"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
