#include "speech/alsa_output.h"

#include <alsa/asoundlib.h>

#include <cerrno>
#include <mutex>

namespace tintbook {
namespace {

constexpr unsigned kLatencyMicroseconds = 100000;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsaDiagnostics() {
    static std::once_flag silenced;
    std::call_once(silenced, [] { snd_lib_error_set_handler(IgnoreAlsaError); });
}

}  // namespace

AlsaOutput::~AlsaOutput() {
    close();
}

std::string AlsaOutput::open() {
    SilenceAlsaDiagnostics();
    int rc = snd_pcm_open(&pcm_, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
    if (rc == 0) {
        rc = snd_pcm_set_params(pcm_, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1,
                                kAudioRate, 1, kLatencyMicroseconds);
    }
    if (rc == 0)
        return {};
    close();
    return std::string("cannot open the sound output (") + snd_strerror(rc) + ")";
}

AudioOutput::Written AlsaOutput::write(std::span<const short> frames,
                                       std::chrono::milliseconds wait) {
    snd_pcm_sframes_t taken = snd_pcm_writei(pcm_, frames.data(), frames.size());
    if (taken == -EAGAIN) {
        const int ready = snd_pcm_wait(pcm_, int(wait.count()));
        taken = ready < 0 ? ready : 0;
    }
    if (taken < 0) {
        // An underrun (after a pause between sounds) or a suspend is mended at once; anything
        // else, such as a sound server gone, is a failure of the output.
        if (const int rc = snd_pcm_recover(pcm_, int(taken), 1); rc < 0)
            return {0, std::string("the sound output failed (") + snd_strerror(rc) + ")"};
        return {};
    }
    // Plays at once what it has: a sound shorter than the buffer would otherwise never start.
    if (snd_pcm_state(pcm_) == SND_PCM_STATE_PREPARED)
        snd_pcm_start(pcm_);
    return {std::size_t(taken), {}};
}

void AlsaOutput::close() {
    if (pcm_ != nullptr)
        snd_pcm_close(pcm_);
    pcm_ = nullptr;
}

}  // namespace tintbook
