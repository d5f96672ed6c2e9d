#pragma once

#include "platform/core/geometry.h"
#include "platform/core/result.h"

#include <string>

namespace moss {

/// What a particle file says. Each member is a key of the property list, in seconds, design units
/// and degrees. A `_spread` is how far a particle's own value may lie to either side.
struct ParticleRecipe {
    std::string texture;
    float max_particles = 0.0f;
    float burst = 0.0f;    ///< Emitted at once, at the start.
    float rate = 0.0f;     ///< Emitted each second,
    float duration = 0.0f; ///< for this long.

    float life = 1.0f;
    float life_spread = 0.0f;
    float x_spread = 0.0f;
    float y_spread = 0.0f;
    float speed = 0.0f; ///< Each particle sets off in a direction of its own.
    float speed_spread = 0.0f;
    float drag = 0.0f;   ///< The rate at which speed dies away.
    float lift = 0.0f;   ///< Upward acceleration; below 0, particles fall.
    float wander = 0.0f; ///< Acceleration in a slowly turning direction.
    float spin_spread = 0.0f;

    float start_size = 0.0f;
    float end_size = 0.0f;
    float size_spread = 0.0f; ///< As a share of the size.
    Color start_color{1.0f};  ///< Written "#rrggbbaa".
    Color end_color{1.0f};
    float fade_in = 0.0f;  ///< As a share of the life,
    float fade_out = 0.0f; ///< like this.
    float glow = 0.0f;     ///< 0 covers what is behind, 1 only adds light to it.
};

/// An unknown key or an absurd number spoils the whole file.
Result<ParticleRecipe> parse_particle_recipe(const std::string& property_list);

} // namespace moss
