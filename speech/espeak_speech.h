// The speech service on espeak-ng, and synthesis into memory for tests and benchmarks. Qt-free.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "speech/speech_service.h"

namespace tintbook {

// Speaks on the default audio device through espeak-ng. A worker thread speaks the requests one
// after another, each to its end; `speak` only queues. Phoneme texts are translated by
// ToEspeakInput. An empty voice is espeak-ng's "en-us"; "Fred" is a male "en-us" variant; a
// name it does not know speaks in the default voice.
//
// When the audio device cannot be opened, the service says why in one line on standard error
// and stays silent from then on. Destruction drops the requests not yet begun and waits for the
// one being spoken.
class EspeakSpeech final : public SpeechService {
public:
    EspeakSpeech();
    ~EspeakSpeech() override;
    EspeakSpeech(const EspeakSpeech&) = delete;
    EspeakSpeech& operator=(const EspeakSpeech&) = delete;

    void speak(const std::string& text, const std::string& voice = {}) override;

private:
    struct Request {
        std::string text;
        std::string voice;
    };

    std::optional<Request> nextRequest();
    void speakRequests();
    void fallSilent();

    std::mutex mutex_;
    std::condition_variable requested_;
    std::deque<Request> pending_;
    bool stopping_ = false;
    bool silent_ = false;
    std::thread worker_;  // last: it starts once the members above exist
};

// The 16-bit mono samples, at 22050 Hz, that espeak-ng makes of a text in a voice, as the service
// would speak it; empty when espeak-ng cannot be loaded. It shares espeak-ng with any live
// EspeakSpeech and waits while that one speaks. espeak-ng 1.51 cannot reopen the audio device
// once it has left it, so in a process where an EspeakSpeech has already spoken, none speaks
// again after this call: keep the two in separate processes.
std::vector<short> SynthesizeToMemory(const std::string& text, const std::string& voice = {});

}  // namespace tintbook
