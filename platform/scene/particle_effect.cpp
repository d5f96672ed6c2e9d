/*
 * Emits, moves and draws particles as a recipe loaded from a file describes. Node::update calls
 * update_self after the node's actions, so new particles follow the path those actions have just
 * taken. A particle keeps the place in the parent where it was born and an offset that grows from
 * there, so a trail stays behind when the node moves on. Without a texture the effect does
 * nothing, and it lets its texture go once emitting is over and the last particle has died.
 */
#include "platform/scene/particle_effect.h"

#include "platform/engine.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace moss {
namespace {

constexpr float half_turn = std::numbers::pi_v<float>;
constexpr float fastest_turn = 2.0f;

/// A random number no further than `spread` from `middle`.
float around(float middle, float spread) {
    return middle + spread * std::uniform_real_distribution(-1.0f, 1.0f)(engine().random);
}

Vec2 direction(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

/// Rises from 0 to 1 over `length`.
float ramp(float distance, float length) {
    // A length of 0 gives 1 without dividing, as long as the distance is not negative.
    return distance < length ? distance / length : 1.0f;
}

} // namespace

ParticleEffect::ParticleEffect(std::string file) : file_(std::move(file)) {
    if (auto recipe = engine().resources.load<ParticleRecipe>(file_, parse_particle_recipe)) {
        recipe_ = std::move(*recipe);
        texture_ = engine().textures.get(recipe_.texture);
        particles_.reserve(static_cast<std::size_t>(recipe_.max_particles));
    }
}

void ParticleEffect::update_self(double seconds) {
    if (!texture_) {
        return;
    }
    for (Particle& particle : particles_) {
        move(particle, static_cast<float>(seconds));
    }
    std::erase_if(particles_,
                  [](const Particle& particle) { return particle.age >= particle.life; });

    // Only the part of the frame before the end of the duration emits: with a duration of 1, 0.95
    // elapsed and a frame of 0.1, that is 0.05 seconds.
    const double emitting_seconds = std::clamp(recipe_.duration - elapsed_, 0.0, seconds);
    elapsed_ += seconds;
    // Fractions carry over: at 0.75 particles a frame, the first four frames emit 0, 1, 1 and 1.
    owed_ += recipe_.rate * static_cast<float>(emitting_seconds);
    const float count = std::floor(owed_);
    owed_ -= count;
    // The first frame has no last position, so it adds the burst and emits everything at the node
    // itself.
    emit(last_position_ ? count : count + recipe_.burst, last_position_.value_or(position()),
         position());
    last_position_ = position();

    if (particles_.empty() && elapsed_ >= recipe_.duration) {
        particles_.shrink_to_fit();
        texture_.reset();
    }
}

/// Spreads new particles along the way that the node came this frame, so that a trail has no gaps.
void ParticleEffect::emit(float count, Vec2 from, Vec2 to) {
    const float room = recipe_.max_particles - static_cast<float>(particles_.size());
    // A total of 0 skips the loop, and with it the division by total.
    const int total = static_cast<int>(std::min(count, room));
    for (int i = 1; i <= total; ++i) {
        const float heading = around(0.0f, half_turn);
        particles_.push_back({
            .origin = glm::mix(from, to, static_cast<float>(i) / static_cast<float>(total)),
            .offset = {around(0.0f, recipe_.x_spread), around(0.0f, recipe_.y_spread)},
            .velocity = direction(heading) * around(recipe_.speed, recipe_.speed_spread),
            .age = 0.0f,
            .life = std::max(around(recipe_.life, recipe_.life_spread), 0.01f),
            .size_factor = around(1.0f, recipe_.size_spread),
            .spin = around(0.0f, recipe_.spin_spread),
            .turn = around(0.0f, fastest_turn),
            .heading = heading,
        });
    }
}

void ParticleEffect::move(Particle& particle, float seconds) const {
    particle.age += seconds;
    particle.heading += particle.turn * seconds;
    const Vec2 push = Vec2(0.0f, recipe_.lift) + direction(particle.heading) * recipe_.wander;
    // With the exponential, two short frames damp a velocity as much as one long frame, and a
    // strong drag cannot reverse it.
    particle.velocity = (particle.velocity + push * seconds) * std::exp(-recipe_.drag * seconds);
    particle.offset += particle.velocity * seconds;
}

Color ParticleEffect::tint_at(float share_of_life) const {
    const Color color = glm::mix(recipe_.start_color, recipe_.end_color, share_of_life);
    const float strength = color.a * alpha() * ramp(share_of_life, recipe_.fade_in) *
                           ramp(1.0f - share_of_life, recipe_.fade_out);
    // The strength scales colour and alpha alike. Glow lowers the alpha alone: at 1 the alpha is 0
    // and the colour is unchanged.
    return Color(glm::vec3(color), 1.0f - recipe_.glow) * strength;
}

void ParticleEffect::draw_self(Renderer& renderer, const Transform& to_pixels) const {
    if (particles_.empty()) {
        return;
    }
    // Origins are in the parent's space but to_pixels starts from the node's, so they are taken
    // back through the inverse. Offsets are already in the node's space, and turn and scale with
    // it.
    const Transform from_parent = glm::inverse(to_parent());
    const Box texels{{}, texture_->size()};
    for (const Particle& particle : particles_) {
        const float share_of_life = particle.age / particle.life;
        const float size =
            std::lerp(recipe_.start_size, recipe_.end_size, share_of_life) * particle.size_factor;
        const Transform placed =
            make_transform(apply(from_parent, particle.origin) + particle.offset, Vec2(size),
                           particle.spin * particle.age);
        renderer.draw_quad(*texture_, texels, Box::around({}, Vec2(1.0f)), to_pixels * placed,
                           tint_at(share_of_life));
    }
}

} // namespace moss
