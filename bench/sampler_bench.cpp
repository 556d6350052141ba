// One tick of the screen sampler beside the least an X client can do for the same answer (a
// bare QueryPointer + 1 x 1 GetImage pair, each waited for) and beside Qt's way (QCursor::pos
// and a one-pixel QScreen::grabWindow), in one run against one X server.
// Needs a display: xvfb-run -a build/bench/sampler_bench --benchmark_repetitions=10 ...
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>

#include <benchmark/benchmark.h>
#include <xcb/xcb.h>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>

#include "bench/run_benchmarks.h"
#include "info/info_panel.h"
#include "info/loupe_section.h"
#include "services/xcb_screen_probe.h"
#include "tests/fakes.h"
#include "ui/fonts.h"

namespace {

using namespace tintbook;

// A connection of the benchmark's own, to ask the bare pair and to move the pointer, and two
// small windows of known colours side by side at the top-left corner of the screen.
class TestDisplay {
public:
    TestDisplay() : c_(xcb_connect(nullptr, nullptr)) {
        screen_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        MakeWindow(0, 0xFF0000);
        MakeWindow(10, 0x0000FF);
        Sync();
    }
    ~TestDisplay() { xcb_disconnect(c_); }

    xcb_connection_t* connection() const { return c_; }
    xcb_window_t root() const { return screen_->root; }

    // Alternates the pointer between the two windows.
    void MovePointer(int k) {
        xcb_warp_pointer(c_, XCB_NONE, screen_->root, 0, 0, 0, 0, std::int16_t(k % 2 ? 15 : 5), 5);
        Sync();
    }

    // Waits for the server to have handled everything asked so far.
    void Sync() { std::free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }

private:
    void MakeWindow(std::int16_t x, std::uint32_t pixel) {
        const xcb_window_t w = xcb_generate_id(c_);
        const std::uint32_t values[] = {pixel, 1};
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, w, screen_->root, x, 0, 10, 10, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen_->root_visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        xcb_map_window(c_, w);
    }

    xcb_connection_t* c_;
    xcb_screen_t* screen_;
};

TestDisplay* display = nullptr;

void BM_BareXcbPair(benchmark::State& state) {
    xcb_connection_t* c = display->connection();
    for (auto _ : state) {
        xcb_query_pointer_reply_t* pointer =
            xcb_query_pointer_reply(c, xcb_query_pointer(c, display->root()), nullptr);
        xcb_get_image_reply_t* image =
            xcb_get_image_reply(c,
                                xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, display->root(),
                                              pointer->root_x, pointer->root_y, 1, 1, ~0u),
                                nullptr);
        benchmark::DoNotOptimize(xcb_get_image_data(image)[0]);
        std::free(image);
        std::free(pointer);
    }
}
BENCHMARK(BM_BareXcbPair)->Unit(benchmark::kMicrosecond);

void BM_QtGrabWindow(benchmark::State& state) {
    for (auto _ : state) {
        const QPoint p = QCursor::pos();
        QScreen* screen = QGuiApplication::screenAt(p);
        const QPoint local = p - screen->geometry().topLeft();
        const QImage pixel = screen->grabWindow(0, local.x(), local.y(), 1, 1).toImage();
        benchmark::DoNotOptimize(pixel.pixel(0, 0));
    }
}
BENCHMARK(BM_QtGrabWindow)->Unit(benchmark::kMicrosecond);

// Remembers how many samples were new, to show that the answers keep up with the ticks.
class Recording : public ScreenProbe {
public:
    Recording() : probe_(XcbScreenProbe::Connect()) {}
    std::optional<ScreenSample> sample() override {
        const std::optional<ScreenSample> now = probe_->sample();
        fresh += now && now != last_;
        last_ = now;
        return now;
    }
    void setReach(int reach) override { probe_->setReach(reach); }
    int fresh = 0;

private:
    std::unique_ptr<XcbScreenProbe> probe_;
    std::optional<ScreenSample> last_;
};

// Ticks wait between each other outside the timing: so many that a repetition takes a few
// seconds.
constexpr int kTicks = 1000;

