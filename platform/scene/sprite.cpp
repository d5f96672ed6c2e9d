/*
 * Draws the painted part of a texture so that the whole picture stays centred on the node.
 */
#include "platform/scene/sprite.h"

#include "platform/engine.h"

namespace moss {

void Sprite::set_picture(const std::string& file) {
    texture_ = engine().textures.get(file);
    file_ = file;
}

Box Sprite::bounding_box() const {
    return apply(to_parent(), Box::around({}, texture_->size()));
}

void Sprite::draw_self(Renderer& renderer, const Transform& to_pixels) const {
    const Box& texels = texture_->painted();
    const Vec2 half = texture_->size() / 2.0f;
    // Texel rows run downward and y runs upward: in a picture 100 high, rows 10 to 30 span y 20 to
    // 40.
    const Box box{{texels.min.x - half.x, half.y - texels.max.y},
                  {texels.max.x - half.x, half.y - texels.min.y}};
    renderer.draw_quad(*texture_, texels, box, to_pixels, Color(alpha()));
}

} // namespace moss
