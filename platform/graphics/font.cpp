/*
 * Opens a TrueType font from memory and renders single letters with FreeType. In each image the
 * colour holds the letter's coverage, and the alpha holds a wider shape made by stamping a disc
 * around every covered pixel, so that rim and letter can be drawn separately.
 */
#include "platform/graphics/font.h"

#include FT_TRUETYPE_TABLES_H
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace moss {
namespace {

constexpr float fixed_point_one = 64.0f; // FreeType counts in sixty-fourths of a pixel.
constexpr float rim_ems = 0.08f;
constexpr float widest_glyph_ems = 3.0f;

Pixel& pixel_at(Image& image, PixelSize place) {
    const int index = place.y * image.size.x + place.x;
    return image.pixels[static_cast<std::size_t>(index)];
}

/// Spreads one pixel of a letter into a disc of alpha around it.
void stamp_rim(Image& image, PixelSize centre, float coverage, float radius) {
    const int reach = static_cast<int>(std::ceil(radius));
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            // Full up to the radius, then fading over one pixel: with a radius of 2.4, distance 2
            // gives 1 and distance 3 gives 0.4.
            const float strength = std::clamp(radius + 1.0f - glm::length(Vec2(x, y)), 0.0f, 1.0f);
            std::uint8_t& alpha = pixel_at(image, centre + PixelSize(x, y)).a;
            alpha = std::max(alpha, static_cast<std::uint8_t>(coverage * strength));
        }
    }
}

GlyphImage add_rim(const FT_GlyphSlotRec& slot, float radius) {
    // The discs reach ceil(radius) pixels out, so stamping stays inside the image and leaves a
    // clear pixel at each edge. A radius of 12.8 gives 14.
    const int margin = static_cast<int>(std::ceil(radius)) + 1;
    const PixelSize size(slot.bitmap.width, slot.bitmap.rows);
    Image image = Image::filled(size + 2 * margin, Pixel{0});
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Rows lie pitch bytes apart, which may be more than the width.
            const std::uint8_t coverage = slot.bitmap.buffer[y * slot.bitmap.pitch + x];
            if (coverage != 0) {
                const PixelSize place = PixelSize(x, y) + margin;
                stamp_rim(image, place, coverage, radius);
                Pixel& pixel = pixel_at(image, place);
                // Keeps the alpha stamped so far; later stamps touch alpha alone, so the colour
                // stands.
                pixel = {coverage, coverage, coverage, pixel.a};
            }
        }
    }
    // The top is measured up from the baseline: top 20, 22 rows and a margin of 3 put the bottom
    // at -5.
    return {std::move(image), PixelSize(slot.bitmap_left, slot.bitmap_top - size.y) - margin,
            static_cast<float>(slot.advance.x) / fixed_point_one};
}

/// FreeType passes over the tables that a file cut short has lost; the header still counts them.
bool has_every_table(FT_Face face, const std::string& bytes) {
    // The low byte of the table count in the file's header.
    constexpr std::size_t table_count_byte = 5;
    FT_ULong found = 0;
    return FT_Sfnt_Table_Info(face, 0, nullptr, &found) == 0 &&
           found == static_cast<FT_Byte>(bytes[table_count_byte]);
}

} // namespace

Result<Font> Font::open(std::string bytes) {
    Font font;
    font.bytes_ = std::make_unique<const std::string>(std::move(bytes));

    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        return Failure{"the font library does not start"};
    }
    font.library_.reset(library);

    FT_Face face = nullptr;
    const FT_Error error =
        FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(font.bytes_->data()),
                           static_cast<FT_Long>(font.bytes_->size()), 0, &face);
    // Owned before the checks, so each failure below frees it.
    font.face_.reset(face);
    // The middle is that of a digit, so that numbers sit squarely on their position.
    if (error != 0 || !FT_IS_SCALABLE(face) || !has_every_table(face, *font.bytes_) ||
        FT_Load_Char(face, '0', FT_LOAD_NO_SCALE) != 0) {
        return Failure{"not a sound TrueType font"};
    }
    const FT_Glyph_Metrics& digit = face->glyph->metrics;
    // The bearing less half the height, in font units: 1400 and 1420 at 2048 to the em give 1380 /
    // 4096, about 0.34.
    font.middle_ = static_cast<float>(2 * digit.horiBearingY - digit.height) /
                   (2.0f * static_cast<float>(face->units_per_EM));
    return font;
}

Result<GlyphImage> Font::render(char character, Vec2 em) {
    // A resolution of 0 means 72 dots per inch, where a point is a pixel.
    if (FT_Set_Char_Size(face_.get(), std::lround(em.x * fixed_point_one),
                         std::lround(em.y * fixed_point_one), 0, 0) != 0 ||
        FT_Load_Char(face_.get(), static_cast<unsigned char>(character),
                     FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return Failure{"a glyph is damaged"};
    }
    const FT_GlyphSlotRec& slot = *face_->glyph;
    // A space has no pixels but passes, since the box includes its edges. At 160 pixels to the em
    // the limit is 480.
    if (!Box{{}, em * widest_glyph_ems}.contains(Vec2(slot.bitmap.width, slot.bitmap.rows))) {
        return Failure{"a glyph is too large"};
    }
    return add_rim(slot, em.y * rim_ems);
}

} // namespace moss
