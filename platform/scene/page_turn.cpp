// The page lies flat up to a slanting fold. From there it wraps half way round a cylinder, and the
// rest of it lies back over the flat part, face down. The mesh is the page cut into strips along
// the fold; each is higher than the one before, so drawing them in order needs no depth test.

#include "platform/scene/layer.h"
#include "platform/scene/transition.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace moss {
namespace {

constexpr float half_turn = std::numbers::pi_v<float>;
constexpr int strips_per_quarter = 12;

// Lengths are in heights of the screen.
constexpr float widest_radius = 0.16f;
constexpr float eye_distance = 4.0f;
constexpr float shadow_width = 0.14f;

// Radians between the fold and the vertical, at the start and at the end.
constexpr float first_slant = 0.12f;
constexpr float last_slant = 0.5f;

constexpr Color shadow{0.02f, 0.0f, 0.04f, 0.6f};
constexpr glm::vec3 untinted{1.0f};
constexpr glm::vec3 paper{0.93f, 0.86f, 0.7f};

using Polygon = std::vector<Vec2>;

/// The part of a convex polygon that lies at least `least` along `direction`.
Polygon cut(const Polygon& polygon, Vec2 direction, float least) {
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i];
        const Vec2 to = polygon[(i + 1) % polygon.size()];
        const float from_depth = glm::dot(from, direction) - least;
        const float to_depth = glm::dot(to, direction) - least;
        if (from_depth >= 0.0f) {
            kept.push_back(from);
        }
        if ((from_depth < 0.0f) != (to_depth < 0.0f)) {
            kept.push_back(glm::mix(from, to, from_depth / (from_depth - to_depth)));
        }
    }
    return kept;
}

/// The page at one moment. Lengths are pixels; a "run" is a distance along the paper from the fold.
class CurledPage {
public:
    CurledPage(Vec2 size, float progress) : size_(size) {
        const float eased = progress * (1.5f - 0.5f * progress); // Slows as it settles.
        const float slant = std::lerp(first_slant, last_slant, eased);
        across_ = {std::cos(slant), -std::sin(slant)};
        radius_ = size.y * widest_radius * (1.0f - 0.6f * eased * eased);
        // From where roll and shadow lie left of the screen to where the last corner is down.
        const float first_fold = across_.y * size.y - radius_ - shadow_width * size.y;
        fold_ = std::lerp(first_fold, across_.x * size.x, eased);
    }

    /// Left of this box the flat part of the page hides everything.
    Box uncovered() const { return {{std::max(fold_ / across_.x, 0.0f), 0.0f}, size_}; }

    /// Right of this box only the back of the page shows.
    Box face_up() const {
        const float reach = (fold_ + quarter() - across_.y * size_.y) / across_.x;
        return {{}, {std::min(reach + 1.0f, size_.x), size_.y}};
    }

    void draw(Renderer& renderer, const Texture& face) const {
        const float far = size_.x + size_.y;
        draw_shadow_ahead(renderer);
        draw_strips(renderer, face, untinted, -far, 0.0f, 1);
        draw_strips(renderer, face, untinted, 0.0f, quarter(), strips_per_quarter);
        draw_shadow_behind(renderer, strip(quarter(), far));
        draw_strips(renderer, renderer.white(), paper, quarter(), 2.0f * quarter(),
                    strips_per_quarter);
        draw_strips(renderer, renderer.white(), paper, 2.0f * quarter(), far, 1);
    }

private:
    float quarter() const { return radius_ * half_turn / 2.0f; }
    float run_of(Vec2 point) const { return glm::dot(point, across_) - fold_; }
    float angle_of(Vec2 point) const {
        return std::clamp(run_of(point) / radius_, 0.0f, half_turn);
    }

    Polygon strip(float from_run, float to_run) const {
        const std::array corners = Box{{}, size_}.corners();
        const Polygon beyond = cut({corners.begin(), corners.end()}, across_, fold_ + from_run);
        return cut(beyond, -across_, -(fold_ + to_run));
    }

