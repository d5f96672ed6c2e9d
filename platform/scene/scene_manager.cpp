#include "platform/scene/scene_manager.h"

#include "platform/core/time.h"

#include <algorithm>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace moss {
namespace {

/// All that a frame counts for when its time went on loading a scene, or in the background.
constexpr double one_frame = 1.0 / 60.0;

/// The most that a frame moves a transition on, so that a long one cannot swallow it.
constexpr double longest_transition_step = 0.1;

/// A software renderer keeps textures on the heap, and the holes that a scene's pictures leave
/// there seldom fit the next ones. Without this the process grows with every level.
void release_free_memory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

void SceneManager::replace_scene(std::unique_ptr<Scene> scene, Transition transition) {
    if (scene) {
        requested_ = {std::move(scene), transition};
    }
}

void SceneManager::stop_animation() {
    animating_ = false;
    touches_.drop_touches();
}

void SceneManager::start_animation() {
    animating_ = true;
    after_break_ = true;
}

void SceneManager::update(double seconds) {
    if (!animating_) {
        return;
    }
    if (requested_) {
        touches_.drop_touches();
        leaving_ = std::exchange(requested_, std::nullopt);
        std::swap(running_, leaving_->scene);
        transition_time_ = 0.0;
        after_break_ = true;
    }
    if (std::exchange(after_break_, false)) {
        seconds = std::min(seconds, one_frame);
    }

    if (leaving_) {
        if (leaving_->scene) {
            leaving_->scene->update(seconds);
        }
        transition_time_ += std::min(seconds, longest_transition_step);
        if (!leaving_->scene || has_reached(transition_time_, leaving_->transition.duration)) {
            release_free_memory(); // First, so that this scene's room is at hand for the next.
            leaving_.reset();
        }
    }
    if (running_) {
        running_->update(seconds);
    }
}

void SceneManager::draw(Renderer& renderer) {
    if (leaving_) {
        const auto progress = static_cast<float>(transition_time_ / leaving_->transition.duration);
        leaving_->transition.draw({renderer, view_, *leaving_->scene, *running_, progress});
    } else {
        renderer.begin(view_.screen_size());
        if (running_) {
            running_->draw(renderer, view_.to_pixels());
        }
    }
    renderer.flush();
}

void SceneManager::touch(TouchPhase phase, std::int64_t id, Vec2 screen_point) {
    if (running_ && animating_ && !leaving_) {
        touches_.dispatch(*running_, phase, {id, view_.to_design(screen_point)});
    }
}

} // namespace moss
