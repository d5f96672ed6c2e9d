#pragma once

#include "platform/core/handle.h"
#include "platform/graphics/image.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <string>

namespace moss {

/// A letter, white inside a black rim that keeps it readable on any picture. Lengths are pixels.
struct GlyphImage {
    Image image;
    Vec2 corner{}; ///< The image's bottom left, from the pen.
    float advance = 0.0f;
};

/// A TrueType font.
class Font {
public:
    static Result<Font> open(std::string bytes);

    /// `em` is the font's size across and up, in pixels.
    Result<GlyphImage> render(char character, Vec2 em);

    /// How far above the baseline the middle of a line lies, in ems.
    float middle() const { return middle_; }

private:
    Font() = default;

    std::unique_ptr<const std::string>
        bytes_; ///< The face reads from these for as long as it lives.
    Handle<FT_LibraryRec_, FT_Done_FreeType> library_;
    Handle<FT_FaceRec_, FT_Done_Face> face_;
    float middle_ = 0.0f;
};

} // namespace moss
