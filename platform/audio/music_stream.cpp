/*
 * Keeps a ring of buffers queued on one source, refilling each after the source has finished with
 * it. The constructor fills the queue; after that, update has to come often enough that it does
 * not run out.
 */
#include "platform/audio/music_stream.h"

namespace moss {

MusicStream::MusicStream(Mp3Decoder decoder) : decoder_(std::move(decoder)) {
    for (std::size_t i = 0; i < buffers_.size(); ++i) {
        enqueue_next();
    }
}

void MusicStream::update(bool playing, float volume) {
    source_.set_gain(volume);
    if (!playing) {
        source_.pause();
        return;
    }
    // Asked before the top-up: a source that runs dry after it would replay its old buffers.
    const bool was_playing = source_.is_playing();
    for (int played = source_.dequeue_played(); played > 0; --played) {
        enqueue_next();
    }
    if (!was_playing) {
        source_.play();
    }
}

void MusicStream::enqueue_next() {
    std::array<std::int16_t, 8192 * Mp3Decoder::channels> samples{};
    std::span<std::int16_t> unfilled = std::span(samples).subspan(decoder_.read(samples));
    while (!unfilled.empty()) {
        decoder_.rewind();
        const std::size_t count = decoder_.read(unfilled);
        // Nothing came even after a rewind: the rest stays silent instead of looping for ever.
        if (count == 0) {
            break;
        }
        unfilled = unfilled.subspan(count);
    }

    // The ring runs in queue order, so this is the buffer that was released longest ago.
    const SoundBuffer& buffer = buffers_[next_buffer_];
    next_buffer_ = (next_buffer_ + 1) % buffers_.size();
    buffer.fill(samples, decoder_.sample_rate());
    source_.enqueue(buffer);
}

} // namespace moss
