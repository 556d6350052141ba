// Plays the sound resources through ALSA's default device.
#pragma once

#include "app/services.h"

namespace tintbook {

// ALSA prints its own diagnostics on standard error; the program says once, in one line, what
// it cannot play or speak, so those are kept quiet.
void SilenceAlsaDiagnostics();

class AlsaSound : public SoundPlayer {
public:
    // Returns at once; the sound plays on a thread of its own. Without a sound device the
    // program runs on silently and says so once on standard error.
    void play(int soundId) override;
};

}  // namespace tintbook
