/*
 * Changes a node's properties over time through actions that are started on it and then advanced
 * frame by frame. A tween reads its starting value when it starts and keeps it in a setter, which
 * is called with the eased progress. Sequence and RepeatForever wrap other actions and pass on the
 * time that a finished one did not use, so joins lose no time. An action has to be started before
 * it is advanced.
 */
#include "platform/scene/actions.h"

#include "platform/core/time.h"
#include "platform/scene/node.h"

#include <algorithm>
#include <cmath>

namespace moss {
namespace {

class Sequence final : public Action {
public:
    Sequence(std::unique_ptr<Action> first, std::unique_ptr<Action> second)
        : first_(std::move(first)), second_(std::move(second)) {}

    void start(Node& node) override {
        in_second_ = false;
        first_->start(node);
    }

    std::optional<double> advance(Node& node, double seconds) override {
        if (in_second_) {
            return second_->advance(node, seconds);
        }
        const std::optional<double> left_over = first_->advance(node, seconds);
        if (!left_over) {
            return std::nullopt;
        }
        // The second action starts only now, so that it reads the node as the first one left it.
        // If the first needs 0.2 of 0.5 seconds, the second advances by 0.3 in the same frame.
        in_second_ = true;
        second_->start(node);
        return second_->advance(node, *left_over);
    }

private:
    std::unique_ptr<Action> first_;
    std::unique_ptr<Action> second_;
    bool in_second_ = false;
};

class RepeatForever final : public Action {
public:
    explicit RepeatForever(std::unique_ptr<Action> action) : action_(std::move(action)) {}

    void start(Node& node) override { action_->start(node); }

    std::optional<double> advance(Node& node, double seconds) override {
        // One frame can hold several rounds. With a round of 0.2 seconds and a frame of 0.5, two
        // rounds end, leaving 0.3 and then 0.1, and the third gets 0.1 seconds in.
        while (const std::optional<double> left_over = action_->advance(node, seconds)) {
            action_->start(node);
            if (*left_over >= seconds) {
                break; // A round that takes no time runs once a frame.
            }
            seconds = *left_over;
        }
        return std::nullopt;
    }

private:
    std::unique_ptr<Action> action_;
};

/// Exact at both ends.
Vec2 between(Vec2 from, Vec2 to, float progress) {
    return {std::lerp(from.x, to.x, progress), std::lerp(from.y, to.y, progress)};
}

float back_in_out(float time) {
    constexpr float pull = 2.5949095f; // Overshoots by a tenth of the way.
    const auto first_half = [](float t) {
        return 2.0f * t * t * ((pull + 1.0f) * 2.0f * t - pull);
    };
    // The halves meet at 0.5, whatever the pull. At 0.25 the first gives 0.125 * (1.797 - 2.595),
    // about -0.1, and its mirror image gives about 1.1 at 0.75.
    return time < 0.5f ? first_half(time) : 1.0f - first_half(1.0f - time);
}

float bounce_in(float time) {
    // Read backwards this is a ball's fall and three bounces, each half as long as the last. Time
    // is counted in lengths of the fall.
    const float t = (1.0f - time) * 2.75f;
    float top = 0.0f;
    float half_width = 1.0f;
    // Each pass moves on to the next bounce, whose middle lies 1.5 half widths further. At time 0,
    // t is 2.75 and the passes end with top 2.625 and half width 0.125, which gives 0. The limit
    // keeps rounding from adding a fourth bounce there.
    while (t > top + half_width && half_width > 0.125f) {
        top += 1.5f * half_width;
        half_width /= 2.0f;
    }
    return half_width * half_width - (t - top) * (t - top);
}

} // namespace

void Tween::start(Node& node) {
    setter_ = plan_(node);
    elapsed_ = 0.0;
}

std::optional<double> Tween::advance(Node& node, double seconds) {
    elapsed_ += seconds;
    if (has_reached(elapsed_, duration_)) {
        // The goal is set with a plain 1, not through the ease, so the tween ends exactly on it.
        setter_(node, 1.0f);
        return std::max(elapsed_ - duration_, 0.0);
    }
    setter_(node, ease_(static_cast<float>(elapsed_ / duration_)));
    return std::nullopt;
}

std::unique_ptr<Tween> move_to(float duration, Vec2 position) {
    return std::make_unique<Tween>(duration, [position](const Node& start) {
        return [position, from = start.position()](Node& node, float progress) {
            node.set_position(between(from, position, progress));
        };
    });
}

std::unique_ptr<Tween> scale_to(float duration, Vec2 scale) {
    return std::make_unique<Tween>(duration, [scale](const Node& start) {
        return [scale, from = start.scale()](Node& node, float progress) {
            node.set_scale(between(from, scale, progress));
        };
    });
}

std::unique_ptr<Tween> scale_to(float duration, float scale) {
    return scale_to(duration, Vec2(scale));
}

std::unique_ptr<Tween> rotate_by(float duration, float degrees) {
    return std::make_unique<Tween>(duration, [degrees](const Node& start) {
        return [degrees, from = start.rotation()](Node& node, float progress) {
            // A restart reads the rotation again, so a repeated turn goes on from where the last
            // one ended.
            node.set_rotation(from + degrees * progress);
        };
    });
}

std::unique_ptr<Tween> fade_out(float duration) {
    return std::make_unique<Tween>(duration, [](const Node& start) {
        return [from = static_cast<float>(start.opacity())](Node& node, float progress) {
            // An ease may give a progress of -0.1, and 255 * 1.1 would not fit in eight bits,
            // hence the clamp.
            node.set_opacity(
                static_cast<std::uint8_t>(from * std::clamp(1.0f - progress, 0.0f, 1.0f)));
        };
    });
}

std::unique_ptr<Tween> ease_back_in_out(std::unique_ptr<Tween> tween) {
    tween->set_ease(back_in_out);
    return tween;
}

std::unique_ptr<Tween> ease_bounce_in(std::unique_ptr<Tween> tween) {
    tween->set_ease(bounce_in);
    return tween;
}

std::unique_ptr<Action> sequence(std::unique_ptr<Action> first, std::unique_ptr<Action> second) {
    return std::make_unique<Sequence>(std::move(first), std::move(second));
}

std::unique_ptr<Action> sequence(std::unique_ptr<Action> first, std::unique_ptr<Action> second,
                                 std::unique_ptr<Action> third) {
    return sequence(std::move(first), sequence(std::move(second), std::move(third)));
}

std::unique_ptr<Action> repeat_forever(std::unique_ptr<Action> action) {
    return std::make_unique<RepeatForever>(std::move(action));
}

} // namespace moss
