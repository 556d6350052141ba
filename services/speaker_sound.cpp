#include "services/speaker_sound.h"

#include <cstring>
#include <utility>

#include "resources/resources.h"

namespace tintbook {
namespace {

constexpr int kWavHeader = 44;  // our own resources: canonical 16-bit mono PCM at kAudioRate

}  // namespace

void SpeakerSound::play(int soundId) {
    const QByteArray& wav = ResourceSound(soundId);
    if (wav.size() <= kWavHeader)
        return;
    Samples samples(std::size_t(wav.size() - kWavHeader) / 2);
    std::memcpy(samples.data(), wav.constData() + kWavHeader, samples.size() * 2);
    speaker_.play(std::move(samples));
}

}  // namespace tintbook
