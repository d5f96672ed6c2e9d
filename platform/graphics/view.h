#pragma once

#include "platform/core/geometry.h"

namespace moss {

/// Relates the screen (pixels, from the top left) to the design space (units, from the bottom
/// left).
class View {
public:
    explicit View(PixelSize screen) : screen_(screen), extent_(screen) {}

    /// The fixed-height policy: the design's height fills the screen, and the visible width
    /// follows the screen's shape, whatever the design's width is.
    void set_fixed_height_resolution(Vec2 design_size);

    /// The same part of the design space goes on filling the screen.
    void resize(PixelSize screen) { screen_ = screen; }

    PixelSize screen_size() const { return screen_; }

    /// In design units, rounded up.
    Vec2 visible_size() const { return glm::ceil(extent_); }

    Vec2 to_design(Vec2 screen_point) const;

    /// From design units to pixels counted from the bottom left, as drawing wants them.
    Transform to_pixels() const { return make_transform({}, pixels_per_unit()); }
    Vec2 pixels_per_unit() const { return glm::dvec2(screen_) / extent_; }

private:
    PixelSize screen_;
    glm::dvec2 extent_; ///< The screen in design units.
};

} // namespace moss
