#include "platform/graphics/image.h"

#include <png.h>

namespace moss {
namespace {

constexpr png_uint_32 max_side = 4096;
constexpr std::uint8_t full_alpha = 255;

std::size_t pixel_count(PixelSize size) {
    return static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
}

/// Multiplies the colours by their alpha, and finds the painted part on the way.
void premultiply(Image& image) {
    PixelSize first = image.size;
    PixelSize last{-1};
    auto pixel = image.pixels.begin();
    for (int y = 0; y < image.size.y; ++y) {
        for (int x = 0; x < image.size.x; ++x, ++pixel) {
            const int alpha = pixel->a;
            if (alpha != full_alpha) {
                for (int channel = 0; channel < 3; ++channel) {
                    (*pixel)[channel] = static_cast<std::uint8_t>(
                        ((*pixel)[channel] * alpha + full_alpha / 2) / full_alpha);
                }
            }
            if (alpha != 0) {
                first = glm::min(first, {x, y});
                last = glm::max(last, {x, y});
            }
        }
    }
    // One clear pixel stays on every side, for filtering to fade into.
    image.painted = {glm::max(first - 1, 0), glm::min(last + 2, image.size)};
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
        png_image_free(&png);
        return Failure{"the picture is too large"};
    }

    const PixelSize size(png.width, png.height);
    const bool opaque = (png.format & PNG_FORMAT_FLAG_ALPHA) == 0;
    storage.resize(pixel_count(size));
    Image image{size, std::move(storage), opaque, {{}, size}};
    png.format = PNG_FORMAT_RGBA;
    if (png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr) == 0) {
        return Failure{png.message};
    }
    if (!opaque) {
        premultiply(image);
    }
    return image;
}

} // namespace moss
