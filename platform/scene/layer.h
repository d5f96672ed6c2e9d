#pragma once

#include "platform/scene/node.h"
#include "platform/scene/scheduler.h"

#include <memory>
#include <new>

namespace moss {

/// The root of what is on screen.
class Scene final : public Node {};

/// A node with logic of its own: it hears touches and has callbacks scheduled.
class Layer : public Node {
public:
    /// Builds the layer, once, after construction. Returns whether that worked.
    virtual bool init() { return true; }

protected:
    /// Returns whether the layer claims the touch.
    virtual bool on_touch_down(const Touch& /*touch*/) { return true; }
    virtual void on_touch_move(const Touch& /*touch*/) {}
    virtual void on_touch_up(const Touch& /*touch*/) {}
    virtual void on_touch_cancel(const Touch& /*touch*/) {}

    /// Attaches a listener that calls the four handlers above and swallows nothing.
    void listen_to_touches();
    /// Silences the layer's own listener, but not those of its children.
    void pause_touches() { touch_listener()->paused = true; }
    void resume_touches() { touch_listener()->paused = false; }

    /// The first call comes one interval from now. The interval must be above 0.
    template <typename Derived>
    void schedule(void (Derived::*callback)(float), float interval) {
        scheduler_.schedule_repeating(static_cast<Scheduler::Callback>(callback), interval);
    }

    template <typename Derived>
    void schedule_once(void (Derived::*callback)(float), float delay) {
        scheduler_.schedule_once(static_cast<Scheduler::Callback>(callback), delay);
    }

    template <typename Derived>
    void unschedule(void (Derived::*callback)(float)) {
        scheduler_.unschedule(static_cast<Scheduler::Callback>(callback));
    }

private:
    void update_self(double seconds) final { scheduler_.advance(*this, seconds); }

    Scheduler scheduler_;
};

/// A new layer, initialised; null if there is no memory for it or its `init` fails.
template <typename T>
std::unique_ptr<T> make_layer() {
    std::unique_ptr<T> layer(new (std::nothrow) T());
    if (layer && !layer->init()) {
        layer.reset();
    }
    return layer;
}

/// A new scene with the layer as its only child; null if the layer is.
std::unique_ptr<Scene> make_scene(std::unique_ptr<Layer> layer);

} // namespace moss
