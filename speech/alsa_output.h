// The sound output on ALSA's default device: on a desktop that is the sound server's
// (PulseAudio or PipeWire), through ALSA's plugins. Qt-free.
#pragma once

#include "speech/speaker.h"

using snd_pcm_t = struct _snd_pcm;

namespace tintbook {

// Never blocks in a write: it waits for room with a time limit. Opening may take as long as the
// sound server makes it (a stalled PulseAudio holds it for 30 s), so it belongs on the audio
// thread. ALSA's own diagnostics are silenced: the speaker reports problems in one line.
class AlsaOutput final : public AudioOutput {
public:
    AlsaOutput() = default;
    ~AlsaOutput() override;
    AlsaOutput(const AlsaOutput&) = delete;
    AlsaOutput& operator=(const AlsaOutput&) = delete;

    std::string open() override;
    Written write(std::span<const short> frames, std::chrono::milliseconds wait) override;
    void close() override;

private:
    snd_pcm_t* pcm_ = nullptr;
};

}  // namespace tintbook
