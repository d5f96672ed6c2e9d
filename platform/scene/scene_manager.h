#pragma once

#include "platform/scene/layer.h"
#include "platform/scene/transition.h"

#include <memory>
#include <optional>

namespace moss {

/// Runs, draws and replaces the scene, and takes touches to it.
class SceneManager {
public:
    explicit SceneManager(PixelSize screen) : view_(screen) {}

    View& view() { return view_; }
    Vec2 visible_size() const { return view_.visible_size(); }

    /// Sets the first scene, at once.
    void run_scene(std::unique_ptr<Scene> scene) { running_ = std::move(scene); }

    /// Takes effect on the next frame; of two requests the later wins, and a null scene is no
    /// request. During a transition both scenes run and neither is touched.
    void replace_scene(std::unique_ptr<Scene> scene, Transition transition = {});

    /// During a transition, the incoming scene. Null before the first.
    const Scene* running_scene() const { return running_.get(); }

    /// While the animation is stopped no time passes and no touch is delivered.
    void stop_animation();
    void start_animation();

    void update(double seconds);
    void draw(Renderer& renderer);
    void touch(TouchPhase phase, std::int64_t id, Vec2 screen_point);

private:
    struct Change {
        std::unique_ptr<Scene> scene;
        Transition transition;
    };

    View view_;
    std::unique_ptr<Scene> running_;
    std::optional<Change> requested_; ///< With the scene to come.
    std::optional<Change> leaving_;   ///< With the scene that goes.
    double transition_time_ = 0.0;

    TouchDispatcher touches_;
    bool animating_ = true;
    bool after_break_ = false; ///< The next frame's time was not spent playing.
};

} // namespace moss
