// Level 5: the alchemist's cellar.

#include "levels/level_screens.h"

namespace moss {
namespace {

// The last level with logs_cancelled_touch set, so a cancelled touch still reaches Screen here, as
// in levels 1 to 4. It is also the first with a miss_rise of 50.75 where those have 51, so the two
// settings do not change at the same level.
constexpr LevelContent this_level{
    .number = 5,
    // clang-format off
    .object_points = {{
        {1006.188293, 541.740784}, {940.296631, 456.880432}, {661.754883, 453.885345},
        {345.275543, 493.819641}, {919.331116, 386.995361}, {133.623734, 381.005249},
        {558.924072, 430.923096}, {998.201416, 258.207245}, {648.776245, 293.14978},
        {648.776245, 293.14978}, {484.047241, 238.240067}, {64.73703, 629.596313},
        {564.914185, 587.665283}, {415.160583, 224.263092}, {576.89447, 307.12674},
    }},
    // clang-format on
    .requests_ad = false,
    .unlock = &level_unlock(6),
    .next_scene = [] { return level_scene(6); },
    .logs_cancelled_touch = true,
    .miss_rise = 50.75f,
};

} // namespace

Level_Screen_5::Level_Screen_5() : LevelScreen(this_level) {}

// The caller owns the layer until it is moved into a scene.
std::unique_ptr<Level_Screen_5> Level_Screen_5::create() {
    return make_layer<Level_Screen_5>();
}

std::unique_ptr<Scene> Level_Screen_5::create_scene() {
    return make_scene(create());
}

} // namespace moss
