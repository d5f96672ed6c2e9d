/*
 * Decodes an MP3 held in memory through mpg123, which pulls the bytes by way of the two input
 * callbacks. Opening fixes the output to 16-bit stereo and scans the whole file, so the length is
 * known before the first read. Reads go on from where the last one stopped until a rewind.
 */
#include "platform/audio/mp3_decoder.h"

#include <algorithm>
#include <cstdio>

namespace moss {

Result<Mp3Decoder> Mp3Decoder::open(std::string bytes) {
    Mp3Decoder decoder;
    // On the heap, because mpg123 keeps this address while the decoder itself is moved about.
    decoder.input_ = std::make_unique<Input>(Input{std::move(bytes)});
    decoder.handle_.reset(mpg123_new(nullptr, nullptr));
    mpg123_handle* const handle = decoder.handle_.get();
    if (handle == nullptr) {
        return Failure{"the MP3 library does not start"};
    }
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0.0);
    mpg123_format_none(handle);
    // With every other format cleared, this leaves stereo at the file's own rate, and mono is
    // doubled.
    mpg123_format2(handle, 0, MPG123_STEREO, MPG123_ENC_SIGNED_16);
    mpg123_replace_reader_handle(handle, read_input, seek_input, nullptr);

    long rate = 0;
    mpg123_frameinfo frame{};
    if (mpg123_open_handle(handle, decoder.input_.get()) != MPG123_OK ||
        mpg123_getformat(handle, &rate, nullptr, nullptr) != MPG123_OK ||
        mpg123_info(handle, &frame) != MPG123_OK || frame.layer != 3) {
        return Failure{"not an MP3 file"};
    }
    // Junk can hold a stray frame header, and would play as a burst of noise. The scan finds that
    // out, as it does a file that is shorter than its header promises.
    const off_t promised = mpg123_length(handle);
    // One part in a hundred may be missing: of 1,000,000 promised frames the scan must find
    // 990,000.
    if (promised <= 0 || mpg123_scan(handle) != MPG123_OK ||
        mpg123_length(handle) < promised - promised / 100) {
        return Failure{"the file is damaged or cut short"};
    }
    decoder.sample_rate_ = static_cast<int>(rate);
    decoder.length_ = static_cast<std::size_t>(mpg123_length(handle)) * channels;
    return decoder;
}

std::size_t Mp3Decoder::read(std::span<std::int16_t> samples) {
    std::size_t bytes = 0;
    mpg123_read(handle_.get(), samples.data(), samples.size_bytes(), &bytes);
    return bytes / sizeof(std::int16_t);
}

void Mp3Decoder::rewind() {
    mpg123_seek(handle_.get(), 0, SEEK_SET);
}

ssize_t Mp3Decoder::read_input(void* input, void* buffer, std::size_t size) {
    auto& [bytes, position] = *static_cast<Input*>(input);
    const std::size_t count = bytes.copy(static_cast<char*>(buffer), size, position);
    position += count;
    // Zero tells mpg123 that the input has ended.
    return static_cast<ssize_t>(count);
}

off_t Mp3Decoder::seek_input(void* input, off_t offset, int whence) {
    auto& [bytes, position] = *static_cast<Input*>(input);
    const std::size_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? position : bytes.size();
    const off_t target = static_cast<off_t>(base) + offset;
    if (target < 0) {
        return -1;
    }
    // Held to the end, since copying from a position past it would throw.
    position = std::min(static_cast<std::size_t>(target), bytes.size());
    return static_cast<off_t>(position);
}

} // namespace moss
