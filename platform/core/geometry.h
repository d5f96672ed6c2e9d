#pragma once

#include <glm/common.hpp>
#include <glm/mat3x3.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <array>

namespace moss {

using Vec2 = glm::vec2;
using PixelSize = glm::ivec2;
using Transform = glm::mat3;

/// Red, green, blue and alpha, each from 0 to 1.
using Color = glm::vec4;

/// An axis-aligned rectangle.
struct Box {
    Vec2 min{};
    Vec2 max{};

    static Box around(Vec2 centre, Vec2 size) {
        return {centre - size / 2.0f, centre + size / 2.0f};
    }

    Vec2 size() const { return max - min; }
    bool has_area() const { return min.x < max.x && min.y < max.y; }

    /// A box includes its edges; a box without area holds no point.
    bool contains(Vec2 point) const {
        return has_area() && min.x <= point.x && point.x <= max.x && min.y <= point.y &&
               point.y <= max.y;
    }

    bool overlaps(const Box& other) const {
        return Box{glm::max(min, other.min), glm::min(max, other.max)}.has_area();
    }

    /// Anticlockwise from `min`.
    std::array<Vec2, 4> corners() const { return {min, {max.x, min.y}, max, {min.x, max.y}}; }
};

/// Scales, then turns clockwise by `degrees`, then moves to `position`.
Transform make_transform(Vec2 position, Vec2 scale, float degrees = 0.0f);

inline Vec2 apply(const Transform& transform, Vec2 point) {
    return transform * glm::vec3(point, 1.0f);
}

/// The smallest box that holds `box` after the transform.
Box apply(const Transform& transform, const Box& box);

} // namespace moss
