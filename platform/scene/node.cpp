/*
 * Keeps a tree of nodes and carries time, drawing and touch points through it. An update runs a
 * node's actions first, then its children, then its own step, which therefore sees this frame's
 * changes. Children stay sorted by z-order, which the search in adopt relies on and drawing
 * follows, later ones on top.
 */
#include "platform/scene/node.h"

#include <glm/matrix.hpp>

#include <algorithm>

namespace moss {

void Node::adopt(std::unique_ptr<Node> child, int z_order) {
    child->parent_ = this;
    child->z_order_ = z_order;
    // With orders 0, 0 and 2 in place, a new 0 goes in at index 2, above its equals.
    const auto place =
        std::partition_point(children_.begin(), children_.end(),
                             [z_order](const auto& other) { return other->z_order_ <= z_order; });
    children_.insert(place, std::move(child));
}

void Node::reorder_child(const Node* child, int z_order) {
    const auto place = std::find_if(children_.begin(), children_.end(),
                                    [child](const auto& other) { return other.get() == child; });
    if (place != children_.end()) {
        std::unique_ptr<Node> moved = std::move(*place);
        children_.erase(place);
        adopt(std::move(moved), z_order);
    }
}

Transform Node::to_scene() const {
    return parent_ == nullptr ? to_parent() : parent_->to_scene() * to_parent();
}

Vec2 Node::to_node_space(Vec2 scene_point) const {
    return apply(glm::inverse(to_scene()), scene_point);
}

void Node::run(std::unique_ptr<Action> action) {
    action->start(*this);
    actions_.push_back(std::move(action));
}

void Node::set_touch_listener(TouchListener listener) {
    touch_listener_ = std::make_unique<TouchListener>(std::move(listener));
}

void Node::update(double seconds) {
    for (std::unique_ptr<Action>& action : actions_) {
        if (action->advance(*this, seconds)) {
            // Only emptied here and erased after the loop, since erasing now would upset the
            // iteration.
            action.reset();
        }
    }
    std::erase(actions_, nullptr);

    for (const std::unique_ptr<Node>& child : children_) {
        child->update(seconds);
    }
    update_self(seconds);
}

void Node::draw(Renderer& renderer, const Transform& parent_to_pixels) const {
    // A scale of 0 must not reach draw_self, which may invert to_parent(), as ParticleEffect does.
    // At opacity 0 the children still draw, since opacity does not pass to them.
    if (!visible_ || scale_.x == 0.0f || scale_.y == 0.0f || (opacity_ == 0 && children_.empty())) {
        return;
    }
    const Transform to_pixels = parent_to_pixels * to_parent();
    draw_self(renderer, to_pixels);
    for (const std::unique_ptr<Node>& child : children_) {
        child->draw(renderer, to_pixels);
    }
}

void Node::visit(const std::function<void(const Node&)>& visitor) const {
    visitor(*this);
    for (const std::unique_ptr<Node>& child : children_) {
        child->visit(visitor);
    }
}

} // namespace moss
