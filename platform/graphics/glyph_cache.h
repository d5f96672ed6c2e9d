#pragma once

#include "platform/graphics/renderer.h"
#include "platform/storage/resources.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace moss {

class Font;

/// Draws text from one shared sheet of glyphs, each rendered at the size that it has on screen.
class GlyphCache : Pinned {
public:
    GlyphCache(Resources& resources, Renderer& renderer);
    ~GlyphCache();

    /// Null if the font cannot be loaded. A font lives as long as the cache.
    Font* font(const std::string& file);

    /// Draws one line of ASCII, `size` units to the em, centred on the origin of `to_pixels`.
    /// The glyphs are rendered for `pixels_per_unit`.
    void draw_text(const std::string& font_file, float size, const std::string& text,
                   const Transform& to_pixels, Vec2 pixels_per_unit, Color color);

private:
    struct Glyph {
        Box texels;
        Box box; ///< In pixels from the pen.
        float advance = 0.0f;
    };

    const Glyph& glyph(const std::string& font_file, char character, Vec2 em);
    Box add_to_sheet(const Image& image);
    void start_new_sheet();

    Resources& resources_;
    Renderer& renderer_;
    std::map<std::string, std::unique_ptr<Font>> fonts_;
    std::map<std::tuple<const Font*, char, float, float>, Glyph> glyphs_;

    // The sheet fills row by row.
    std::unique_ptr<Texture> sheet_;
    PixelSize next_corner_{};
    int row_bottom_ = 0;
};

} // namespace moss
