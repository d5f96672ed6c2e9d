/*
 * Turns PNG bytes into rows of premultiplied RGBA pixels and works out which part of the picture
 * is painted. decode_png reads the header first and refuses oversized pictures before it sizes any
 * pixel memory. A picture with an alpha channel then goes through premultiply and find_painted,
 * while one without counts as painted all over.
 */
#include "platform/graphics/image.h"

#include <png.h>

#include <algorithm>

namespace moss {
namespace {

constexpr png_uint_32 max_side = 4096;
constexpr std::uint8_t full_alpha = 255;

std::size_t pixel_count(PixelSize size) {
    return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
}

/// Without a branch, so that the compiler does many pixels at a time.
void premultiply(std::vector<Pixel>& pixels) {
    for (Pixel& pixel : pixels) {
        const auto scaled = [alpha = pixel.a](std::uint8_t color) {
            // Adding 127 rounds to the nearest: colour 201 at alpha 128 gives 25728 + 127 = 25855,
            // and so 101, not 100. The largest sum, 65152, still fits 16 bits.
            return static_cast<std::uint16_t>(color * alpha + full_alpha / 2) / full_alpha;
        };
        pixel = Pixel(scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a);
    }
}

Box find_painted(const Image& image) {
    const auto is_painted = [](Pixel pixel) { return pixel.a != 0; };
    // These start inside out, so the first painted row sets both. A wholly clear picture of 48 by
    // 48 leaves them so and gives a box from 47 to 1.
    PixelSize first = image.size;
    PixelSize past_last{0};
    auto row = image.pixels.begin();
    for (int y = 0; y < image.size.y; ++y, row += image.size.x) {
        const auto row_end = row + image.size.x;
        if (const auto left = std::find_if(row, row_end, is_painted); left != row_end) {
            // The base of a reverse iterator is one past the pixel found, which is just the
            // exclusive right edge.
            const auto right =
                std::find_if(std::reverse_iterator(row_end), std::reverse_iterator(row), is_painted)
                    .base();
            first = glm::min(first, PixelSize(left - row, y));
            past_last = glm::max(past_last, PixelSize(right - row, y + 1));
        }
    }
    // One clear pixel stays on every side, for filtering to fade into.
    return {glm::max(first - 1, 0), glm::min(past_last + 1, image.size)};
}

} // namespace

Image Image::filled(PixelSize size, Pixel pixel) {
    return {size, std::vector(pixel_count(size), pixel), pixel.a == full_alpha, {{}, size}};
}

Result<Image> decode_png(const std::string& bytes, std::vector<Pixel> storage) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()) == 0) {
        return Failure{png.message};
    }
    if (png.width > max_side || png.height > max_side) {
        // Reading the header has allocated memory, which png_image_finish_read would otherwise
        // free.
        png_image_free(&png);
        return Failure{"the picture is too large"};
    }

    const PixelSize size(png.width, png.height);
    // Must be read before the format is overwritten with the one wanted for output.
    const bool opaque = (png.format & PNG_FORMAT_FLAG_ALPHA) == 0;
    storage.resize(pixel_count(size));
    Image image{size, std::move(storage), opaque, {{}, size}};
    png.format = PNG_FORMAT_RGBA;
    if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) == 0) {
        return Failure{png.message};
    }
    if (!opaque) {
        premultiply(image.pixels);
        image.painted = find_painted(image);
    }
    return image;
}

} // namespace moss
