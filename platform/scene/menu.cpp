/*
 * Turns a touch that goes down and up on the item into one activation.
 */
#include "platform/scene/menu.h"

namespace moss {

Menu::Menu(std::unique_ptr<ImageMenuItem> item) : item_(add_child(std::move(item))) {
    set_touch_listener({
        .on_down = [this](const Touch& touch) { return is_on_item(touch); },
        .on_up =
            [this](const Touch& touch) {
                // Tested again, because the touch may have slid off the item since it went down.
                if (is_on_item(touch)) {
                    item_->activate();
                }
            },
        .swallows = true,
    });
}

bool Menu::is_on_item(const Touch& touch) const {
    return item_->bounding_box().contains(to_node_space(touch.location));
}

} // namespace moss
