/*
 * Draws centred lines of text from glyph images gathered on one texture sheet. A glyph is rendered
 * on first use for its font, letter and size, packed left to right in rows, and found again by
 * that key. The sheet is replaced only before a line starts, so the texel boxes that a line uses
 * stay valid until it is done.
 */
#include "platform/graphics/glyph_cache.h"

#include "platform/graphics/font.h"

#include <algorithm>

namespace moss {
namespace {

constexpr int sheet_side = 1024;

/// Beyond this many pixels to the em a glyph is magnified, so that many still fit on the sheet.
constexpr float largest_em = 160.0f;

/// A line starts on a new sheet unless this many rows of pixels are free for its glyphs.
constexpr int reserve = sheet_side / 2;

} // namespace

GlyphCache::GlyphCache(Resources& resources, Renderer& renderer)
    : resources_(resources), renderer_(renderer) {}

GlyphCache::~GlyphCache() = default;

Font* GlyphCache::font(const std::string& file) {
    const auto [entry, is_new] = fonts_.try_emplace(file);
    // A failed load leaves null, so the file is not tried again.
    if (is_new) {
        if (std::optional<Font> loaded = resources_.load<Font>(file, Font::open)) {
            entry->second = std::make_unique<Font>(std::move(*loaded));
        }
    }
    return entry->second.get();
}

void GlyphCache::draw_text(const std::string& font_file, float size, const std::string& text,
                           const Transform& to_pixels, Vec2 pixels_per_unit, Color color) {
    const Font* const face = font(font_file);
    if (face == nullptr) {
        return;
    }
    // The largest glyph image has 480 + 2 * 14 = 508 rows, which fits below a corner at row 512.
    if (!sheet_ || next_corner_.y > sheet_side - reserve) {
        start_new_sheet();
    }

    const Vec2 em = glm::clamp(size * pixels_per_unit, 1.0f, largest_em);
    // Undoes the rendering size: 10 units at 32 pixels each ask for 320, are clamped to 160, and
    // each glyph pixel then spans 10 / 160 units.
    const Transform glyph_to_pixels = to_pixels * make_transform({}, size / em);

    float width = 0.0f;
    for (const char character : text) {
        // Measuring also renders what is missing, so the glyphs are on the sheet before the first
        // quad is drawn.
        width += glyph(font_file, character, em).advance;
    }
    // All the rims first and then the letters as added light, so that no rim cuts into a letter.
    for (const Color tint : {Color(0, 0, 0, color.a), Color(glm::vec3(color) * color.a, 0)}) {
        Vec2 pen{-width / 2.0f, -face->middle() * em.y};
        for (const char character : text) {
            const Glyph& next = glyph(font_file, character, em);
            renderer_.draw_quad(*sheet_, next.texels, {pen + next.box.min, pen + next.box.max},
                                glyph_to_pixels, tint);
            pen.x += next.advance;
        }
    }
}

const GlyphCache::Glyph& GlyphCache::glyph(const std::string& font_file, char character, Vec2 em) {
    Font* const face = font(font_file);
    const auto [entry, is_new] = glyphs_.try_emplace({face, character, em.x, em.y});
    if (is_new) {
        if (Result<GlyphImage> rendered = face->render(character, em)) {
            entry->second = {add_to_sheet(rendered->image),
                             {rendered->corner, rendered->corner + Vec2(rendered->image.size)},
                             rendered->advance};
        } else {
            // The entry stays, so this glyph is not tried again until the sheet is replaced.
            resources_.report(font_file, rendered.failure());
        }
    }
    return entry->second;
}

Box GlyphCache::add_to_sheet(const Image& image) {
    if (next_corner_.x + image.size.x > sheet_side) {
        next_corner_ = {0, row_bottom_};
    }
    const PixelSize corner = next_corner_;
    next_corner_.x += image.size.x;
    row_bottom_ = std::max(row_bottom_, corner.y + image.size.y);
    if (corner.y + image.size.y > sheet_side) {
        // Out of room: the glyph keeps its advance but has no texels.
        return {};
    }
    sheet_->paste(image, corner);
    return {corner, corner + image.size};
}

void GlyphCache::start_new_sheet() {
    // Quads drawn so far refer to the old sheet, so they go out before it is destroyed.
    renderer_.flush();
    sheet_ = std::make_unique<Texture>(Image{PixelSize(sheet_side), {}, false, {}});
    // The cached texel boxes belong to the old sheet.
    glyphs_.clear();
    next_corner_ = {};
    row_bottom_ = 0;
}

} // namespace moss