// Between ticks, outside the timing, the pointer moves (or not) and the server gets a little
// of the time it has between two ticks of the program to answer.
void RunTicks(benchmark::State& state, Recording& probe, const std::function<void()>& tick,
              bool moving) {
    int k = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (moving)
            display->MovePointer(++k);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        state.ResumeTiming();
        tick();
    }
    state.counters["new"] = benchmark::Counter(probe.fresh, benchmark::Counter::kAvgIterations);
}

void BM_ProbeSample(benchmark::State& state, bool moving) {
    Recording probe;
    RunTicks(
        state, probe, [&] { benchmark::DoNotOptimize(probe.sample()); }, moving);
}
BENCHMARK_CAPTURE(BM_ProbeSample, still, false)->Unit(benchmark::kMicrosecond)->Iterations(kTicks);
BENCHMARK_CAPTURE(BM_ProbeSample, moving, true)->Unit(benchmark::kMicrosecond)->Iterations(kTicks);

// The window's tick with the real probe: the pointer still (nothing to write) or moving
// between two colours (the fields and the swatch rewritten every tick). With the loupe, the
// information window is open with the aperture at 3 x 3: the probe reads a block of 15 x 15,
// the colour is averaged and the loupe is handed the block (its painting is not a tick's).
void WindowTick(benchmark::State& state, bool moving, bool loupe) {
    Recording probe;
    testing::FakeSpeech speech;
    testing::FakeSound sound;
    testing::FakeKeyboard keyboard;
    testing::FakePicker picker;
    testing::FakePreferencesFolder preferences;
    testing::FakeDrag drag;
    testing::FakeDialogs dialogs;
    testing::FakeScreenPick screenPick;
    MW window({speech, sound, probe, keyboard, picker, preferences, drag, dialogs, screenPick});
    window.Open();
    window.sampler().TM2->setMode(0);  // the benchmark ticks by itself
    QTemporaryDir settings;
    std::unique_ptr<InfoPanel> panel;
    if (loupe) {
        panel = std::make_unique<InfoPanel>(window, settings.filePath(QStringLiteral("info.ini")));
        window.EditInfo->setChecked(true);
        panel->loupe->apertureChoice->setCurrentIndex(1);
    }
    RunTicks(
        state, probe, [&] { window.sampler().TM2_Action(); }, moving);
}

void BM_WindowTick(benchmark::State& state, bool moving) {
    WindowTick(state, moving, false);
}
BENCHMARK_CAPTURE(BM_WindowTick, still, false)->Unit(benchmark::kMicrosecond)->Iterations(kTicks);
BENCHMARK_CAPTURE(BM_WindowTick, moving, true)->Unit(benchmark::kMicrosecond)->Iterations(kTicks);

void BM_WindowTickLoupe(benchmark::State& state, bool moving) {
    WindowTick(state, moving, true);
}
BENCHMARK_CAPTURE(BM_WindowTickLoupe, still, false)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kTicks);
BENCHMARK_CAPTURE(BM_WindowTickLoupe, moving, true)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kTicks);

// What the window adds while Alt is held and the colour changes every tick: the selection,
// the preview, the workbench sliders and picture. The screen is the fake one: only the
// window's share is timed.
void BM_WindowTickAltHeld(benchmark::State& state) {
    testing::FakeWindow f;
    f.window.sampler().TM2->setMode(0);
    f.keyboard.held.option = true;
    int k = 0;
    for (auto _ : state) {
        f.screen.pixel = ++k % 2 ? RGB(0x0A, 0x7F, 0x3C) : RGB(0xF0, 0x80, 0x10);
        f.window.sampler().TM2_Action();
    }
}
BENCHMARK(BM_WindowTickAltHeld)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "sampler_bench needs an X display: xvfb-run -a %s\n", argv[0]);
        return 2;
    }
    QApplication app(argc, argv);
    InstallFontSubstitutions();
    TestDisplay x;
    display = &x;
    return RunBenchmarks(argc, argv);
}
