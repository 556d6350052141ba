// The speaker's queue, mixing, failures and stopping, with a synthesiser and an output that the
// tests control. Every utterance and sound is a constant level, so the frames the output took
// tell what was played, in what order and how much of it.
#include "speech/speaker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tintbook {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

Samples Tone(short level, std::size_t frames) {
    return Samples(frames, level);
}

// Speaks each text as the samples the test gave it.
class FakeSynthesizer final : public Synthesizer {
public:
    struct Control {
        std::mutex mutex;
        std::map<std::string, Samples> speech;
        std::string problem;
        int prepared = 0;
        std::vector<std::thread::id> threads;  // where it was loaded and where it spoke
    };

    explicit FakeSynthesizer(std::shared_ptr<Control> control) : control_(std::move(control)) {}

    std::string prepare() override {
        std::lock_guard lock(control_->mutex);
        ++control_->prepared;
        control_->threads.push_back(std::this_thread::get_id());
        return control_->problem;
    }
    Samples synthesize(const std::string& text, const std::string&,
                       const std::atomic<bool>&) override {
        std::lock_guard lock(control_->mutex);
        control_->threads.push_back(std::this_thread::get_id());
        return control_->speech.at(text);
    }

private:
    std::shared_ptr<Control> control_;
};

// Takes a few hundred frames a millisecond, several times faster than a real device, and can
// be made to refuse to open, fail, stop taking frames or hang inside a write.
class FakeOutput final : public AudioOutput {
public:
    struct Control {
        std::mutex mutex;
        std::condition_variable released;
        Samples played;
        int opens = 0;
        int closes = 0;
        bool isOpen = false;
        std::string openProblem;
        std::string writeProblem;
        bool stalled = false;
        bool hangs = false;
        bool inWrite = false;
        std::vector<std::thread::id> openedOn;

        std::size_t count(short level) {
            std::lock_guard lock(mutex);
            return std::size_t(std::ranges::count(played, level));
        }
        // The levels played, each run of equal frames once.
        std::vector<short> runs() {
            std::lock_guard lock(mutex);
            std::vector<short> out;
            for (short s : played) {
                if (out.empty() || out.back() != s)
                    out.push_back(s);
            }
            return out;
        }
        template <typename Change>
        void set(Change change) {
            {
                std::lock_guard lock(mutex);
                change(*this);
            }
            released.notify_all();
        }
    };

    explicit FakeOutput(std::shared_ptr<Control> control) : control_(std::move(control)) {}

    std::string open() override {
        std::lock_guard lock(control_->mutex);
        ++control_->opens;
        control_->openedOn.push_back(std::this_thread::get_id());
        control_->isOpen = control_->openProblem.empty();
        return control_->openProblem;
    }
    Written write(std::span<const short> frames, std::chrono::milliseconds wait) override {
        std::unique_lock lock(control_->mutex);
        control_->inWrite = true;
        control_->released.wait(lock, [this] { return !control_->hangs; });
        control_->inWrite = false;
        if (!control_->writeProblem.empty())
            return {0, control_->writeProblem};
        if (control_->stalled) {
            lock.unlock();
            std::this_thread::sleep_for(wait);
            return {};
        }
        const std::size_t n = std::min<std::size_t>(frames.size(), 256);
        control_->played.insert(control_->played.end(), frames.begin(), frames.begin() + n);
        lock.unlock();
        std::this_thread::sleep_for(1ms);
        return {n, {}};
    }
    void close() override {
        std::lock_guard lock(control_->mutex);
        ++control_->closes;
        control_->isOpen = false;
    }

private:
    std::shared_ptr<Control> control_;
};

struct Problems {
    std::mutex mutex;
    std::vector<std::string> lines;

    std::vector<std::string> all() {
        std::lock_guard lock(mutex);
        return lines;
    }
};

template <typename Condition>
bool Eventually(Condition condition, std::chrono::milliseconds limit = 3s) {
    for (const auto deadline = Clock::now() + limit; Clock::now() < deadline;
         std::this_thread::sleep_for(2ms)) {
        if (condition())
            return true;
    }
    return condition();
}

// Runs `work` on a thread of its own; false when it has not finished within the limit. A thread
// that hangs is left behind, and the test has failed.
template <typename Work>
bool FinishesWithin(std::chrono::milliseconds limit, Work work) {
    std::packaged_task<void()> task(std::move(work));
    std::future<void> finished = task.get_future();
    std::thread(std::move(task)).detach();
    return finished.wait_for(limit) == std::future_status::ready;
}

constexpr SpeakerTiming kQuickTiming{.retry = 200ms, .stall = 100ms, .linger = 50ms, .poll = 5ms};

