// What the checks made before Qt starts cost a normal start: the session bus asked for its
// first words, beside the display check that was already there (one X connection and its
// set-up). Needs a session bus and a display:
//   dbus-run-session -- xvfb-run -a build/bench/start_checks_bench --benchmark_repetitions=10 ...
#include <benchmark/benchmark.h>
#include <xcb/xcb.h>

#include "app/display_check.h"
#include "app/session_bus_check.h"

namespace {

using namespace tintbook;

void SessionBusCheck(benchmark::State& state) {
    for (auto _ : state) {
        const SessionBus bus = CheckSessionBus();
        if (bus != SessionBus::Answers)
            state.SkipWithError("no session bus answers here: run under dbus-run-session");
        benchmark::DoNotOptimize(bus);
    }
}
BENCHMARK(SessionBusCheck)->Unit(benchmark::kMicrosecond);

void DisplayCheckAsBefore(benchmark::State& state) {
    // As the program's own window does, a connection stays open for the whole run: an X server
    // that sees its last client leave resets itself and refuses the next one for a moment.
    static xcb_connection_t* const window = xcb_connect(nullptr, nullptr);
    benchmark::DoNotOptimize(window);
    for (auto _ : state) {
        DisplayCheck display("tintbook");
        if (display.problem())
            state.SkipWithError(display.problem()->c_str());
    }
}
BENCHMARK(DisplayCheckAsBefore)->Unit(benchmark::kMicrosecond);

}  // namespace
