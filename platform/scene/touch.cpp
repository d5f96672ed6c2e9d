/*
 * Decides on the down phase which listeners claim a touch, and sends its later phases to those
 * alone. The claims are kept by touch id as bare pointers, so the listeners must outlive them.
 */
#include "platform/scene/touch.h"

#include "platform/scene/node.h"

namespace moss {

void TouchDispatcher::dispatch(const Node& scene, TouchPhase phase, const Touch& touch) {
    if (phase == TouchPhase::down) {
        dispatch_down(scene, touch);
        return;
    }
    // No entry means that no down was seen, or that the claims were dropped since.
    const auto claim = claims_.find(touch.id);
    if (claim == claims_.end()) {
        return;
    }
    for (const TouchListener* listener : claim->second) {
        const auto& handler = phase == TouchPhase::move ? listener->on_move
                              : phase == TouchPhase::up ? listener->on_up
                                                        : listener->on_cancel;
        if (handler && !listener->paused) {
            handler(touch);
        }
    }
    // Up and cancel both end the touch, even if its listeners were paused.
    if (phase != TouchPhase::move) {
        claims_.erase(claim);
    }
}

void TouchDispatcher::dispatch_down(const Node& scene, const Touch& touch) {
    // Listed beforehand: a menu that this very touch brings up must not hear it.
    std::vector<const TouchListener*> listeners;
    scene.visit([&listeners](const Node& node) {
        if (node.touch_listener() != nullptr) {
            listeners.push_back(node.touch_listener());
        }
    });

    // A repeated id starts afresh, without the claimants of an earlier touch.
    std::vector<const TouchListener*>& claimants = claims_[touch.id];
    claimants.clear();
    // The list is in drawing order, so taking from the back asks the topmost listener first.
    for (; !listeners.empty(); listeners.pop_back()) {
        const TouchListener* const listener = listeners.back();
        if (!listener->paused && listener->on_down(touch)) {
            claimants.push_back(listener);
            if (listener->swallows) {
                break;
            }
        }
    }
}

} // namespace moss
