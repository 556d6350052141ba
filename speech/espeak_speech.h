// Speech synthesis with espeak-ng, and the program's speaker built on it. Qt-free.
#pragma once

#include <atomic>
#include <string>

#include "speech/speaker.h"

namespace tintbook {

// espeak-ng, opened at run time and loaded once per process. Phoneme texts are translated by
// ToEspeakInput. An empty voice is espeak-ng's "en-us"; "Fred" is a male "en-us" variant; a
// name it does not know speaks in the default voice. Callers on several threads take turns.
//
// Loading sets the process's character-type locale for a moment; it is put back as it was, so
// the rest of the program keeps the locale its toolkit chose.
class EspeakSynthesizer final : public Synthesizer {
public:
    std::string prepare() override;
    Samples synthesize(const std::string& text, const std::string& voice,
                       const std::atomic<bool>& stop) override;
};

// The program's speaker: espeak-ng's speech and the sound resources, played through ALSA's
// default device.
class EspeakSpeech final : public Speaker {
public:
    EspeakSpeech();
};

// The samples espeak-ng makes of a text in a voice, as the speaker would play them; empty when
// espeak-ng cannot be loaded.
Samples SynthesizeToMemory(const std::string& text, const std::string& voice = {});

}  // namespace tintbook
