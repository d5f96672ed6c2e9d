#include "hosts/desktop/frame_loop.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

namespace moss::host {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr Clock::duration frame_time = Clock::duration(1s) / 60;
/// A longer gap means that the process was stopped, which should not cost the player time.
constexpr Clock::duration longest_frame = 1s;
/// In the background the loop wakes only this often, to look for a signal.
constexpr int background_nap_ms = 250;

constexpr std::int64_t mouse_touch_id = -1;

std::atomic<bool> stop_requested = false;

void request_stop(int /*signal*/) {
    stop_requested = true;
}

class FrameLoop {
public:
    explicit FrameLoop(const Window& window) : window_(window) {}

    void run() {
        while (!stop_requested) {
            if (window_.is_showing()) {
                draw_frame();
            } else {
                SDL_WaitEventTimeout(nullptr, background_nap_ms);
            }
            for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
                handle(event);
            }
        }
    }

private:
    void draw_frame() {
        const Clock::time_point now = Clock::now();
        moss_update(
            std::chrono::duration<double>(std::min(now - last_frame_, longest_frame)).count());
        last_frame_ = now;
        moss_draw();
        window_.present();

        // With vsync at 60 Hz the wait has been done already.
        next_frame_ = std::max(next_frame_ + frame_time, Clock::now() - frame_time);
        std::this_thread::sleep_until(next_frame_);
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
        case SDL_QUIT:
            stop_requested = true;
            break;
        case SDL_WINDOWEVENT:
            handle_window(event.window);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                mouse(event.type == SDL_MOUSEBUTTONDOWN ? moss_touch_down : moss_touch_up,
                      event.button.x, event.button.y);
            }
            break;
        case SDL_MOUSEMOTION:
            if ((event.motion.state & SDL_BUTTON_LMASK) != 0) {
                mouse(moss_touch_move, event.motion.x, event.motion.y);
            }
            break;
        case SDL_FINGERDOWN:
            finger(moss_touch_down, event.tfinger);
            break;
        case SDL_FINGERMOTION:
            finger(moss_touch_move, event.tfinger);
            break;
        case SDL_FINGERUP:
            finger(moss_touch_up, event.tfinger);
            break;
        default:
            break;
        }
    }

    void handle_window(const SDL_WindowEvent& event) {
        if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            moss_surface_resized(window_.drawable_size().x, window_.drawable_size().y);
        }
        // The state, not the event: a window can be reported maximised while it stays minimised.
        window_.is_showing() ? moss_enter_foreground() : moss_enter_background();
    }

    void mouse(MossTouchPhase phase, int x, int y) const {
        const SDL_Point units = window_.size();
        touch(phase, mouse_touch_id, x / static_cast<double>(units.x),
              y / static_cast<double>(units.y));
    }

    void finger(MossTouchPhase phase, const SDL_TouchFingerEvent& event) const {
        // A touch pad reports fingers too, but it points and clicks as a mouse.
        if (SDL_GetTouchDeviceType(event.touchId) == SDL_TOUCH_DEVICE_DIRECT) {
            touch(phase, event.fingerId, event.x, event.y);
        }
    }

    /// `x` and `y` are shares of the window.
    void touch(MossTouchPhase phase, std::int64_t id, double x, double y) const {
        const SDL_Point pixels = window_.drawable_size();
        moss_touch(phase, id, static_cast<float>(x * pixels.x), static_cast<float>(y * pixels.y));
    }

    const Window& window_;
    Clock::time_point last_frame_ = Clock::now();
    Clock::time_point next_frame_ = last_frame_;
};

} // namespace

void catch_stop_signals() {
    std::signal(SIGINT, request_stop);
    std::signal(SIGTERM, request_stop);
}

void run_frame_loop(const Window& window) {
    FrameLoop(window).run();
}

} // namespace moss::host
