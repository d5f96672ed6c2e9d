#pragma once

#include "app/game_state.h"
#include "app/navigation.h"
#include "app/screen.h"

#include <array>

namespace moss {

constexpr std::size_t object_count = 15;

/// All that tells one level from another.
struct LevelContent {
    /// Names the pictures: BG<n>.png, level_<n>_big_obj_<k>.png and level_<n>_small_obj_<k>.png.
    int number;
    /// One row for each triple. The resource build reads these too, to cut the objects' pictures.
    std::array<DesignPoint, object_count> object_points;
    bool requests_ad;
    const LevelUnlock* unlock; ///< What completing the level opens, if anything.
    std::unique_ptr<Scene> (*next_scene)();
    bool logs_cancelled_touch;
    float miss_rise; ///< How far the "-5" floats up.
};

} // namespace moss
