/*
 * Gathers textured, tinted triangles into a batch and sends them to OpenGL ES. draw_quad turns a
 * box into four corners for draw_polygon, which appends triangles; flush uploads and draws them. A
 * change of texture, clip or target flushes first, so that shapes already given are drawn under
 * the old state. The constructor binds the program and the vertex buffer once, and the other
 * methods rely on both staying bound.
 */
#include "platform/graphics/renderer.h"

#include "platform/core/log.h"

#include <GLES2/gl2.h>
#include <glm/vector_relational.hpp>

#include <cstddef>

namespace moss {
namespace {

// Maps pixels to the range from -1 to 1 that GL clips to: on a target 800 wide, x = 400 becomes
// 0.5 * 2 - 1 = 0, the middle.
constexpr const char* vertex_shader = R"(
    uniform vec2 target_size;
    attribute vec2 position;
    attribute vec2 uv;
    attribute vec4 tint;
    varying vec2 fragment_uv;
    varying vec4 fragment_tint;
    void main() {
        gl_Position = vec4(position / target_size * 2.0 - 1.0, 0.0, 1.0);
        fragment_uv = uv;
        fragment_tint = tint;
    })";

// ES 2 has no default float precision in fragment shaders and need not offer high precision there,
// hence the choice.
constexpr const char* fragment_shader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 fragment_uv;
    varying vec4 fragment_tint;
    void main() {
        gl_FragColor = texture2D(picture, fragment_uv) * fragment_tint;
    })";

void attach_shader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while the program holds it.
    glDeleteShader(shader);
}

GLuint build_program() {
    const GLuint program = glCreateProgram();
    attach_shader(program, GL_VERTEX_SHADER, vertex_shader);
    attach_shader(program, GL_FRAGMENT_SHADER, fragment_shader);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A shader that did not compile also ends up here, because the program then fails to link.
    if (linked == GL_FALSE) {
        std::array<char, 512> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        log_error(format_text("cannot build the shaders: %s", reason.data()));
    }
    return program;
}

void declare_attribute(GLuint program, const char* name, GLint floats, std::size_t offset) {
    // The last argument of glVertexAttribPointer is a byte offset into the buffer bound at that
    // moment, so the vertex buffer must be bound before this is called.
    const auto location = static_cast<GLuint>(glGetAttribLocation(program, name));
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset)); // NOLINT(*-int-to-ptr): GL's way
}

/// The nudge that keeps a quad sharp if it shows one texel on each pixel; otherwise none.
Vec2 snap_to_pixels(const Box& pixels, Vec2 texel_count) {
    // A 32-pixel quad from 10.3 to 42.3 that shows 32 texels is moved by -0.3, so that texels and
    // pixels line up and filtering does not blur them.
    const bool one_to_one =
        glm::all(glm::lessThan(glm::abs(pixels.size() - texel_count), Vec2(0.01f)));
    return one_to_one ? glm::round(pixels.min) - pixels.min : Vec2{};
}

} // namespace

// The initialisers already create a texture and a program, so a GL context must be current by now.
Renderer::Renderer() : white_(Image::filled({1, 1}, Pixel{255})), program_(build_program()) {
    glUseProgram(program_);
    glGenBuffers(1, &vertex_buffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
    declare_attribute(program_, "position", 2, offsetof(Vertex, position));
    declare_attribute(program_, "uv", 2, offsetof(Vertex, uv));
    declare_attribute(program_, "tint", 4, offsetof(Vertex, tint));
    // The source factor is one because colours arrive multiplied by their alpha; multiplying again
    // would darken soft edges.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glDisable(GL_DITHER);
}

Renderer::~Renderer() {
    glDeleteBuffers(1, &vertex_buffer_);
    glDeleteProgram(program_);
}

void Renderer::begin(PixelSize screen) {
    begin(0, screen);
}

const Texture& Renderer::begin_off_screen(PixelSize size) {
    // The batch may still point to the texture that a change of size destroys below, so it is
    // drawn first.
    flush();
    if (!off_screen_ || PixelSize(off_screen_->texture().size()) != size) {
        off_screen_.emplace(size);
    }
    begin(off_screen_->framebuffer(), size);
    return off_screen_->texture();
}

void Renderer::begin(unsigned framebuffer, PixelSize size) {
    // Must come before the new framebuffer is bound, or the pending shapes would land in the wrong
    // picture.
    flush();
    clip_ = {{}, size};
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
    glUniform2f(glGetUniformLocation(program_, "target_size"), clip_.max.x, clip_.max.y);
    // The scissor limits glClear too, so a clip left over from the last picture would keep part of
    // this one from being cleared.
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::clip(const Box& pixels) {
    flush();
    clip_ = pixels;
    // Rounds outwards to whole pixels: 10.4 to 20.2 becomes corner 10 and size 11. The size stops
    // at zero because glScissor rejects negative ones.
    const PixelSize corner = glm::floor(pixels.min);
    const PixelSize size = glm::max(PixelSize(glm::ceil(pixels.max)) - corner, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

void Renderer::draw_quad(const Texture& texture, const Box& texels, const Box& box,
                         const Transform& to_pixels, Color tint) {
    const Box pixels = apply(to_pixels, box);
    // Leaving here also spares the batch a change of texture for a quad that would not show.
    if (!texels.has_area() || !pixels.overlaps(clip_)) {
        return;
    }
    const Vec2 nudge = snap_to_pixels(pixels, texels.size());
    // Texels count down from the top and positions up from the bottom, so the bottom corners take
    // the larger texel y.
    const Box upside_down{{texels.min.x, texels.max.y}, {texels.max.x, texels.min.y}};
    const std::array positions = box.corners();
    const std::array uvs = upside_down.corners();

    std::array<Vertex, 4> corners{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        corners[i] = {apply(to_pixels, positions[i]) + nudge, uvs[i] / texture.size(), tint};
    }
    draw_polygon(texture, corners);
}

void Renderer::draw_polygon(const Texture& texture, std::span<const Vertex> corners) {
    // Textures are compared by address, and flush reads the pointer, so the old one must stay in
    // place until the flush is done. A texture has to outlive the batch that uses it.
    if (&texture != batch_texture_) {
        flush();
        batch_texture_ = &texture;
    }
    for (const Vertex& corner : corners) {
        // One translucent corner makes the whole batch blend. Opaque pixels in it come out the
        // same, since an alpha of 1 gives what lies beneath a weight of 0.
        batch_blends_ = batch_blends_ || !texture.opaque() || corner.tint.a < 1.0f;
    }
    // Fans out from the first corner: four corners give 0-1-2 and 0-2-3, and fewer than three give
    // nothing.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        batch_.insert(batch_.end(), {corners[0], corners[i - 1], corners[i]});
    }
}

void Renderer::flush() {
    if (batch_.empty()) {
        return;
    }
    (batch_blends_ ? glEnable : glDisable)(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, batch_texture_->id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch_.size() * sizeof(Vertex)),
                 batch_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch_.size()));
    // The vector keeps its capacity, so later batches seldom need to allocate.
    batch_.clear();
    batch_blends_ = false;
}

} // namespace moss
