/*
 * Does the game's kind of work with bare libpng and GLES calls, to give the times that the game is
 * held against. The FloorFrame constructor makes a second context on the game's surface, sets up
 * all its GL state there and switches back. Each milliseconds() call then switches over, draws,
 * waits and switches back. The game's context must therefore be current when a FloorFrame is made.
 */
#include "bench/floors.h"

#include "bench/figures.h"

#include <GLES2/gl2.h>
#include <png.h>

#include <array>
#include <stdexcept>

namespace moss::bench {
namespace {

std::vector<png_byte> decode(const std::string& name, png_image& png) {
    png.version = PNG_IMAGE_VERSION;
    // A failure here is not tested at once, because finishing the read then fails too and throws
    // below.
    png_image_begin_read_from_file(&png, (MOSS_RESOURCES "/" + name).c_str());
    png.format = PNG_FORMAT_RGBA;
    std::vector<png_byte> pixels(std::size_t{4} * png.width * png.height);
    if (png_image_finish_read(&png, nullptr, pixels.data(), 0, nullptr) == 0) {
        throw std::runtime_error("cannot decode " + name);
    }
    return pixels;
}

void use_plain_program() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] : {
             // Corners run from 0 to 1 and double as texture coordinates; for the position, (1, 0)
             // becomes (1, -1) in clip space.
             std::pair<GLenum, const char*>{
                 GL_VERTEX_SHADER, "attribute vec2 corner; varying vec2 uv; void main() {"
                                   " uv = corner; gl_Position = vec4(corner * 2. - 1., 0, 1); }"},
             {GL_FRAGMENT_SHADER,
              "precision highp float; uniform sampler2D picture; varying vec2 uv;"
              " void main() { gl_FragColor = texture2D(picture, uv); }"},
         }) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);
}

} // namespace

void decode_picture(const std::string& name) {
    png_image png{};
    decode(name, png);
}

FloorFrame::FloorFrame() {
    std::array config_wanted{EGL_CONFIG_ID, 0, EGL_NONE};
    // The new context must be compatible with the game's surface, so it takes the config of the
    // game's own context. The query writes that ID over the 0 in the list.
    eglQueryContext(display_, game_context_, EGL_CONFIG_ID, &config_wanted[1]);
    EGLConfig config = nullptr;
    EGLint count = 0;
    eglChooseConfig(display_, config_wanted.data(), &config, 1, &count);
    const std::array context_wanted{EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, context_wanted.data());
    make_current(context_);

    use_plain_program();
    // These are static because GL keeps only the pointer and reads the corners at each draw, after
    // the constructor has returned.
    static constexpr std::array corners{0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 1.0f, 1.0f, 1.0f};
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, corners.data());
    glEnableVertexAttribArray(0);

    png_image png{};
    const std::vector pixels = decode("BG1.png", png);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<GLsizei>(png.width),
                 static_cast<GLsizei>(png.height), 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // The default filter expects mipmaps, and without them the texture would be incomplete and
    // sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    make_current(game_context_);
}

double FloorFrame::milliseconds() const {
    make_current(context_);
    const double taken = milliseconds_for([] {
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        // Waiting here makes the time cover the drawing itself and not just the queueing of
        // commands.
        glFinish();
    });
    // Errors belong to the current context, so this is asked before switching back, but outside
    // the timed part.
    if (glGetError() != GL_NO_ERROR) {
        throw std::runtime_error("the floor frame was not drawn");
    }
    make_current(game_context_);
    return taken;
}

void FloorFrame::make_current(EGLContext context) const {
    if (eglMakeCurrent(display_, surface_, surface_, context) == EGL_FALSE) {
        throw std::runtime_error("cannot switch GL contexts");
    }
}

} // namespace moss::bench
