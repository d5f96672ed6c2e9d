#pragma once

#include "platform/scene/node.h"

#include <glm/vec3.hpp>

namespace moss {

/// One line of text, centred on its position.
class TextLabel final : public Node {
public:
    /// `size` is the font's em, in design units.
    TextLabel(std::string text, std::string font_file, float size);

    void set_text(std::string text) { text_ = std::move(text); }
    /// Red, green and blue, each from 0 to 1.
    void set_color(glm::vec3 color) { color_ = color; }

    std::optional<NodeContent> content() const override { return NodeContent{"label", text_}; }

private:
    void draw_self(Renderer& renderer, const Transform& to_pixels) const override;

    std::string text_;
    std::string font_file_;
    float size_;
    glm::vec3 color_{1.0f};
};

} // namespace moss
