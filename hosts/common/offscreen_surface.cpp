/*
 * Makes an OpenGL ES 2 context that draws into a pbuffer with no window system, and reads the
 * result back as RGBA bytes or as a PNG file. The constructor leaves the context current on the
 * calling thread. Reading goes through the current context, so it needs that thread and must come
 * before another context takes over.
 */
#include "hosts/common/offscreen_surface.h"

#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <png.h>

#include <array>
#include <stdexcept>

namespace moss::host {
namespace {

constexpr int bytes_per_pixel = 4;

/// Null if there is none.
EGLConfig choose_config(EGLDisplay display, const MossContextAttributes& bits) {
    // clang-format off
    const std::array config_wanted{
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,  EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
        EGL_RED_SIZE,     bits.red_bits,    EGL_GREEN_SIZE,      bits.green_bits,
        EGL_BLUE_SIZE,    bits.blue_bits,   EGL_ALPHA_SIZE,      bits.alpha_bits,
        EGL_DEPTH_SIZE,   bits.depth_bits,  EGL_STENCIL_SIZE,    bits.stencil_bits,
        EGL_NONE};
    // clang-format on
    EGLConfig config = nullptr;
    // This stays 0 if the display cannot be initialised or the choice fails, so the single test at
    // the end covers those cases as well as no match.
    EGLint count = 0;
    eglInitialize(display, nullptr, nullptr);
    eglChooseConfig(display, config_wanted.data(), &config, 1, &count);
    return count > 0 ? config : nullptr;
}

} // namespace

OffscreenSurface::OffscreenSurface(int width, int height, const MossContextAttributes& attributes)
    : width_(width), height_(height),
      display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    const std::array surface_wanted{EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    const std::array context_wanted{EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    if (EGLConfig config = choose_config(display_, attributes)) {
        surface_ = eglCreatePbufferSurface(display_, config, surface_wanted.data());
        context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, context_wanted.data());
    }
    // The handles are tested first, so the switch is tried only with both a surface and a context.
    if (surface_ == EGL_NO_SURFACE || context_ == EGL_NO_CONTEXT ||
        eglMakeCurrent(display_, surface_, surface_, context_) == EGL_FALSE) {
        throw std::runtime_error("cannot make an off-screen OpenGL ES 2 surface");
    }
}

// The display belongs to the process and stays open. Closing it would unload the driver, whose
// statics then look like leaks.
OffscreenSurface::~OffscreenSurface() {
    // EGL puts off destroying a context or surface that is still current, so both are let go
    // first.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
    eglDestroySurface(display_, surface_);
}

std::vector<std::uint8_t> OffscreenSurface::read_pixels() const {
    // A screen of 1024 x 768 takes 3145728 bytes. Even 8192 x 8192, the largest that the command
    // line accepts, takes 268435456, which fits an int.
    const int byte_count = width_ * height_ * bytes_per_pixel;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(byte_count));
    // GL gives the bottom row first. Rows of four-byte pixels already meet the default alignment
    // of 4, so there is no padding between them.
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void OffscreenSurface::save_png(const std::string& file) const {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width_);
    png.height = static_cast<png_uint_32>(height_);
    png.format = PNG_FORMAT_RGBA;
    png.flags = PNG_IMAGE_FLAG_FAST;
    // A negative stride tells libpng that the buffer starts with the bottom row, so the picture is
    // written upright. A width of 1024 gives -4096.
    const int bottom_up_stride = -width_ * bytes_per_pixel;
    // The temporary vector lives until the whole condition has been evaluated, so its data stays
    // valid during the write.
    if (png_image_write_to_file(&png, file.c_str(), 0, read_pixels().data(), bottom_up_stride,
                                nullptr) == 0) {
        throw std::runtime_error("cannot write " + file + ": " + png.message);
    }
}

} // namespace moss::host
