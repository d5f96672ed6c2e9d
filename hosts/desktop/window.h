#pragma once

#include "platform/core/handle.h"
#include "platform/host/boundary.h"

#include <SDL.h>

namespace moss::host {

/// A window with a GL ES 2 context, current for as long as it lives.
class Window : Pinned {
public:
    /// Throws std::runtime_error if there is no display, or no such context.
    Window(int width, int height, bool fullscreen, const MossContextAttributes& attributes);

    /// In pixels.
    SDL_Point drawable_size() const;
    /// In the units of mouse events, which on a dense screen are larger than pixels.
    SDL_Point size() const;

    /// Neither minimised nor hidden.
    bool is_showing() const;

    void present() const { SDL_GL_SwapWindow(window_.get()); }

private:
    struct Video : Pinned {
        Video();
        ~Video() { SDL_Quit(); }
    };

    Video video_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Handle<void, SDL_GL_DeleteContext> context_;
};

} // namespace moss::host
