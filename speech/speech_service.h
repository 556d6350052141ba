// What the program hands to a speech synthesiser. Qt-free.
#pragma once

#include <string>

namespace tintbook {

// Speaks texts one after another; a request never interrupts the one in progress and never
// blocks the caller. A text that starts with "[[inpt PHON]]" is read as phoneme codes.
class SpeechService {
public:
    virtual ~SpeechService() = default;
    // An empty voice is the default voice.
    virtual void speak(const std::string& text, const std::string& voice = {}) = 0;
};

}  // namespace tintbook