    /// Where a point of the page appears on the screen.
    Vec2 project(Vec2 point) const {
        const float run = run_of(point);
        const float angle = angle_of(point);
        const float from_fold = std::min(run, 0.0f) + radius_ * std::sin(angle) -
                                std::max(run - 2.0f * quarter(), 0.0f);
        const float height = radius_ * (1.0f - std::cos(angle));
        const Vec2 centre = size_ / 2.0f;
        return centre + (point + across_ * (from_fold - run) - centre) /
                            (1.0f - height / (eye_distance * size_.y));
    }

    /// Brightest where the paper lies flat, darkest where it stands on edge.
    float light_at(Vec2 point) const {
        const float beyond_roll = std::max(run_of(point) - 2.0f * quarter(), 0.0f) / size_.x;
        return 0.42f + 0.58f * std::abs(std::cos(angle_of(point))) - 0.35f * beyond_roll;
    }

    void draw_strips(Renderer& renderer, const Texture& texture, glm::vec3 color, float from_run,
                     float to_run, int count) const {
        const float width = (to_run - from_run) / static_cast<float>(count);
        std::vector<Vertex> corners;
        for (int i = 0; i < count; ++i) {
            const float start = from_run + width * static_cast<float>(i);
            corners.clear();
            // Strips overlap by a hair, or rounding would open cracks between them.
            for (const Vec2 point : strip(start - 0.1f, start + width + 0.1f)) {
                corners.push_back({project(point), point / size_, {color * light_at(point), 1.0f}});
            }
            renderer.draw_polygon(texture, corners);
        }
    }

    /// Draws a shadow that is darkest along the edge and gone at `reach` from it.
    static void draw_shadow(Renderer& renderer, Vec2 from, Vec2 to, Vec2 reach) {
        const std::array<Vertex, 4> corners{{{from, {}, shadow},
                                             {to, {}, shadow},
                                             {to + reach, {}, Color(0.0f)},
                                             {from + reach, {}, Color(0.0f)}}};
        renderer.draw_polygon(renderer.white(), corners);
    }

    /// What the roll throws on the old scene. It shortens as the last corner comes down.
    void draw_shadow_ahead(Renderer& renderer) const {
        const Vec2 along = Vec2(-across_.y, across_.x) * (size_.x + size_.y);
        const float lifted = std::min(run_of({size_.x, 0.0f}) / quarter(), 1.0f);
        draw_shadow(renderer, across_ * fold_ - along, across_ * fold_ + along,
                    across_ * lifted * (radius_ + shadow_width * size_.y));
    }

    /// What the part that lies face down throws on the rest of the page.
    void draw_shadow_behind(Renderer& renderer, const Polygon& back) const {
        const Vec2 reach = -across_ * radius_ * 0.4f;
        for (std::size_t i = 0; i < back.size(); ++i) {
            const Polygon edge =
                cut({back[i], back[(i + 1) % back.size()]}, across_, fold_ + 2.0f * quarter());
            if (edge.size() >= 2) {
                draw_shadow(renderer, project(edge[0]), project(edge[1]), reach);
            }
        }
    }

    Vec2 size_;
    Vec2 across_{}; ///< At right angles to the fold, towards the corner that comes down last.
    float radius_ = 0.0f;
    float fold_ = 0.0f; ///< How far along `across_` the fold lies.
};

void draw_page_turn(const TransitionFrame& frame) {
    Renderer& renderer = frame.renderer;
    const Vec2 screen = frame.view.screen_size();
    const CurledPage page(screen, frame.progress);

    const Texture& face = renderer.begin_off_screen(frame.view.screen_size());
    renderer.clip(page.face_up());
    frame.incoming.draw(renderer, frame.view.to_pixels());

    renderer.begin(frame.view.screen_size());
    renderer.clip(page.uncovered());
    frame.outgoing.draw(renderer, frame.view.to_pixels());

    renderer.clip({{}, screen});
    page.draw(renderer, face);
}

} // namespace

Transition page_turn_backwards(float duration) {
    return {duration, draw_page_turn};
}

} // namespace moss
