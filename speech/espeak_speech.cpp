#include "speech/espeak_speech.h"

#include <dlfcn.h>
#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string_view>

#include "speech/alsa_output.h"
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

// The stand-in for espeak-ng's own audio output (silent_pcaudio.cpp): beside the program in the
// build tree, in the program's library folder once installed. Null where it is not found.
void* OpenSilentAudioOutput() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return nullptr;
    const std::filesystem::path folder = program.parent_path();
    for (const std::filesystem::path& place : {folder, folder / TINTBOOK_LIBDIR_FROM_BINDIR}) {
        const std::filesystem::path file = place / TINTBOOK_SILENT_PCAUDIO;
        if (void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL))
            return handle;
    }
    return nullptr;
}

// espeak-ng with the stand-in in place of its audio output when there is one; a stand-in that
// this espeak-ng finds wanting is put away, and espeak-ng loads with its real output.
void* OpenEspeak() {
    void* standIn = OpenSilentAudioOutput();
    if (void* handle = dlopen("libespeak-ng.so.1", RTLD_NOW | RTLD_LOCAL))
        return handle;
    if (standIn == nullptr)
        return nullptr;
    dlclose(standIn);
    return dlopen("libespeak-ng.so.1", RTLD_NOW | RTLD_LOCAL);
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
        void* handle = OpenEspeak();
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

std::string Describe(espeak_ng_STATUS status) {
    std::array<char, 512> message{};
    EspeakLibrary::Get()->GetStatusCodeMessage(status, message.data(), message.size());
    return message.data();
}

// Where espeak-ng puts the samples of one synthesis; it rides in the user data.
struct SampleSink {
    Samples* samples;
    const std::atomic<bool>* stop;
};

int AppendSamples(short* samples, int count, espeak_EVENT* events) {
    const auto* sink = static_cast<const SampleSink*>(events->user_data);
    if (*sink->stop)
        return 1;  // espeak-ng ends the synthesis and drops the rest of the text
    if (samples != nullptr && count > 0)
        sink->samples->insert(sink->samples->end(), samples, samples + count);
    return 0;
}

// espeak-ng sets LC_CTYPE to "C.UTF-8" for the whole process when it loads, for its own use of
// the wide-character functions. The locale is put back as soon as it returns: the rest of the
// program keeps what the toolkit chose, and espeak-ng speaks the same in either.
class ProcessLocaleKept {
public:
    ProcessLocaleKept() : saved_(std::setlocale(LC_ALL, nullptr)) {}
    ~ProcessLocaleKept() { std::setlocale(LC_ALL, saved_.c_str()); }
    ProcessLocaleKept(const ProcessLocaleKept&) = delete;
    ProcessLocaleKept& operator=(const ProcessLocaleKept&) = delete;

private:
    std::string saved_;
};

// espeak-ng is one synthesiser per process, and 1.51 cannot be terminated and loaded again
// reliably (a second espeak_Terminate hangs). So it is loaded once, into memory output only, and
// callers take turns.
struct Engine {
    std::mutex mutex;
    std::optional<std::string> problem;  // once loaded: empty, or why it cannot be used

    static Engine& Get() {
        static Engine engine;
        return engine;
    }

    // With the mutex held.
    const std::string& load() {
        if (!problem)
            problem = loadLibrary();
        return *problem;
    }

private:
    static std::string loadLibrary() {
        const EspeakLibrary* espeak = EspeakLibrary::Get();
        if (espeak == nullptr)
            return "libespeak-ng.so.1 cannot be loaded";
        const ProcessLocaleKept locale;
        espeak->InitializePath(nullptr);
        espeak_ng_ERROR_CONTEXT context = nullptr;
        espeak_ng_STATUS status = espeak->Initialize(&context);
        espeak->ClearErrorContext(&context);
        if (status == ENS_OK)
            status = espeak->InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr);
        if (status != ENS_OK)
            return Describe(status);
        espeak->SetSynthCallback(AppendSamples);
        // The default voice's dictionary takes tens of milliseconds to load the first time: now,
        // rather than at the first pick.
        espeak->SetVoiceByName(kDefaultVoice);
        return {};
    }
};

}  // namespace

std::string EspeakSynthesizer::prepare() {
    Engine& engine = Engine::Get();
    std::lock_guard lock(engine.mutex);
    return engine.load();
}

Samples EspeakSynthesizer::synthesize(const std::string& text, const std::string& voice,
                                      const std::atomic<bool>& stop) {
    Engine& engine = Engine::Get();
    std::lock_guard lock(engine.mutex);
    Samples samples;
    if (!engine.load().empty())
        return samples;
    const EspeakLibrary& espeak = *EspeakLibrary::Get();
    if (espeak.SetVoiceByName(EspeakVoiceFor(voice)) != ENS_OK)
        espeak.SetVoiceByName(kDefaultVoice);
    const std::string input = ToEspeakInput(text);
    SampleSink sink{&samples, &stop};
    espeak.Synthesize(input.c_str(), input.size() + 1, 0, POS_CHARACTER, 0,
                      espeakCHARS_UTF8 | espeakPHONEMES, nullptr, &sink);
    return samples;
}

EspeakSpeech::EspeakSpeech()
    : Speaker(std::make_unique<EspeakSynthesizer>(), std::make_unique<AlsaOutput>()) {}

Samples SynthesizeToMemory(const std::string& text, const std::string& voice) {
    static const std::atomic<bool> never = false;
    return EspeakSynthesizer().synthesize(text, voice, never);
}

}  // namespace tintbook
