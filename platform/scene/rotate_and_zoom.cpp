#include "platform/scene/layer.h"
#include "platform/scene/transition.h"

#include <cmath>

namespace moss {
namespace {

constexpr float degrees_each_way = 360.0f;

void draw_rotate_and_zoom(const TransitionFrame& frame) {
    // The scene is drawn apart first, which cuts off whatever waits beyond its edges.
    Renderer& renderer = frame.renderer;
    const bool leaving = frame.progress < 0.5f;
    renderer.begin(frame.spare);
    (leaving ? frame.outgoing : frame.incoming).draw(renderer, frame.view.to_pixels());

    // Gathers speed on its way out, and slows on its way in.
    const float from_end = 1.0f - std::abs(1.0f - 2.0f * frame.progress);
    const float distance = from_end * from_end;
    const float degrees = (leaving ? distance : -distance) * degrees_each_way;

    const Vec2 screen = frame.view.screen_size();
    const Box upright{{-screen.x / 2, screen.y / 2}, {screen.x / 2, -screen.y / 2}};
    renderer.begin(frame.view.screen_size());
    renderer.draw_quad(frame.spare.texture(), {{}, screen}, upright,
                       make_transform(screen / 2.0f, Vec2(1.0f - distance), degrees), Color(1.0f));
}

} // namespace

Transition rotate_and_zoom(float duration) {
    return {duration, draw_rotate_and_zoom};
}

} // namespace moss
