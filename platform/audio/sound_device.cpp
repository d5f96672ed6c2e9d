/*
 * Wraps OpenAL: opening a device makes its context current, and buffers and sources then act on
 * that context without naming it. An effect goes to a source as its single buffer, while music is
 * queued piece by piece and the played pieces are taken off again.
 */
#include "platform/audio/sound_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <array>

namespace moss {

SoundDevice::SoundDevice(SoundOutput output) {
    constexpr std::array<ALCint, 7> loopback_format{ALC_FORMAT_CHANNELS_SOFT,
                                                    ALC_STEREO_SOFT,
                                                    ALC_FORMAT_TYPE_SOFT,
                                                    ALC_FLOAT_SOFT,
                                                    ALC_FREQUENCY,
                                                    44100,
                                                    0};
    const bool loopback = output == SoundOutput::loopback;
    device_.reset(loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
    if (device_) {
        // A loopback device has no hardware to take a format from, so it is told one; null leaves
        // the choice to OpenAL.
        context_.reset(
            alcCreateContext(device_.get(), loopback ? loopback_format.data() : nullptr));
        alcMakeContextCurrent(context_.get());
    }
}

bool SoundDevice::is_connected() const {
    // Stays true if the query writes nothing.
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(device_.get(), ALC_CONNECTED, 1, &connected);
    return connected == ALC_TRUE;
}

void SoundBuffer::fill(std::span<const std::int16_t> stereo_samples, int sample_rate) const {
    // OpenAL copies the samples, so the caller may drop them at once.
    alBufferData(id_, AL_FORMAT_STEREO16, stereo_samples.data(),
                 static_cast<ALsizei>(stereo_samples.size_bytes()), sample_rate);
}

SoundSource::SoundSource() {
    alGenSources(1, &id_);
    // Left to left and right to right, rather than from two speakers in a simulated room.
    alSourcei(id_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
}

void SoundSource::start(const SoundBuffer& buffer) const {
    // OpenAL refuses to change the buffer of a source that is playing or paused.
    alSourceStop(id_);
    alSourcei(id_, AL_BUFFER, static_cast<ALint>(buffer.id()));
    play();
}

void SoundSource::enqueue(const SoundBuffer& buffer) const {
    const ALuint buffer_id = buffer.id();
    alSourceQueueBuffers(id_, 1, &buffer_id);
}

int SoundSource::dequeue_played() const {
    const int played = property(AL_BUFFERS_PROCESSED);
    for (int i = 0; i < played; ++i) {
        ALuint buffer_id = 0;
        // Buffers leave in the order they were queued, so the caller need not be told which.
        alSourceUnqueueBuffers(id_, 1, &buffer_id);
    }
    return played;
}

ALint SoundSource::property(ALenum name) const {
    ALint value = 0;
    alGetSourcei(id_, name, &value);
    return value;
}

} // namespace moss
