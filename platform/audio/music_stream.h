#pragma once

#include "platform/audio/mp3_decoder.h"
#include "platform/audio/sound_device.h"

#include <array>

namespace moss {

/// Plays an MP3 round and round, decoding about a second and a half ahead.
class MusicStream {
public:
    explicit MusicStream(Mp3Decoder decoder);

    /// Tops the queue up, and plays or pauses. Music that ran dry during a stall starts again.
    void update(bool playing, float volume);

private:
    void enqueue_next();

    Mp3Decoder decoder_;
    std::array<SoundBuffer, 8> buffers_;
    std::size_t next_buffer_ = 0;
    SoundSource source_;
};

} // namespace moss
