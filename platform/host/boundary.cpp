/*
 * Puts a guarded C interface around one Application and one Engine. moss_load has the application
 * made, moss_surface_ready makes the engine, and frames, touches and life-cycle events have an
 * effect only from then until moss_shut_down. The listener, the engine pointer and the background
 * flag are plain globals without locks, which is why a host must keep to one thread.
 */
#include "platform/host/boundary.h"

#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/host/application.h"

#include <cmath>

namespace moss {
namespace {

MossListener host_listener{};
bool in_background = false;

// Not a smart pointer: were a host to exit without shutting down, its GL context and the sound
// library could be gone by the time that statics are destroyed.
Engine* launched = nullptr;

void report_effect(const std::string& file) {
    if (host_listener.on_sound_effect != nullptr) {
        host_listener.on_sound_effect(host_listener.context, file.c_str());
    }
}

// Needs no null check, as moss_load installs it only when the host gave an `on_log`.
void report_log_line(LogLevel level, const char* tag, const std::string& text) {
    host_listener.on_log(host_listener.context, level == LogLevel::error, tag, text.c_str());
}

// moss_touch casts one enumeration to the other by value, so the two must keep the same numbers.
static_assert(moss_touch_down == static_cast<int>(TouchPhase::down) &&
              moss_touch_move == static_cast<int>(TouchPhase::move) &&
              moss_touch_up == static_cast<int>(TouchPhase::up) &&
              moss_touch_cancel == static_cast<int>(TouchPhase::cancel));

} // namespace
} // namespace moss

using namespace moss;

void moss_load(MossListener listener) {
    // While an application is registered, a second load changes nothing, not even the listener.
    // The listener and the log sink are set before the hook runs, so that what the hook logs
    // reaches the host.
    if (Application::registered() == nullptr) {
        host_listener = listener;
        set_log_sink(listener.on_log != nullptr ? report_log_line : LogSink{});
        native_start(java_environment());
    }
}

MossContextAttributes moss_context_attributes() {
    const Application* const application = Application::registered();
    return application != nullptr ? application->context_attributes() : MossContextAttributes{};
}

bool moss_surface_ready(MossLaunch launch) {
    if (Application::registered() == nullptr || launched != nullptr || launch.width <= 0 ||
        launch.height <= 0 || launch.resource_dir == nullptr || launch.data_dir == nullptr) {
        return false;
    }
    launched = new Engine({
        .screen = {launch.width, launch.height},
        .resource_dir = launch.resource_dir,
        .data_dir = launch.data_dir,
        .seed = launch.seed,
        .sound_output = launch.use_sound_device ? SoundOutput::speakers : SoundOutput::loopback,
        .on_effect = report_effect,
    });
    // If the application reports failure, the engine stays, and further launches are refused until
    // moss_shut_down has freed it.
    return Application::registered()->on_launch_finished();
}

void moss_surface_resized(int width, int height) {
    // A size of zero must not reach the view, which divides by the screen's size.
    if (launched != nullptr && width > 0 && height > 0) {
        launched->scenes.view().resize({width, height});
    }
}

void moss_update(double seconds) {
    // One NaN or infinite step could spoil every time that is summed from it.
    if (launched != nullptr && std::isfinite(seconds) && seconds >= 0.0) {
        launched->scenes.update(seconds);
        launched->audio.update();
    }
}

void moss_draw() {
    if (launched != nullptr) {
        launched->scenes.draw(launched->renderer);
    }
}

void moss_touch(MossTouchPhase phase, std::int64_t id, float x, float y) {
    if (launched != nullptr && std::isfinite(x) && std::isfinite(y)) {
        launched->scenes.touch(static_cast<TouchPhase>(phase), id, {x, y});
    }
}

void moss_enter_background() {
    // The flag lets a host report the same event twice while the application hears of it once.
    if (launched != nullptr && !in_background) {
        in_background = true;
        Application::registered()->on_enter_background();
        // Comes after the application's own handler, so that what the handler stores is flushed
        // too.
        launched->store.flush();
    }
}

void moss_enter_foreground() {
    if (launched != nullptr && in_background) {
        in_background = false;
        Application::registered()->on_enter_foreground();
    }
}

void moss_shut_down() {
    // The engine goes while the application still exists. Deleting null does nothing, so this may
    // be called before a launch or twice. The application's destructor clears the registration,
    // which lets moss_load start afresh, and the log sink goes last so that lines logged on the
    // way still reach the host.
    delete launched;
    launched = nullptr;
    delete Application::registered();
    in_background = false;
    set_log_sink({});
}

MossMusic moss_inspect(void (*on_node)(void* context, const MossNode* node), void* context) {
    if (launched == nullptr) {
        return {};
    }
    if (const Scene* const scene = launched->scenes.running_scene()) {
        scene->visit([on_node, context](const Node& node) {
            // `content` owns the text that the report points to, so the pointers hold only during
            // the callback.
            if (const std::optional<NodeContent> content = node.content()) {
                const Vec2 position = node.position_in_scene();
                const MossNode report{
                    content->name.c_str(), content->kind,  position.x,     position.y,
                    node.scale().x,        node.scale().y, node.opacity(), node.is_visible()};
                on_node(context, &report);
            }
        });
    }
    return {launched->audio.is_music_playing(), launched->audio.music_volume()};
}
