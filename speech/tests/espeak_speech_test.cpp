// espeak-ng itself: what it makes of the program's texts, and how the program's speaker behaves
// on a machine without an audio device and on ALSA's null sink. ctest names the audio set-up of
// each run in TINTBOOK_TEST_AUDIO; the tests of the other set-up are skipped.
#include "speech/espeak_speech.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <future>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace tintbook {
namespace {

using namespace std::chrono_literals;

constexpr double kSampleRate = 22050;
constexpr char kTokiiro[] = "[[inpt PHON]]~tAOkIYIYlOW";
constexpr std::string_view kCannotSpeak = "tintbook: cannot speak";

double Seconds(const std::vector<short>& samples) {
    return double(samples.size()) / kSampleRate;
}

// How far two lengths of speech are apart, relative to the first.
double RelativeDifference(const std::vector<short>& a, const std::vector<short>& b) {
    return std::abs(double(a.size()) - double(b.size())) / double(a.size());
}

// A text that keeps espeak-ng busy for a good while, even on a sink that plays at once.
std::string LongText() {
    std::string text;
    for (int i = 0; i < 80; ++i)
        text += "White Smoke, Cochineal Red and Dark Slate Gray. ";
    return text;
}

TEST(SynthesizeToMemory, GivesSpeechOfPlausibleLength) {
    struct Row {
        const char* name;
        const char* text;
        const char* voice;
        double minSeconds;
        double maxSeconds;
    };
    const Row rows[] = {
        {"tokiiro as phonemes", kTokiiro, "", 0.4, 1.5},
        {"tokiiro as phonemes, voice Fred", kTokiiro, "Fred", 0.4, 1.5},
        {"a longer phoneme name", "[[inpt PHON]]~lIYkyUWUWnEHzUWmIY", "", 0.6, 2.5},
        {"phonemes with a pause between", "[[inpt PHON]]~tAO.kIY", "", 0.6, 2.0},
        {"an English name", "White Smoke", "", 0.4, 1.5},
        {"a slider word", "Satulation", "", 0.3, 1.5},
        {"nothing", "", "", 0.0, 0.1},
        {"a phoneme text of codes that all drop", "[[inpt PHON]]~~~", "", 0.0, 0.1},
    };
    for (const Row& r : rows) {
        const double seconds = Seconds(SynthesizeToMemory(r.text, r.voice));
        EXPECT_GE(seconds, r.minSeconds) << r.name;
        EXPECT_LE(seconds, r.maxSeconds) << r.name;
    }
}

TEST(SynthesizeToMemory, ReadsAPhonemeTextAsSoundsNotAsLetters) {
    const std::vector<short> phonemes = SynthesizeToMemory(kTokiiro);
    // The same codes spelt out as a word, and the untranslated text (a leading space hides the
    // command from the translation).
    for (const char* asText : {"tAOkIYIYlOW", " [[inpt PHON]]~tAOkIYIYlOW"}) {
        EXPECT_LT(phonemes.size(), SynthesizeToMemory(asText).size() * 3 / 4) << asText;
    }
}

TEST(SynthesizeToMemory, SpeaksInTheVoiceAskedFor) {
    const std::vector<short> standard = SynthesizeToMemory("White Smoke");
    // Run to run, espeak-ng's lengths differ by a few samples; voices by several percent.
    EXPECT_GT(RelativeDifference(standard, SynthesizeToMemory("White Smoke", "Fred")), 0.03);
    EXPECT_LT(RelativeDifference(standard, SynthesizeToMemory("White Smoke", "Nobody")), 0.01)
        << "an unknown voice speaks in the default voice";
    EXPECT_LT(RelativeDifference(standard, SynthesizeToMemory("White Smoke")), 0.01)
        << "the default voice comes back after another";
}

TEST(SynthesizeToMemory, CallersOnSeveralThreadsTakeTurns) {
    const std::vector<short> alone = SynthesizeToMemory(kTokiiro);
    std::vector<std::future<std::vector<short>>> results;
    for (int i = 0; i < 4; ++i) {
        results.push_back(
            std::async(std::launch::async, [] { return SynthesizeToMemory(kTokiiro); }));
    }
    for (auto& result : results)
        EXPECT_LT(RelativeDifference(alone, result.get()), 0.01);
}

TEST(EspeakSynthesizer, LeavesTheProcessLocaleAsItWas) {
    // A process of its own, started afresh, in which espeak-ng loads for the first time.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::setlocale(LC_ALL, "C");
            const std::string before = std::setlocale(LC_ALL, nullptr);
            const bool loaded = EspeakSynthesizer().prepare().empty();
            std::exit(loaded && before == std::setlocale(LC_ALL, nullptr) ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// espeak-ng's own audio output is replaced by the program's stand-in, found beside the program,
// so that PulseAudio's client and libsndfile never load.
TEST(EspeakSynthesizer, LoadsWithoutTheAudioLibrariesItIsLinkedWith) {
    ASSERT_EQ(EspeakSynthesizer().prepare(), "");
    std::ifstream maps("/proc/self/maps");
    const std::string mapped{std::istreambuf_iterator<char>(maps), {}};
    EXPECT_NE(mapped.find("libtintbook-silent-pcaudio.so"), std::string::npos);
    for (const char* absent : {"libpcaudio.so.0.", "libpulse", "libsndfile"})
        EXPECT_EQ(mapped.find(absent), std::string::npos) << absent;
    EXPECT_FALSE(SynthesizeToMemory("White Smoke").empty());
}

TEST(EspeakSynthesizer, StopsAtOnceAndLeavesTheNextSynthesisAlone) {
    std::atomic<bool> stop = false;
    auto cut = std::async(std::launch::async,
                          [&stop] { return EspeakSynthesizer().synthesize(LongText(), {}, stop); });
    std::this_thread::sleep_for(50ms);
    stop = true;
    ASSERT_EQ(cut.wait_for(500ms), std::future_status::ready);
    EXPECT_LT(Seconds(cut.get()), 60.0) << "the long text was cut short";
    // What was left of the long text would run on into the next synthesis.
    EXPECT_LE(Seconds(SynthesizeToMemory(kTokiiro)), 1.5);
}

// Collects what the process writes to standard error: ours, espeak-ng's and ALSA's lines.
class StderrCapture {
public:
    StderrCapture() : file_(std::tmpfile()), saved_(dup(STDERR_FILENO)) {
        std::fflush(stderr);
        dup2(fileno(file_), STDERR_FILENO);
    }
    ~StderrCapture() {
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        std::fclose(file_);
    }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    std::string text() const {
        std::fflush(stderr);
        std::string all;
        char buffer[4096];
        for (ssize_t n; (n = pread(fileno(file_), buffer, sizeof buffer, off_t(all.size()))) > 0;) {
            all.append(buffer, std::size_t(n));
        }
        return all;
    }

    int linesSayingCannotSpeak() const {
        int count = 0;
        const std::string all = text();
        for (auto at = all.find(kCannotSpeak); at != std::string::npos;
             at = all.find(kCannotSpeak, at + 1)) {
            ++count;
        }
        return count;
    }

private:
    std::FILE* file_;
    int saved_;
};

template <typename Condition>
bool Eventually(Condition condition) {
    for (auto deadline = std::chrono::steady_clock::now() + 5s;
         std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(10ms)) {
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

class LiveService : public testing::Test {
protected:
    explicit LiveService(std::string_view audio) : audio_(audio) {}

    void SetUp() override {
        const char* audio = std::getenv("TINTBOOK_TEST_AUDIO");
        if (audio == nullptr || audio_ != audio)
            GTEST_SKIP() << "needs the audio set-up " << audio_;
    }

    StderrCapture standardError_;

private:
    std::string_view audio_;
};

class EspeakSpeechWithoutDevice : public LiveService {
protected:
    EspeakSpeechWithoutDevice() : LiveService("none") {}

    bool gaveUp() const {
        return Eventually([this] { return standardError_.linesSayingCannotSpeak() > 0; });
    }
};

TEST_F(EspeakSpeechWithoutDevice, SaysOnceWhyItCannotSpeakAndStaysSilent) {
    {
        EspeakSpeech speech;
        speech.speak("White Smoke");
        ASSERT_TRUE(gaveUp()) << standardError_.text();
        // Requests spread over more than the retry interval try the device again, quietly.
        for (int i = 0; i < 25; ++i) {
            speech.speak(kTokiiro, "Fred");
            speech.play(std::vector<short>(2000, 1000));
            std::this_thread::sleep_for(100ms);
        }
    }
    EXPECT_EQ(standardError_.linesSayingCannotSpeak(), 1) << standardError_.text();
    EXPECT_EQ(standardError_.text().find("ALSA"), std::string::npos) << standardError_.text();
}

class EspeakSpeechOnNullSink : public LiveService {
protected:
    EspeakSpeechOnNullSink() : LiveService("null-sink") {}
};

TEST_F(EspeakSpeechOnNullSink, SpeakNeverWaitsForTheSpeechInProgress) {
    {
        EspeakSpeech speech;
        const std::string text = LongText();
        speech.speak(text);
        std::this_thread::sleep_for(20ms);  // the worker is synthesising by now
        for (int i = 0; i < 20; ++i) {
            const auto start = std::chrono::steady_clock::now();
            speech.speak(text);
            EXPECT_LT(std::chrono::steady_clock::now() - start, 50ms) << "request " << i;
        }
    }
    EXPECT_EQ(standardError_.linesSayingCannotSpeak(), 0) << standardError_.text();
}

TEST_F(EspeakSpeechOnNullSink, StopsPromptlyWhileSpeaking) {
    auto speech = std::make_unique<EspeakSpeech>();
    speech->speak(LongText());
    speech->speak(LongText());
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(FinishesWithin(300ms, [&speech] { EXPECT_TRUE(speech->stop(200ms)); }));
    EXPECT_EQ(standardError_.linesSayingCannotSpeak(), 0) << standardError_.text();
}

}  // namespace
}  // namespace tintbook
