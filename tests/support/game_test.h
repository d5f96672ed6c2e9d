#pragma once

#include "app/game_state.h"
#include "tests/support/game_driver.h"

#include <gmock/gmock.h>

#include <cmath>
#include <ostream>

namespace moss::testing {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

inline std::ostream& operator<<(std::ostream& out, const SeenNode& node) {
    return out << node.name << " at (" << node.x << ", " << node.y << "), scale (" << node.scale_x
               << ", " << node.scale_y << "), opacity " << node.opacity;
}

MATCHER_P2(IsAt, x, y, "") {
    return std::abs(arg.x - static_cast<float>(x)) < 0.002f &&
           std::abs(arg.y - static_cast<float>(y)) < 0.002f;
}

MATCHER_P2(HasScale, x, y, "") {
    return std::abs(arg.scale_x - static_cast<float>(x)) < 1e-5f &&
           std::abs(arg.scale_y - static_cast<float>(y)) < 1e-5f;
}

/// The horizontal scale of a 1920 x 1080 screen.
constexpr double wide = 1366.0 / 1024.0;

/// A node and its design point.
struct Placed {
    std::string name;
    double x, y;
};

/// From `node` on come these, in this order, placed and scaled for a wide screen.
inline void expect_placed(std::vector<SeenNode>::const_iterator node,
                          const std::vector<Placed>& expected) {
    for (const Placed& placed : expected) {
        EXPECT_EQ(node->name, placed.name);
        EXPECT_THAT(*node, IsAt(placed.x * wide, placed.y));
        EXPECT_THAT(*node, HasScale(wide, 1));
        ++node;
    }
}

/// A game that starts with the sound on, as in a new process, and must end without an error.
class Game : public GameDriver {
public:
    using GameDriver::GameDriver;
    ~Game() {
        MUSIC = 1;
        EXPECT_THAT(errors, IsEmpty());
    }
};

/// A game one second into a level, with nothing gathered yet.
class Level : public Game {
public:
    explicit Level(int level = 1, int width = 1024, int height = 768)
        : Game(level == 1 ? "" : all_levels_open, width, height) {
        open_level(level);
        log.clear();
        effects.clear();
    }
};

} // namespace moss::testing
