#include "platform/scene/text_label.h"

#include "platform/engine.h"

namespace moss {

TextLabel::TextLabel(std::string text, std::string font_file, float size)
    : text_(std::move(text)), font_file_(std::move(font_file)), size_(size) {
    engine().glyphs.font(
        font_file_); // Loaded, or reported, now rather than in the middle of a frame.
}

void TextLabel::draw_self(Renderer& /*renderer*/, const Transform& to_pixels) const {
    // Not taken from `to_pixels`, or a zooming transition would want new glyphs every frame.
    const Vec2 pixels_per_unit = engine().scenes.view().pixels_per_unit() * scale();
    engine().glyphs.draw_text(font_file_, size_, text_, to_pixels, pixels_per_unit,
                              Color(color_, alpha()));
}

} // namespace moss
