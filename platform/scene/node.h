#pragma once

#include "platform/core/geometry.h"
#include "platform/scene/actions.h"
#include "platform/scene/touch.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace moss {

class Renderer;

/// What a node shows, for hosts and tests that look into a scene.
struct NodeContent {
    const char* kind;
    std::string name;
};

/// A place in the scene graph. A node owns its children, its actions and its touch listener.
/// Children are never removed, so a plain pointer to one is good for as long as its parent lives.
class Node : Pinned {
public:
    static constexpr std::uint8_t opaque = 255;

    virtual ~Node() = default;

    /// Adds a child at z-order 0, above the earlier children of that order.
    template <typename T>
    T* add_child(std::unique_ptr<T> child) {
        T* const added = child.get();
        adopt(std::move(child), 0);
        return added;
    }

    /// Puts a child above all those of that z-order or less, now and as they are added.
    void reorder_child(const Node* child, int z_order);

    Vec2 position() const { return position_; }
    void set_position(Vec2 position) { position_ = position; }
    Vec2 scale() const { return scale_; }
    void set_scale(Vec2 scale) { scale_ = scale; }
    void set_scale(float scale) { scale_ = Vec2(scale); }
    /// In degrees, clockwise.
    float rotation() const { return rotation_; }
    void set_rotation(float degrees) { rotation_ = degrees; }
    /// The node's own; it does not pass to the children.
    std::uint8_t opacity() const { return opacity_; }
    void set_opacity(std::uint8_t opacity) { opacity_ = opacity; }
    bool is_visible() const { return visible_; }
    void set_visible(bool visible) { visible_ = visible; }

    Vec2 position_in_scene() const { return apply(to_scene(), Vec2{}); }
    Vec2 to_node_space(Vec2 scene_point) const;

    /// Actions run side by side; where two change one property, the later one has the last word.
    void run(std::unique_ptr<Action> action);

    void set_touch_listener(TouchListener listener);
    /// Null if the node has none.
    TouchListener* touch_listener() const { return touch_listener_.get(); }

    /// Moves the node and all below it on in time.
    void update(double seconds);
    void draw(Renderer& renderer, const Transform& parent_to_pixels) const;

    /// Visits the node and all below it, in drawing order.
    void visit(const std::function<void(const Node&)>& visitor) const;
    virtual std::optional<NodeContent> content() const { return std::nullopt; }

protected:
    Transform to_parent() const { return make_transform(position_, scale_, rotation_); }
    float alpha() const { return static_cast<float>(opacity_) / opaque; }

private:
    /// Runs after the node's actions and its children have been moved on.
    virtual void update_self(double /*seconds*/) {}
    virtual void draw_self(Renderer& /*renderer*/, const Transform& /*to_pixels*/) const {}

    void adopt(std::unique_ptr<Node> child, int z_order);
    Transform to_scene() const;

    Vec2 position_{0.0f};
    Vec2 scale_{1.0f};
    float rotation_ = 0.0f;
    std::uint8_t opacity_ = opaque;
    bool visible_ = true;
    int z_order_ = 0;

    const Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_; ///< In drawing order.
    std::vector<std::unique_ptr<Action>> actions_;
    std::unique_ptr<TouchListener> touch_listener_;
};

} // namespace moss
