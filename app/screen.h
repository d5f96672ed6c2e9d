#pragma once

#include "platform/scene/layer.h"
#include "platform/scene/sprite.h"

namespace moss {

/// A place on a 1024 x 768 screen, from the bottom left. Wider screens stretch it sideways.
struct DesignPoint {
    double x;
    double y;
};

constexpr Vec2 design_size{1024.0f, 768.0f};
constexpr DesignPoint screen_centre{512, 384};

/// What the menus and the levels have in common: the design space, the touch point and the pulse.
class Screen : public Layer {
public:
    bool init() override;

protected:
    /// Where a design point lies in this layer.
    Vec2 place(DesignPoint point) const;
    Vec2 design_scale() const { return {scale_x, scale_y}; }
    /// `factor` times the mean of the two scales, for what is scaled alike on both axes.
    float mean_scale(double factor = 1.0) const;

    /// Adds a node at a position in this layer, with the design scale.
    template <typename T>
    T* add_scaled(std::unique_ptr<T> node, Vec2 position) {
        node->set_position(position);
        node->set_scale(design_scale());
        return add_child(std::move(node));
    }

    Sprite* add_picture(const std::string& file, DesignPoint point);

    /// Swells a button and lets it back to the design scale.
    void pulse(Sprite* button) const;
    /// A faster pulse, which leaves the button at the mean scale.
    void pulse_quickly(Sprite* button) const;

    void track(const Touch& touch) { touch_point = to_node_space(touch.location); }
    bool is_touched(const Sprite* sprite) const;

    void on_touch_move(const Touch& touch) override;
    void on_touch_up(const Touch& touch) override;
    void on_touch_cancel(const Touch& touch) override;

    Vec2 touch_point{}; ///< The latest, in this layer's space.
    Vec2 visible_size{};
    float scale_x = 0.0f;
    float scale_y = 0.0f;
};

} // namespace moss