// A speaker on the fakes. The fakes' controls outlive it, as a left-behind thread needs them.
struct Rig {
    explicit Rig(SpeakerTiming timing = kQuickTiming)
        : speaker(std::make_unique<Speaker>(std::make_unique<FakeSynthesizer>(synthesizer),
                                            std::make_unique<FakeOutput>(output), timing,
                                            [problems = problems](const std::string& line) {
                                                std::lock_guard lock(problems->mutex);
                                                problems->lines.push_back(line);
                                            })) {}

    // Speaks a text whose speech is `frames` frames at `level`.
    void say(short level, std::size_t frames = 2000) {
        const std::string text = "level " + std::to_string(level);
        {
            std::lock_guard lock(synthesizer->mutex);
            synthesizer->speech[text] = Tone(level, frames);
        }
        speaker->speak(text);
    }
    bool started(short level) {
        return Eventually([&] { return output->count(level) > 0; });
    }
    bool idle() {
        return Eventually([&] {
            std::lock_guard lock(output->mutex);
            return !output->isOpen;
        });
    }

    std::shared_ptr<FakeSynthesizer::Control> synthesizer =
        std::make_shared<FakeSynthesizer::Control>();
    std::shared_ptr<FakeOutput::Control> output = std::make_shared<FakeOutput::Control>();
    std::shared_ptr<Problems> problems = std::make_shared<Problems>();
    std::unique_ptr<Speaker> speaker;
};

TEST(Speaker, PlaysWhatIsInProgressWholeAndOfWhatWaitsOnlyTheNewest) {
    struct Row {
        const char* name;
        void (*ask)(Rig&, short level, std::size_t frames);
    };
    const Row rows[] = {
        {"speech", [](Rig& rig, short level, std::size_t frames) { rig.say(level, frames); }},
        {"sounds",
         [](Rig& rig, short level, std::size_t frames) { rig.speaker->play(Tone(level, frames)); }},
    };
    for (const Row& r : rows) {
        Rig rig;
        r.ask(rig, 100, 20000);
        ASSERT_TRUE(rig.started(100)) << r.name;
        for (short level : {short(200), short(300), short(400)})
            r.ask(rig, level, 2000);
        ASSERT_TRUE(rig.idle()) << r.name;
        EXPECT_EQ(rig.output->runs(), (std::vector<short>{100, 400})) << r.name;
        EXPECT_EQ(rig.output->count(100), 20000u) << r.name;
        EXPECT_EQ(rig.output->count(400), 2000u) << r.name;
        EXPECT_TRUE(rig.problems->all().empty()) << r.name;
    }
}

TEST(Speaker, LoadsSpeaksAndOpensTheOutputOnItsOwnThreadOnly) {
    Rig rig;
    rig.speaker->prepare();
    rig.say(100);
    rig.speaker->play(Tone(7, 100));
    ASSERT_TRUE(rig.started(100));
    ASSERT_TRUE(rig.idle());
    std::scoped_lock lock(rig.synthesizer->mutex, rig.output->mutex);
    ASSERT_EQ(rig.synthesizer->threads.size(), 2u);
    ASSERT_EQ(rig.output->openedOn.size(), 1u);
    const std::thread::id audioThread = rig.output->openedOn.front();
    EXPECT_NE(audioThread, std::this_thread::get_id());
    for (std::thread::id thread : rig.synthesizer->threads)
        EXPECT_EQ(thread, audioThread);
}

TEST(Speaker, PlaysASoundOverSpeechInProgressMixedAndClipped) {
    Rig rig;
    rig.say(100, 20000);
    ASSERT_TRUE(rig.started(100));
    rig.speaker->play(Tone(7, 1000));
    ASSERT_TRUE(rig.idle());
    EXPECT_EQ(rig.output->count(107), 1000u);
    EXPECT_EQ(rig.output->count(100) + rig.output->count(107), 20000u)
        << "the speech goes on whole under the sound";

    rig.say(30000, 20000);
    ASSERT_TRUE(rig.started(30000));
    rig.speaker->play(Tone(30000, 1000));
    ASSERT_TRUE(rig.idle());
    EXPECT_EQ(rig.output->count(32767), 1000u);
}

TEST(Speaker, StopCutsWhatIsPlayingAndClosesTheOutput) {
    Rig rig;
    rig.say(100, 10 * kAudioRate);  // takes the fake output most of a second
    ASSERT_TRUE(rig.started(100));
    const auto before = Clock::now();
    EXPECT_TRUE(rig.speaker->stop(1s));
    EXPECT_LT(Clock::now() - before, 200ms);
    EXPECT_LT(rig.output->count(100), std::size_t(10 * kAudioRate));
    std::lock_guard lock(rig.output->mutex);
    EXPECT_FALSE(rig.output->isOpen);
}

