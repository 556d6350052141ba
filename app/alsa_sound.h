// Plays the sound resources through ALSA's default device.
#pragma once

#include "app/services.h"

namespace tintbook {

class AlsaSound : public SoundPlayer {
public:
    // Returns at once; the sound plays on a thread of its own. Without a sound device the
    // program runs on silently and says so once on standard error.
    void play(int soundId) override;
};

}  // namespace tintbook
