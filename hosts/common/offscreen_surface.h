#pragma once

#include "platform/core/handle.h"
#include "platform/host/boundary.h"

#include <EGL/egl.h>

#include <cstdint>
#include <string>
#include <vector>

namespace moss::host {

/// A GL ES 2 context that needs no display, current on this thread for as long as it lives.
class OffscreenSurface : Pinned {
public:
    /// Throws std::runtime_error if there is none to be had.
    OffscreenSurface(int width, int height, const MossContextAttributes& attributes);
    ~OffscreenSurface();

    /// Red, green, blue and alpha, row by row from the bottom.
    std::vector<std::uint8_t> read_pixels() const;

    /// Throws std::runtime_error if the file cannot be written.
    void save_png(const std::string& file) const;

private:
    int width_;
    int height_;
    EGLDisplay display_;
    EGLSurface surface_ = EGL_NO_SURFACE;
    EGLContext context_ = EGL_NO_CONTEXT;
};

} // namespace moss::host
