#pragma once

#include "platform/core/geometry.h"
#include "platform/core/handle.h"

#include <functional>
#include <memory>
#include <optional>

namespace moss {

class Node;

/// A change of a node over time. All times are in seconds.
class Action : Pinned {
public:
    virtual ~Action() = default;

    /// Starts, or starts over, from the node as it is now.
    virtual void start(Node& node) = 0;

    /// Once the action is over, gives the part of `seconds` that it did not need.
    virtual std::optional<double> advance(Node& node, double seconds) = 0;
};

/// Takes one property from where it stands to a goal.
class Tween final : public Action {
public:
    /// Sets the property for a progress from 0 to 1, which an ease may overshoot.
    using Setter = std::function<void(Node& node, float progress)>;
    /// Makes the setter for a node that is about to start.
    using Plan = std::function<Setter(const Node& node)>;
    using Ease = float (*)(float time);

    Tween(float duration, Plan plan) : duration_(duration), plan_(std::move(plan)) {}

    void set_ease(Ease ease) { ease_ = ease; }
    void start(Node& node) override;
    std::optional<double> advance(Node& node, double seconds) override;

private:
    double duration_;
    Plan plan_;
    Ease ease_ = [](float time) { return time; };
    Setter setter_;
    double elapsed_ = 0.0;
};

std::unique_ptr<Tween> move_to(float duration, Vec2 position);
std::unique_ptr<Tween> scale_to(float duration, Vec2 scale);
std::unique_ptr<Tween> scale_to(float duration, float scale);
std::unique_ptr<Tween> rotate_by(float duration, float degrees);
std::unique_ptr<Tween> fade_out(float duration);

/// Draws back before it sets off, and overshoots before it settles.
std::unique_ptr<Tween> ease_back_in_out(std::unique_ptr<Tween> tween);
/// Sets off in growing bounces.
std::unique_ptr<Tween> ease_bounce_in(std::unique_ptr<Tween> tween);

std::unique_ptr<Action> sequence(std::unique_ptr<Action> first, std::unique_ptr<Action> second);
std::unique_ptr<Action> sequence(std::unique_ptr<Action> first, std::unique_ptr<Action> second,
                                 std::unique_ptr<Action> third);

std::unique_ptr<Action> repeat_forever(std::unique_ptr<Action> action);

} // namespace moss
