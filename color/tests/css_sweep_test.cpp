// Every printed form of all 16,777,216 colours reads back as the colour itself. It takes tens
// of seconds unoptimised, so ctest runs it in the optimised build only (label "sweep"); css_test
// runs the same check on a stride of the cube everywhere, under the sanitizers too.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "color/css.h"

namespace tintbook {
namespace {

TEST(CssSweep, EveryFormOfEveryColourReadsBackAsItself) {
    std::atomic<int> nextRed{0};
    std::mutex failuresLock;
    std::vector<std::string> failures;
    const auto sweep = [&] {
        for (int r = nextRed++; r <= 255; r = nextRed++) {
            for (int g = 0; g <= 255; ++g) {
                for (int b = 0; b <= 255; ++b) {
                    const Color c = RGB(r, g, b);
                    for (const CssForm& form : kCssForms) {
                        const std::string text = form.write(c);
                        const std::optional<Color> back = ParseCssColor(text);
                        if (back != c) {
                            const std::lock_guard lock(failuresLock);
                            failures.push_back(CodeText(c) + " as " + text + " reads as " +
                                               (back ? CodeText(*back) : "nothing"));
                        }
                    }
                }
            }
            const std::lock_guard lock(failuresLock);
            if (failures.size() > 20)
                return;
        }
    };
    std::vector<std::thread> threads(std::max(1u, std::thread::hardware_concurrency()));
    for (std::thread& t : threads)
        t = std::thread(sweep);
    for (std::thread& t : threads)
        t.join();
    for (const std::string& f : failures)
        ADD_FAILURE() << f;
}

}  // namespace
}  // namespace tintbook
