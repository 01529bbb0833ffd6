/*
 * Opens an OpenAL device for the speakers or for rendering into memory, and keeps one buffer per
 * clip for its voices to share. The constructor makes the context current, and the later OpenAL
 * calls for buffers, sources and the listener rely on that. Voices share ownership of the device,
 * so it closes after the last of them is gone.
 */
#include "engine/sound/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace engine {

namespace {

// Takes over `device` and closes it if no context can be made. `attributes` is passed as a bare
// pointer, so it must end with a 0.
std::shared_ptr<SoundDevice> Start(ALCdevice* device, std::initializer_list<ALCint> attributes) {
    if (!device) return nullptr;
    if (ALCcontext* context = alcCreateContext(device, attributes.begin())) {
        return std::make_shared<SoundDevice>(device, context);
    }
    alcCloseDevice(device);
    return nullptr;
}

}  // namespace

std::shared_ptr<SoundDevice> SoundDevice::OpenSpeakers() {
    // OpenAL gives each of two speakers this share of a sound in the middle; making up for it keeps a clip's level.
    constexpr float kCentreShare = 0.6f;
    // The gain below is about 1.67, which can lift loud sounds beyond full scale; the limiter
    // holds them back.
    auto device = Start(alcOpenDevice(nullptr), {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    if (device) alListenerf(AL_GAIN, 1 / kCentreShare);
    return device;
}

std::shared_ptr<SoundDevice> SoundDevice::OpenLoopback(int rate) {
    // One channel of floats matches what `Render` passes: a frame is one element of its span.
    return Start(alcLoopbackOpenDeviceSOFT(nullptr), {ALC_FREQUENCY, rate, ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT,
                                                      ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, 0});
}

SoundDevice::SoundDevice(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {
    alcMakeContextCurrent(context);
}

SoundDevice::~SoundDevice() {
    // Buffers go while the context is still current. The context must then be released before it
    // is destroyed, and destroyed before the device can close.
    for (const auto& [clip, buffer] : _buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

ALuint SoundDevice::BufferOf(const AudioClip& clip) {
    // A new clip gets the entry 0, which OpenAL never gives out as a buffer name, and is uploaded
    // once. The samples are const, so the buffer cannot go stale.
    ALuint& buffer = _buffers[clip.InstanceId()];
    if (buffer == 0) {
        alGenBuffers(1, &buffer);
        const auto bytes = std::as_bytes(std::span(clip.Samples));
        alBufferData(buffer, AL_FORMAT_MONO16, bytes.data(), static_cast<ALsizei>(bytes.size()), clip.Rate);
    }
    return buffer;
}

void SoundDevice::SetPaused(bool paused) {
    (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(_device);
}

void SoundDevice::Render(std::span<float> samples) {
    alcRenderSamplesSOFT(_device, samples.data(), static_cast<ALCsizei>(samples.size()));
}

}  // namespace engine