TEST(Speaker, IsNotHeldUpByAnOutputHangingInsideACall) {
    Rig rig;
    rig.output->set([](FakeOutput::Control& c) { c.hangs = true; });
    rig.say(100);
    ASSERT_TRUE(Eventually([&] {
        std::lock_guard lock(rig.output->mutex);
        return rig.output->inWrite;
    }));
    EXPECT_TRUE(FinishesWithin(1s, [&] {
        for (int i = 0; i < 100; ++i)
            rig.say(200);
    })) << "speak waits for the audio thread";

    const auto before = Clock::now();
    EXPECT_FALSE(rig.speaker->stop(100ms));
    EXPECT_LT(Clock::now() - before, 300ms);
    rig.speaker.reset();

    // The thread left behind ends by itself once the call returns, on its own state.
    rig.output->set([](FakeOutput::Control& c) { c.hangs = false; });
    EXPECT_TRUE(Eventually([&] {
        std::lock_guard lock(rig.output->mutex);
        return rig.output->closes == 1;
    }));
}

TEST(Speaker, ReportsALostOutputOnceAndPlaysAgainOnceItIsBack) {
    Rig rig;
    rig.say(100, 20000);
    ASSERT_TRUE(rig.started(100));
    rig.output->set([](FakeOutput::Control& c) {
        c.writeProblem = "the server went away";
        c.openProblem = "no server";
    });
    ASSERT_TRUE(Eventually([&] { return !rig.problems->all().empty(); }));

    // Requests meanwhile try the output again at most once per retry interval, quietly.
    const auto start = Clock::now();
    while (Clock::now() - start < 500ms) {
        rig.say(200);
        std::this_thread::sleep_for(10ms);
    }
    {
        std::lock_guard lock(rig.output->mutex);
        EXPECT_LE(rig.output->opens, 1 + 500 / 200 + 1);
    }

    rig.output->set([](FakeOutput::Control& c) {
        c.writeProblem.clear();
        c.openProblem.clear();
    });
    ASSERT_TRUE(Eventually([&] {
        rig.say(300);
        return rig.output->count(300) > 0;
    }));
    EXPECT_EQ(rig.problems->all(),
              std::vector<std::string>{"cannot speak or play sounds: the server went away"});

    ASSERT_TRUE(rig.idle());
    rig.output->set([](FakeOutput::Control& c) { c.writeProblem = "gone again"; });
    rig.say(400);
    EXPECT_TRUE(Eventually([&] { return rig.problems->all().size() == 2; }))
        << "a new failure after the output worked again is reported again";
}

TEST(Speaker, ReportsAnOutputThatStopsTakingSound) {
    Rig rig;
    rig.output->set([](FakeOutput::Control& c) { c.stalled = true; });
    rig.say(100);
    ASSERT_TRUE(Eventually([&] { return !rig.problems->all().empty(); }));
    EXPECT_EQ(rig.problems->all(),
              std::vector<std::string>{"cannot speak or play sounds: the sound output has stopped "
                                       "taking sound"});
    {
        std::lock_guard lock(rig.output->mutex);
        EXPECT_FALSE(rig.output->isOpen);
    }
    rig.output->set([](FakeOutput::Control& c) { c.stalled = false; });
    EXPECT_TRUE(Eventually([&] {
        rig.say(200);
        return rig.output->count(200) > 0;
    }));
}

TEST(Speaker, AnUnusableSynthesizerIsReportedOnceWhileSoundsPlayOn) {
    Rig rig;
    rig.synthesizer->problem = "no synthesiser here";
    for (int i = 0; i < 3; ++i)
        rig.say(100);
    rig.speaker->play(Tone(7, 1000));
    ASSERT_TRUE(rig.started(7));
    rig.say(100);
    ASSERT_TRUE(rig.idle());
    EXPECT_EQ(rig.problems->all(), std::vector<std::string>{"cannot speak: no synthesiser here"});
    EXPECT_EQ(rig.output->count(100), 0u);
    std::lock_guard lock(rig.synthesizer->mutex);
    EXPECT_EQ(rig.synthesizer->prepared, 1);
}

TEST(Speaker, ClosesAnIdleOutputAndOpensItAgainForTheNextRequest) {
    Rig rig;
    rig.say(100);
    ASSERT_TRUE(rig.started(100));
    ASSERT_TRUE(rig.idle());
    rig.say(200);
    ASSERT_TRUE(rig.started(200));
    std::lock_guard lock(rig.output->mutex);
    EXPECT_EQ(rig.output->opens, 2);
}

TEST(Speaker, PrepareLoadsTheSynthesizerWithoutOpeningTheOutput) {
    Rig rig;
    rig.speaker->prepare();
    EXPECT_TRUE(Eventually([&] {
        std::lock_guard lock(rig.synthesizer->mutex);
        return rig.synthesizer->prepared == 1;
    }));
    std::lock_guard lock(rig.output->mutex);
    EXPECT_EQ(rig.output->opens, 0);
}

}  // namespace
}  // namespace tintbook
