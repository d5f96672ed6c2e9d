#pragma once

#include "platform/audio/audio.h"
#include "platform/core/handle.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <cstdint>
#include <span>

namespace moss {

/// The mixer. Buffers and sources can be made only while one is open.
class SoundDevice : Pinned {
public:
    explicit SoundDevice(SoundOutput output);
    ~SoundDevice() { alcMakeContextCurrent(nullptr); }

    bool is_open() const { return context_ != nullptr; }
    /// False once an open device has been unplugged.
    bool is_connected() const;

private:
    Handle<ALCdevice, alcCloseDevice> device_;
    Handle<ALCcontext, alcDestroyContext> context_;
};

/// Samples in the mixer's hands. It must outlive the sources that use it.
class SoundBuffer : Pinned {
public:
    SoundBuffer() { alGenBuffers(1, &id_); }
    ~SoundBuffer() { alDeleteBuffers(1, &id_); }

    void fill(std::span<const std::int16_t> stereo_samples, int sample_rate) const;
    ALuint id() const { return id_; }

private:
    ALuint id_ = 0;
};

/// One voice of the mixer: pitch 1, centred, at full gain until told otherwise.
class SoundSource : Pinned {
public:
    SoundSource();
    ~SoundSource() { alDeleteSources(1, &id_); }

    /// Drops what it was playing and plays `buffer` once.
    void start(const SoundBuffer& buffer) const;
    void enqueue(const SoundBuffer& buffer) const;
    /// Takes the buffers that have been played off the queue, and tells how many they were.
    int dequeue_played() const;

    void play() const { alSourcePlay(id_); }
    void pause() const { alSourcePause(id_); }
    void set_gain(float gain) const { alSourcef(id_, AL_GAIN, gain); }
    bool is_playing() const { return property(AL_SOURCE_STATE) == AL_PLAYING; }
    bool is_paused() const { return property(AL_SOURCE_STATE) == AL_PAUSED; }

private:
    ALint property(ALenum name) const;

    ALuint id_ = 0;
};

} // namespace moss
