// Starts the real speech service only when it is first needed or asked to start: loading the
// synthesiser is a noticeable part of start-up, and nothing is spoken before the first click.
#pragma once

#include <optional>

#include "speech/speech_service.h"

namespace tintbook {

template <typename Service>
class DeferredSpeech final : public SpeechService {
public:
    void start() {
        if (!service_)
            service_.emplace();
    }
    void speak(const std::string& text, const std::string& voice = {}) override {
        start();
        service_->speak(text, voice);
    }

private:
    std::optional<Service> service_;
};

}  // namespace tintbook
