#pragma once

#include "platform/graphics/renderer.h"
#include "platform/graphics/view.h"

namespace moss {

class Scene;

/// What a transition has to work with in one frame.
struct TransitionFrame {
    Renderer& renderer;
    const View& view;
    const Scene& outgoing;
    const Scene& incoming;
    float progress; ///< From 0 to 1.
};

/// The way in which one scene gives way to the next.
struct Transition {
    float duration = 0.0f; ///< Seconds; 0 is a plain cut.
    void (*draw)(const TransitionFrame& frame) = nullptr;
};

/// The new scene is a page that curls over from the left and settles on the old one.
Transition page_turn_backwards(float duration);

/// The old scene spins away into the distance, and the new one spins in from there.
Transition rotate_and_zoom(float duration);

} // namespace moss
