// Plays the sound resources through the speaker, the program's one audio path.
#pragma once

#include "services/services.h"
#include "speech/speaker.h"

namespace tintbook {

class SpeakerSound : public SoundPlayer {
public:
    explicit SpeakerSound(Speaker& speaker) : speaker_(speaker) {}
    // Returns at once; the sound plays over any speech in progress.
    void play(int soundId) override;

private:
    Speaker& speaker_;
};

}  // namespace tintbook
