#include "speech/espeak_speech.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string_view>
#include <utility>

#include "speech/phoneme_input.h"

namespace tintbook {
namespace {

constexpr char kDefaultVoice[] = "en-us";

struct VoiceAlias {
    std::string_view name;
    const char* espeakVoice;
};

// The voices the program asks for by name, and the espeak-ng voices that speak for them.
constexpr std::array kVoiceAliases{
    VoiceAlias{"Fred", "en-us+m3"},
};

const char* EspeakVoiceFor(std::string_view voice) {
    const auto alias = std::ranges::find(kVoiceAliases, voice, &VoiceAlias::name);
    return alias == kVoiceAliases.end() ? kDefaultVoice : alias->espeakVoice;
}

std::string Describe(espeak_ng_STATUS status) {
    std::array<char, 512> message{};
    espeak_ng_GetStatusCodeMessage(status, message.data(), message.size());
    return message.data();
}

// espeak-ng hands memory output over in pieces; the caller's vector rides in the user data.
int AppendSamples(short* samples, int count, espeak_EVENT* events) {
    auto* out = static_cast<std::vector<short>*>(events->user_data);
    if (out != nullptr && samples != nullptr && count > 0) {
        out->insert(out->end(), samples, samples + count);
    }
    return 0;
}

int StopAtOnce(short*, int, espeak_EVENT*) {
    return 1;
}

enum class Output { Memory, Playback };

espeak_ng_OUTPUT_MODE ModeOf(Output output) {
    return output == Output::Memory
               ? ENOUTPUT_MODE_SYNCHRONOUS
               : espeak_ng_OUTPUT_MODE(ENOUTPUT_MODE_SYNCHRONOUS | ENOUTPUT_MODE_SPEAK_AUDIO);
}

// espeak-ng is one synthesiser per process, and 1.51 cannot be terminated and loaded again
// reliably: a second espeak_Terminate hangs, and loading again after a failed playback crashes.
// So it is loaded once and kept, its output mode is switched in place, and a session holds it
// for one caller at a time.
class EspeakSession {
public:
    EspeakSession(Output output, const std::string& voice)
        : lock_(shared().mutex), status_(open(output, voice)) {}

    // Synthesises a text; with Output::Memory the samples are appended to `samples`.
    espeak_ng_STATUS say(const std::string& text, std::vector<short>* samples = nullptr) {
        if (status_ != ENS_OK)
            return status_;
        const std::string input = ToEspeakInput(text);
        const espeak_ng_STATUS status =
            espeak_ng_Synthesize(input.c_str(), input.size() + 1, 0, POS_CHARACTER, 0,
                                 espeakCHARS_UTF8 | espeakPHONEMES, nullptr, samples);
        if (status != ENS_OK)
            discardUnspoken();
        return status;
    }

private:
    struct Shared {
        std::mutex mutex;
        std::optional<espeak_ng_STATUS> loaded;
        std::optional<Output> output;
    };

    static Shared& shared() {
        static Shared state;
        return state;
    }

    static espeak_ng_STATUS load() {
        espeak_ng_InitializePath(nullptr);
        espeak_ng_ERROR_CONTEXT context = nullptr;
        const espeak_ng_STATUS status = espeak_ng_Initialize(&context);
        espeak_ng_ClearErrorContext(&context);
        if (status == ENS_OK)
            espeak_SetSynthCallback(AppendSamples);
        return status;
    }

    static espeak_ng_STATUS open(Output output, const std::string& voice) {
        Shared& state = shared();
        if (!state.loaded)
            state.loaded = load();
        if (*state.loaded != ENS_OK)
            return *state.loaded;
        if (const espeak_ng_STATUS status = selectOutput(output); status != ENS_OK)
            return status;
        if (espeak_ng_SetVoiceByName(EspeakVoiceFor(voice)) == ENS_OK)
            return ENS_OK;
        return espeak_ng_SetVoiceByName(kDefaultVoice);
    }

    static espeak_ng_STATUS selectOutput(Output output) {
        Shared& state = shared();
        if (state.output == output)
            return ENS_OK;
        state.output.reset();
        const espeak_ng_STATUS status = espeak_ng_InitializeOutput(ModeOf(output), 0, nullptr);
        if (status == ENS_OK)
            state.output = output;
        return status;
    }

    // A failed synthesis leaves the rest of its text inside espeak-ng, where it would open the
    // next one. Synthesising nothing into memory, stopped at the first piece, clears it.
    static void discardUnspoken() {
        if (selectOutput(Output::Memory) != ENS_OK)
            return;
        espeak_SetSynthCallback(StopAtOnce);
        espeak_ng_Synthesize("", 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
        espeak_SetSynthCallback(AppendSamples);
    }

    std::unique_lock<std::mutex> lock_;
    espeak_ng_STATUS status_;
};

}  // namespace

EspeakSpeech::EspeakSpeech() {
    // Loading espeak-ng sets the process locale, so it happens here on the constructing thread
    // rather than on the worker, beside whatever the caller goes on to do.
    EspeakSession(Output::Playback, {});
    worker_ = std::thread([this] { speakRequests(); });
}

EspeakSpeech::~EspeakSpeech() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        pending_.clear();
    }
    requested_.notify_one();
    worker_.join();
}

void EspeakSpeech::speak(const std::string& text, const std::string& voice) {
    {
        std::lock_guard lock(mutex_);
        if (silent_)
            return;
        pending_.push_back({text, voice});
    }
    requested_.notify_one();
}

std::optional<EspeakSpeech::Request> EspeakSpeech::nextRequest() {
    std::unique_lock lock(mutex_);
    requested_.wait(lock, [this] { return stopping_ || !pending_.empty(); });
    if (stopping_)
        return std::nullopt;
    Request request = std::move(pending_.front());
    pending_.pop_front();
    return request;
}

void EspeakSpeech::speakRequests() {
    while (const std::optional<Request> request = nextRequest()) {
        const espeak_ng_STATUS status =
            EspeakSession(Output::Playback, request->voice).say(request->text);
        if (status != ENS_OK) {
            std::fprintf(stderr, "tintbook: cannot speak: %s\n", Describe(status).c_str());
            fallSilent();
            return;
        }
    }
}

void EspeakSpeech::fallSilent() {
    std::lock_guard lock(mutex_);
    silent_ = true;
    pending_.clear();
}

std::vector<short> SynthesizeToMemory(const std::string& text, const std::string& voice) {
    std::vector<short> samples;
    EspeakSession(Output::Memory, voice).say(text, &samples);
    return samples;
}

}  // namespace tintbook
