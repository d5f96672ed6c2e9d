#pragma once

#include "platform/core/geometry.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace moss {

class Node;

enum class TouchPhase { down, move, up, cancel };

struct Touch {
    std::int64_t id = 0; ///< Tells apart the fingers that are down together.
    Vec2 location{};     ///< In the scene's space.
};

struct TouchListener {
    /// Returns whether it claims the touch. Only then do the other handlers hear of it.
    std::function<bool(const Touch&)> on_down{};
    std::function<void(const Touch&)> on_move{};
    std::function<void(const Touch&)> on_up{};
    std::function<void(const Touch&)> on_cancel{};

    /// Keeps a touch that it claims from the listeners below.
    bool swallows = false;
    /// A paused listener hears nothing, not even the end of a touch that it claimed.
    bool paused = false;
};

/// Takes touches to the listeners of one scene, from the top of the drawing order down.
class TouchDispatcher {
public:
    void dispatch(const Node& scene, TouchPhase phase, const Touch& touch);

    /// Forgets the touches that are down. It must be called before their scene goes.
    void drop_touches() { claims_.clear(); }

private:
    void dispatch_down(const Node& scene, const Touch& touch);

    std::map<std::int64_t, std::vector<const TouchListener*>> claims_;
};

} // namespace moss
