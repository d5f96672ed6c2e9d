/*
 * Shrinks the outgoing scene to nothing during one full turn, then grows the incoming one back
 * through another turn in the same sense. One transform both draws the scene and places the black
 * quads around it.
 */
#include "platform/scene/layer.h"
#include "platform/scene/transition.h"

#include <glm/matrix.hpp>

#include <cmath>

namespace moss {
namespace {

constexpr float degrees_each_way = 360.0f;
constexpr Color black{0.0f, 0.0f, 0.0f, 1.0f};

/// Paints out whatever waits beyond the edges of a scene that no longer fills the screen.
void mask_surroundings(Renderer& renderer, Vec2 screen, const Transform& spin) {
    const Box inner{{}, screen};
    // The screen carried back into the scene's space, as an upright box; what it has beyond
    // `inner` is cut into four sides. With no spin the two boxes match and no side has area.
    const Box outer = apply(glm::inverse(spin), inner);
    for (const Box& side :
         {Box{outer.min, {outer.max.x, inner.min.y}}, Box{{outer.min.x, inner.max.y}, outer.max},
          Box{{outer.min.x, inner.min.y}, {inner.min.x, inner.max.y}},
          Box{{inner.max.x, inner.min.y}, {outer.max.x, inner.max.y}}}) {
        if (side.has_area()) {
            renderer.draw_quad(renderer.white(), {{}, Vec2(1.0f)}, side, spin, black);
        }
    }
}

void draw_rotate_and_zoom(const TransitionFrame& frame) {
    frame.renderer.begin(frame.view.screen_size());

    // Gathers speed on its way out, and slows on its way in.
    const bool leaving = frame.progress < 0.5f;
    // Rises from 0 at both ends to 1 halfway: progress 0.25 gives 0.5, so distance 0.25, scale
    // 0.75 and 90 degrees.
    const float from_end = 1.0f - std::abs(1.0f - 2.0f * frame.progress);
    const float distance = from_end * from_end;
    const float scale = 1.0f - distance;
    const Vec2 screen = frame.view.screen_size();
    // Halfway the scale is 0, and mask_surroundings could not invert such a transform.
    if (scale * screen.y < 1.0f) {
        return;
    }

    const float degrees = (leaving ? distance : -distance) * degrees_each_way;
    const Transform spin = make_transform(screen / 2.0f, Vec2(scale), degrees) *
                           make_transform(-screen / 2.0f, Vec2(1.0f));
    (leaving ? frame.outgoing : frame.incoming).draw(frame.renderer, spin * frame.view.to_pixels());
    mask_surroundings(frame.renderer, screen, spin);
}

} // namespace

Transition rotate_and_zoom(float duration) {
    return {duration, draw_rotate_and_zoom};
}

} // namespace moss
