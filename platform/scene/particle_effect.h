#pragma once

#include "platform/scene/node.h"
#include "platform/scene/particle_recipe.h"

namespace moss {

class Texture;

/// Particles stay where they were emitted, so a moving effect leaves a trail; their sizes and
/// paths follow the node's scale. A file that cannot be loaded gives an effect that shows nothing.
class ParticleEffect final : public Node {
public:
    explicit ParticleEffect(std::string file);

    /// For how many seconds it emits, in place of the file's figure.
    void set_duration(float seconds) { recipe_.duration = seconds; }

    std::optional<NodeContent> content() const override { return NodeContent{"particles", file_}; }

private:
    struct Particle {
        Vec2 origin;   ///< Where the node was, in its parent's space.
        Vec2 offset;   ///< From there, in the node's space.
        Vec2 velocity; ///< Likewise.
        float age;
        float life;
        float size_factor;
        float spin; ///< Degrees a second.
        float turn; ///< Radians a second, of the direction in which it wanders.
        float heading;
    };

    void update_self(double seconds) override;
    void draw_self(Renderer& renderer, const Transform& to_pixels) const override;

    void emit(float count, Vec2 from, Vec2 to);
    void move(Particle& particle, float seconds) const;
    Color tint_at(float share_of_life) const;

    std::string file_;
    ParticleRecipe recipe_;
    std::shared_ptr<const Texture> texture_; ///< Null once the effect has finished.
    std::vector<Particle> particles_;
    std::optional<Vec2> last_position_; ///< None before the first frame.
    double elapsed_ = 0.0;
    float owed_ = 0.0f; ///< The fraction of a particle that is not emitted yet.
};

} // namespace moss
