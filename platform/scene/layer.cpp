/*
 * Routes a layer's touches to its virtual handlers, and puts a finished layer into a scene.
 */
#include "platform/scene/layer.h"

namespace moss {

void Layer::listen_to_touches() {
    // Has to come before pause_touches and resume_touches, which reach through the listener set
    // here.
    set_touch_listener({
        .on_down = [this](const Touch& touch) { return on_touch_down(touch); },
        .on_move = [this](const Touch& touch) { on_touch_move(touch); },
        .on_up = [this](const Touch& touch) { on_touch_up(touch); },
        .on_cancel = [this](const Touch& touch) { on_touch_cancel(touch); },
    });
}

std::unique_ptr<Scene> make_scene(std::unique_ptr<Layer> layer) {
    if (!layer) {
        return nullptr;
    }
    auto scene = std::make_unique<Scene>();
    scene->add_child(std::move(layer));
    return scene;
}

} // namespace moss
