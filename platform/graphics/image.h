#pragma once

#include "platform/core/geometry.h"
#include "platform/core/result.h"

#include <cstdint>
#include <string>
#include <vector>

namespace moss {

/// Red, green, blue and alpha, with the colours already multiplied by the alpha.
using Pixel = glm::vec<4, std::uint8_t>;

struct Image {
    PixelSize size{};
    std::vector<Pixel> pixels; ///< Row by row from the top.
    bool opaque = false;
    Box painted; ///< In pixels from the top left. Everything outside it is clear.

    static Image filled(PixelSize size, Pixel pixel);
};

/// `storage` is a vector to use again: memory that has been touched before is much faster to fill.
Result<Image> decode_png(const std::string& bytes, std::vector<Pixel> storage);

} // namespace moss
