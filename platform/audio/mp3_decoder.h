#pragma once

#include "platform/core/handle.h"
#include "platform/core/result.h"

#include <mpg123.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace moss {

/// Turns an MP3 file into 16-bit stereo samples, without the encoder's padding at either end.
class Mp3Decoder {
public:
    static constexpr std::size_t channels = 2;

    static Result<Mp3Decoder> open(std::string bytes);

    int sample_rate() const { return sample_rate_; }
    /// In samples, counting both channels.
    std::size_t length() const { return length_; }

    /// Fills `samples` and tells how many it wrote: fewer than asked only at the end.
    std::size_t read(std::span<std::int16_t> samples);
    void rewind();

private:
    struct Input {
        std::string bytes;
        std::size_t position = 0;
    };

    Mp3Decoder() = default;
    static ssize_t read_input(void* input, void* buffer, std::size_t size);
    static off_t seek_input(void* input, off_t offset, int whence);

    std::unique_ptr<Input> input_;
    Handle<mpg123_handle, mpg123_delete> handle_;
    int sample_rate_ = 0;
    std::size_t length_ = 0;
};

} // namespace moss
