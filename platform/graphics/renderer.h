#pragma once

#include "platform/graphics/texture.h"

#include <optional>
#include <span>
#include <vector>

namespace moss {

struct Vertex {
    Vec2 position; ///< In pixels from the bottom left.
    Vec2 uv;
    Color tint; ///< Premultiplied, so with an alpha of 0 it adds light.
};

/// The one batcher. Things appear in the order given; neighbours with one texture share a call.
class Renderer : Pinned {
public:
    Renderer();
    ~Renderer();

    /// Starts a picture on black. What is given after it has been drawn by the time `flush`
    /// returns.
    void begin(PixelSize screen);
    /// Likewise, but into a texture, which is good until the next such call.
    const Texture& begin_off_screen(PixelSize size);
    void flush();

    /// Draws `texels` (from the texture's top left) into `box`, which `to_pixels` puts on screen.
    void draw_quad(const Texture& texture, const Box& texels, const Box& box,
                   const Transform& to_pixels, Color tint);

    /// Draws a convex polygon.
    void draw_polygon(const Texture& texture, std::span<const Vertex> corners);

    /// Keeps what follows inside `pixels`, until the next `clip` or `begin`.
    void clip(const Box& pixels);

    /// For plain colours.
    const Texture& white() const { return white_; }

private:
    void begin(unsigned framebuffer, PixelSize size);

    Texture white_;
    unsigned program_;
    unsigned vertex_buffer_ = 0;
    Box clip_;
    std::optional<RenderTarget> off_screen_;

    std::vector<Vertex> batch_;
    const Texture* batch_texture_ = nullptr;
    bool batch_blends_ = false;
};

} // namespace moss
