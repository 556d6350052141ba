#include "speech/espeak_speech.h"

#include <dlfcn.h>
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

// espeak-ng is opened when speech is first needed rather than linked: it brings a dozen audio
// libraries that would slow every start, and a machine without it still runs, silently.
struct EspeakLibrary {
    decltype(&espeak_ng_InitializePath) InitializePath = nullptr;
    decltype(&espeak_ng_Initialize) Initialize = nullptr;
    decltype(&espeak_ng_ClearErrorContext) ClearErrorContext = nullptr;
    decltype(&espeak_ng_InitializeOutput) InitializeOutput = nullptr;
    decltype(&espeak_ng_SetVoiceByName) SetVoiceByName = nullptr;
    decltype(&espeak_ng_Synthesize) Synthesize = nullptr;
    decltype(&espeak_ng_GetStatusCodeMessage) GetStatusCodeMessage = nullptr;
    decltype(&espeak_SetSynthCallback) SetSynthCallback = nullptr;

    // The library, or null when it cannot be opened or lacks a function.
    static const EspeakLibrary* Get() {
        static const std::optional<EspeakLibrary> library = Open();
        return library ? &*library : nullptr;
    }

private:
    static std::optional<EspeakLibrary> Open() {
        void* handle = dlopen("libespeak-ng.so.1", RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr)
            return std::nullopt;
        EspeakLibrary l;
        const bool complete =
            Bind(handle, "espeak_ng_InitializePath", l.InitializePath) &&
            Bind(handle, "espeak_ng_Initialize", l.Initialize) &&
            Bind(handle, "espeak_ng_ClearErrorContext", l.ClearErrorContext) &&
            Bind(handle, "espeak_ng_InitializeOutput", l.InitializeOutput) &&
            Bind(handle, "espeak_ng_SetVoiceByName", l.SetVoiceByName) &&
            Bind(handle, "espeak_ng_Synthesize", l.Synthesize) &&
            Bind(handle, "espeak_ng_GetStatusCodeMessage", l.GetStatusCodeMessage) &&
            Bind(handle, "espeak_SetSynthCallback", l.SetSynthCallback);
        if (!complete)
            return std::nullopt;
        return l;  // the handle stays open for the rest of the run
    }

    template <typename Function>
    static bool Bind(void* handle, const char* name, Function& function) {
        function = reinterpret_cast<Function>(dlsym(handle, name));
        return function != nullptr;
    }
};

// The status of a session when the library itself is missing.
constexpr espeak_ng_STATUS kNoLibrary = ENS_NOT_SUPPORTED;

std::string Describe(espeak_ng_STATUS status) {
    const EspeakLibrary* espeak = EspeakLibrary::Get();
    if (espeak == nullptr)
        return "libespeak-ng.so.1 cannot be loaded";
    std::array<char, 512> message{};
    espeak->GetStatusCodeMessage(status, message.data(), message.size());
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
            Api().Synthesize(input.c_str(), input.size() + 1, 0, POS_CHARACTER, 0,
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

    // Only called once espeak-ng has loaded.
    static const EspeakLibrary& Api() { return *EspeakLibrary::Get(); }

    static Shared& shared() {
        static Shared state;
        return state;
    }

    static espeak_ng_STATUS load() {
        const EspeakLibrary* espeak = EspeakLibrary::Get();
        if (espeak == nullptr)
            return kNoLibrary;
        espeak->InitializePath(nullptr);
        espeak_ng_ERROR_CONTEXT context = nullptr;
        const espeak_ng_STATUS status = espeak->Initialize(&context);
        espeak->ClearErrorContext(&context);
        if (status == ENS_OK)
            espeak->SetSynthCallback(AppendSamples);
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
        if (Api().SetVoiceByName(EspeakVoiceFor(voice)) == ENS_OK)
            return ENS_OK;
        return Api().SetVoiceByName(kDefaultVoice);
    }

    static espeak_ng_STATUS selectOutput(Output output) {
        Shared& state = shared();
        if (state.output == output)
            return ENS_OK;
        state.output.reset();
        const espeak_ng_STATUS status = Api().InitializeOutput(ModeOf(output), 0, nullptr);
        if (status == ENS_OK)
            state.output = output;
        return status;
    }

    // A failed synthesis leaves the rest of its text inside espeak-ng, where it would open the
    // next one. Synthesising nothing into memory, stopped at the first piece, clears it.
    static void discardUnspoken() {
        if (selectOutput(Output::Memory) != ENS_OK)
            return;
        Api().SetSynthCallback(StopAtOnce);
        Api().Synthesize("", 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr, nullptr);
        Api().SetSynthCallback(AppendSamples);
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
