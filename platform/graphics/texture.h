#pragma once

#include "platform/core/handle.h"
#include "platform/graphics/image.h"

namespace moss {

/// A picture on the graphics device.
class Texture : Pinned {
public:
    /// An image without pixels gives a texture whose contents are yet to be drawn.
    explicit Texture(const Image& image);
    ~Texture();

    /// Overwrites the part whose top left is `corner`.
    void paste(const Image& image, PixelSize corner) const;

    unsigned id() const { return id_; }
    Vec2 size() const { return size_; }
    bool opaque() const { return opaque_; }
    const Box& painted() const { return painted_; }

private:
    unsigned id_ = 0;
    Vec2 size_;
    bool opaque_;
    Box painted_;
};

/// An opaque texture to draw into. Unlike a picture's, its first row is the bottom one.
class RenderTarget : Pinned {
public:
    explicit RenderTarget(PixelSize size);
    ~RenderTarget();

    unsigned framebuffer() const { return framebuffer_; }
    const Texture& texture() const { return texture_; }

private:
    Texture texture_;
    unsigned framebuffer_ = 0;
};

} // namespace moss
