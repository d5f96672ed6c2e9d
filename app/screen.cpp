/*
 * Fits the design space to the visible size with one scale per axis, which init() sets and all
 * placing, scaling and pulsing relies on. Touches are kept as the latest point in layer space, for
 * is_touched() to test.
 */
#include "app/screen.h"

#include "platform/core/log.h"
#include "platform/engine.h"

namespace moss {
namespace {

constexpr double pulse_peak = 1.2;

} // namespace

bool Screen::init() {
    if (!Layer::init()) {
        return false;
    }
    visible_size = engine().scenes.visible_size();
    // A visible size of 1366 x 768 gives scales of about 1.334 and 1, so the design point (512,
    // 384) lands at about (683, 384).
    scale_x = visible_size.x / design_size.x;
    scale_y = visible_size.y / design_size.y;
    return true;
}

Vec2 Screen::place(DesignPoint point) const {
    return glm::dvec2(design_scale()) * glm::dvec2(point.x, point.y);
}

float Screen::mean_scale(double factor) const {
    return static_cast<float>(double{scale_x + scale_y} * factor / 2.0);
}

Sprite* Screen::add_picture(const std::string& file, DesignPoint point) {
    return add_scaled(std::make_unique<Sprite>(file), place(point));
}

void Screen::pulse(Sprite* button) const {
    const Vec2 peak = glm::dvec2(design_scale()) * pulse_peak;
    button->run(sequence(scale_to(0.3f, peak), scale_to(0.3f, design_scale())));
}

void Screen::pulse_quickly(Sprite* button) const {
    // One number serves both axes: scales of 1.334 and 1 give a peak of about 1.4 and a rest of
    // about 1.167.
    button->run(sequence(scale_to(0.1f, mean_scale(pulse_peak)), scale_to(0.1f, mean_scale())));
}

bool Screen::is_touched(const Sprite* sprite) const {
    return sprite->bounding_box().contains(touch_point);
}

void Screen::on_touch_move(const Touch& touch) {
    track(touch);
}

void Screen::on_touch_up(const Touch& touch) {
    track(touch);
    log_debug(format_text("x==>%f,y==>%f", touch.location.x, touch.location.y));
}

void Screen::on_touch_cancel(const Touch& /*touch*/) {
    log_debug("touch cancelled");
}

} // namespace moss
