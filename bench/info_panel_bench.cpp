// What the colour information window costs the user-interface thread when the colour changes:
// its whole update (forms, nearest names, contrast and suggestion, colour-vision section), alone
// and with the repaint that follows, as when it follows the 20 Hz sampler; and the colour-vision
// section's own share.
#include <QAction>
#include <QRadioButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "catalogs/catalogs.h"
#include "info/info_panel.h"
#include "tests/fakes.h"

namespace {

using namespace tintbook;

// Steps through the cube so that every update shows a new colour, and keeps the text failing
// AA now and then so that the suggestion is looked for too.
Color NextColour(int k) {
    return RGB((k * 37) & 0xFF, (k * 91) & 0xFF, (k * 53) & 0xFF);
}

struct ShownPanel {
    testing::FakeWindow w;
    QTemporaryDir settings;
    InfoPanel panel{w.window, settings.filePath("info.ini")};
    ShownPanel() {
        w.window.show();
        w.window.EditInfo->setChecked(true);
        w.window.catalogs().RB[1]->setChecked(true);  // picks colour the sample texts
    }
    void pick(int k) {
        w.picker.answer = NextColour(k);
        w.window.catalogs().BBPicker_Action();
    }
};

// Each update follows a pick made outside the timing.
void UpdateAfterPicks(benchmark::State& state, bool repaint) {
    ShownPanel s;
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.pick(k++);
        state.ResumeTiming();
        s.panel.Refresh();
        if (repaint)
            s.panel.repaint();
    }
}

void BM_PanelUpdate(benchmark::State& state) {
    UpdateAfterPicks(state, false);
}
BENCHMARK(BM_PanelUpdate)->Unit(benchmark::kMicrosecond);

void BM_PanelUpdateAndRepaint(benchmark::State& state) {
    UpdateAfterPicks(state, true);
}
BENCHMARK(BM_PanelUpdateAndRepaint)->Unit(benchmark::kMicrosecond);

// The colour-vision section alone: sixteen simulated colours, four contrasts, four nearest
// names, each after a pick made outside the timing.
void VisionAfterPicks(benchmark::State& state, bool repaint) {
    ShownPanel s;
    MW& w = s.w.window;
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        s.pick(k++);
        const PreviewColours colours{w.selectColor, w.backColor(), w.catalogs().SST[0]->textColor(),
                                     w.catalogs().Ln[0]->color()};
        state.ResumeTiming();
        s.panel.vision->Show(colours);
        if (repaint)
            s.panel.vision->repaint();
    }
}

void BM_VisionSectionUpdate(benchmark::State& state) {
    VisionAfterPicks(state, false);
}
BENCHMARK(BM_VisionSectionUpdate)->Unit(benchmark::kMicrosecond);

void BM_VisionSectionUpdateAndRepaint(benchmark::State& state) {
    VisionAfterPicks(state, true);
}
BENCHMARK(BM_VisionSectionUpdateAndRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
