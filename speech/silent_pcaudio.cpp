// A stand-in for pcaudio, the audio output espeak-ng is linked with. The program takes espeak-ng's
// samples into memory and plays them itself, so espeak-ng's own output is never opened; the real
// library would bring PulseAudio's client and libsndfile with half a dozen codecs into the
// process, some 2 MB of memory and tens of milliseconds at every start of speech. Loaded before
// espeak-ng, under the real library's soname, it stands in for it: every device fails to open.
#include <cstddef>
#include <cstdint>

extern "C" {

struct audio_object;

audio_object* create_audio_device_object(const char*, const char*, const char*) {
    return nullptr;
}
int audio_object_open(audio_object*, int, std::uint32_t, std::uint8_t) {
    return -1;
}
void audio_object_close(audio_object*) {}
void audio_object_destroy(audio_object*) {}
int audio_object_write(audio_object*, const void*, std::size_t) {
    return -1;
}
int audio_object_drain(audio_object*) {
    return -1;
}
int audio_object_flush(audio_object*) {
    return -1;
}
const char* audio_object_strerror(audio_object*, int) {
    return "no audio output in this process";
}
}
