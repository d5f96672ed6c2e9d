/*
 * Converts between pixels and design units: at a design height of 720, a 1920 by 1080 screen shows
 * 1280 units across.
 */
#include "platform/graphics/view.h"

namespace moss {

void View::set_fixed_height_resolution(Vec2 design_size) {
    const double height = design_size.y;
    extent_ = {screen_.x * height / screen_.y, height};
}

Vec2 View::to_design(Vec2 screen_point) const {
    // Screen y runs downwards and design y upwards.
    const glm::dvec2 from_bottom{screen_point.x, screen_.y - double{screen_point.y}};
    return from_bottom * extent_ / glm::dvec2(screen_);
}

} // namespace moss
