#pragma once

// The least that any program could do for the same result. None of it uses the game's own code.

#include "platform/core/handle.h"

#include <EGL/egl.h>

#include <string>

namespace moss::bench {

/// Decodes one of the game's pictures with libpng, and throws the pixels away.
void decode_picture(const std::string& name);

/// A clear and one blended full-screen picture. It draws on the current surface, but in a context
/// of its own, so as to leave the game's GL state alone.
class FloorFrame : Pinned {
public:
    FloorFrame();
    ~FloorFrame() { eglDestroyContext(display_, context_); }

    double milliseconds() const;

private:
    void make_current(EGLContext context) const;

    EGLDisplay display_ = eglGetCurrentDisplay();
    EGLSurface surface_ = eglGetCurrentSurface(EGL_DRAW);
    EGLContext game_context_ = eglGetCurrentContext();
    EGLContext context_;
};

} // namespace moss::bench
