#pragma once

#include "platform/scene/node.h"

namespace moss {

class Texture;

/// A picture, centred on its position, one pixel to the unit.
class Sprite : public Node {
public:
    explicit Sprite(const std::string& file) { set_picture(file); }

    /// The sprite takes the new picture's size.
    void set_picture(const std::string& file);

    /// In the parent's space.
    Box bounding_box() const;

    std::optional<NodeContent> content() const override { return NodeContent{"sprite", file_}; }

protected:
    const std::string& file() const { return file_; }

private:
    void draw_self(Renderer& renderer, const Transform& to_pixels) const override;

    std::string file_;
    std::shared_ptr<const Texture> texture_;
};

} // namespace moss
