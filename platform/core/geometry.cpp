/*
 * Builds 2D transforms and finds the bounds of transformed boxes.
 */
#include "platform/core/geometry.h"

#include <glm/trigonometric.hpp>

#include <cmath>

namespace moss {

Transform make_transform(Vec2 position, Vec2 scale, float degrees) {
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    // These are columns: at 90 degrees and scale 1, the point (1, 0) lands on (0, -1).
    return {glm::vec3(cosine * scale.x, -sine * scale.x, 0.0f),
            glm::vec3(sine * scale.y, cosine * scale.y, 0.0f), glm::vec3(position, 1.0f)};
}

Box apply(const Transform& transform, const Box& box) {
    const Vec2 first = apply(transform, box.min);
    // Starts from a real corner, since a zero box would draw the origin in.
    Box bounds{first, first};
    for (const Vec2 corner : box.corners()) {
        const Vec2 point = apply(transform, corner);
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

} // namespace moss
