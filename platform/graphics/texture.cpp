/*
 * Ties the lifetime of OpenGL textures and framebuffers to C++ objects. Constructors create them
 * and destructors delete them, so the context must be current for both. A render target is a
 * texture made without pixels and attached to a framebuffer of its own.
 */
#include "platform/graphics/texture.h"

#include <GLES2/gl2.h>

namespace moss {

Texture::Texture(const Image& image)
    : size_(image.size), opaque_(image.opaque), painted_(image.painted) {
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    // The default filter expects mipmaps, and without them the texture would sample as black.
    // Clamping is what ES 2 demands for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.size.x, image.size.y, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, image.pixels.empty() ? nullptr : image.pixels.data());
}

Texture::~Texture() {
    glDeleteTextures(1, &id_);
}

void Texture::paste(const Image& image, PixelSize corner) const {
    // The image must fit inside the texture at `corner`, or GL refuses the whole update.
    glBindTexture(GL_TEXTURE_2D, id_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, image.size.x, image.size.y, GL_RGBA,
                    GL_UNSIGNED_BYTE, image.pixels.data());
}

RenderTarget::RenderTarget(PixelSize size) : texture_(Image{size, {}, true, {{}, size}}) {
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.id(), 0);
    // Leaves framebuffer 0 bound, so whoever wants to draw into the target binds it afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &framebuffer_);
}

} // namespace moss
