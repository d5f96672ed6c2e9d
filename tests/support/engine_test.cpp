/*
 * Implements the fixture's helpers: files go into the engine's resource folder, and frames are
 * drawn and read back through OpenGL ES. The wrapped `glDrawArrays` counts calls in a global that
 * `draw` resets and returns, so draws made by other GL functions would not be counted.
 */
#include "tests/support/engine_test.h"

#include "platform/core/log.h"

#include <GLES2/gl2.h>
#include <png.h>

#include <fstream>

namespace {
int draw_calls = 0;
}

// NOLINTBEGIN(bugprone-reserved-identifier): the linker chooses these names.
extern "C" void __real_glDrawArrays(GLenum mode, GLint first, GLsizei count);
// With the linker's wrap option, calls to `glDrawArrays` land here and the `__real_` name leads to
// the library's own function.
extern "C" void __wrap_glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    ++draw_calls;
    __real_glDrawArrays(mode, first, count);
}
// NOLINTEND(bugprone-reserved-identifier)

namespace moss::testing {

LogCapture::LogCapture() {
    set_log_sink([this](LogLevel /*level*/, const char* /*tag*/, const std::string& text) {
        lines.push_back(text);
    });
}

LogCapture::~LogCapture() {
    // The sink holds `this`, so it must go before the lines do.
    set_log_sink({});
}

void EngineTest::write_picture(const std::string& name, PixelSize size, Pixel pixel) const {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(size.x);
    png.height = static_cast<png_uint_32>(size.y);
    png.format = PNG_FORMAT_RGBA;
    // The zeros mean no conversion to 8 bits and tightly packed rows. A failed assertion leaves
    // only this function, not the test.
    ASSERT_NE(png_image_write_to_file(&png, (folder.path() / name).c_str(), 0,
                                      Image::filled(size, pixel).pixels.data(), 0, nullptr),
              0);
}

void EngineTest::write_file(const std::string& name, const std::string& text) const {
    std::ofstream(folder.path() / name) << text;
}

void EngineTest::copy_resource(const std::string& name) const {
    // Keeps the file's name; throws if it is missing or was already copied.
    std::filesystem::copy(std::filesystem::path(MOSS_RESOURCES) / name, folder.path());
}

Scene& EngineTest::run_scene() {
    auto scene = std::make_unique<Scene>();
    // Taken before the move, which hands over the pointer but leaves the scene where it is.
    Scene& running = *scene;
    platform.scenes.run_scene(std::move(scene));
    return running;
}

int EngineTest::draw() {
    draw_calls = 0;
    platform.scenes.draw(platform.renderer);
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
    return draw_calls;
}

glm::ivec3 EngineTest::pixel_at(int x, int y) const {
    Pixel pixel{};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    return {pixel.r, pixel.g, pixel.b};
}

} // namespace moss::testing
