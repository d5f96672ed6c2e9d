/*
 * Opens an SDL window with an OpenGL ES 2 context and answers for its size and whether it can be
 * seen. The members are built in the order video, window, context and destroyed in reverse, so SDL
 * starts before anything needs it and quits last. A step that fails throws with SDL's own error
 * text, and the members already built are then released.
 */
#include "hosts/desktop/window.h"

#include <stdexcept>
#include <string>

namespace moss::host {
namespace {

// Call this straight after the SDL call that failed, since a later call may replace the error
// text.
[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

} // namespace

// The hints come before SDL_Init because the video driver is chosen there.
Window::Video::Video() {
    // Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
    SDL_SetHint(SDL_HINT_VIDEODRIVER,
                SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland" : "x11,kmsdrm");
    // One press is one touch, not a touch and a click.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The click that brings the window to the front also reaches the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // SDL would otherwise turn SIGINT and SIGTERM into quit events of its own; catch_stop_signals
    // sees to both.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fail("cannot open a display");
    }
}

// SDL reads these attributes when it creates the window and the context, so setting them any later
// would have no effect on either. The bit counts are minimums, and the driver may give more.
Window::Window(int width, int height, bool fullscreen, const MossContextAttributes& attributes) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.red_bits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.green_bits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blue_bits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alpha_bits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depth_bits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencil_bits);

    // High DPI is what lets drawable_size() exceed size().
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) {
        // This kind of full screen keeps the desktop's own mode, so `width` and `height` do not
        // decide the size.
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    window_.reset(SDL_CreateWindow("Moss Lantern", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   width, height, flags));
    if (!window_) {
        fail("cannot open a window");
    }
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_) {
        fail("cannot make an OpenGL ES 2 context");
    }
    SDL_GL_SetSwapInterval(1); // If this is refused, the frame loop keeps time by itself.
}

SDL_Point Window::drawable_size() const {
    SDL_Point pixels{};
    SDL_GL_GetDrawableSize(window_.get(), &pixels.x, &pixels.y);
    return pixels;
}

// A window that is merely covered by another still counts as showing.
bool Window::is_showing() const {
    return (SDL_GetWindowFlags(window_.get()) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) == 0;
}

SDL_Point Window::size() const {
    SDL_Point units{};
    SDL_GetWindowSize(window_.get(), &units.x, &units.y);
    return units;
}

} // namespace moss::host
