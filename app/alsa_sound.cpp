/*
 * Copies the samples behind a WAV resource's header and hands them to a detached thread, which
 * opens, feeds, drains and closes a device handle of its own, so overlapping sounds share none.
 */
#include "app/alsa_sound.h"

#include <alsa/asoundlib.h>

#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "resources/resources.h"

namespace tintbook {

namespace {

constexpr int kWavHeader = 44;  // our own resources: canonical 16-bit mono PCM
constexpr unsigned kRate = 22050;

void PlayPcm(std::vector<short> samples) {
    snd_pcm_t* pcm = nullptr;
    int rc = snd_pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, 0);
    if (rc == 0) {
        rc = snd_pcm_set_params(pcm, SND_PCM_FORMAT_S16_LE, SND_PCM_ACCESS_RW_INTERLEAVED, 1, kRate,
                                1, 100000);
    }
    if (rc == 0) {
        // The count is in frames; in mono a frame is one sample.
        const snd_pcm_sframes_t written = snd_pcm_writei(pcm, samples.data(), samples.size());
        if (written < 0)
            snd_pcm_recover(pcm, int(written), 1);
        // Waits until the queued samples have played; closing at once would cut the sound's end.
        snd_pcm_drain(pcm);
    } else {
        static std::once_flag told;
        std::call_once(told, [rc] {
            std::fprintf(stderr, "tintbook: cannot play sounds: %s\n", snd_strerror(rc));
        });
    }
    // Also reached when the device opened but refused the parameters.
    if (pcm)
        snd_pcm_close(pcm);
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void SilenceAlsaDiagnostics() {
    snd_lib_error_set_handler(IgnoreAlsaError);
}

void AlsaSound::play(int soundId) {
    const QByteArray& wav = ResourceSound(soundId);
    if (wav.size() <= kWavHeader)
        return;
    // Whole samples only: 49 bytes leave 5 after the header, giving 2 samples.
    std::vector<short> samples(std::size_t(wav.size() - kWavHeader) / 2);
    std::memcpy(samples.data(), wav.constData() + kWavHeader, samples.size() * 2);
    std::thread(PlayPcm, std::move(samples)).detach();
}

}  // namespace tintbook
