// Level 4: the attic.

#include "levels/level_screens.h"

namespace moss {
namespace {

// The number must be that of this level, 4, because restart hands it to level_scene; a wrong one
// would make the replay button open another level. Designated initialisers must also stay in the
// order in which LevelContent declares its members.
constexpr LevelContent this_level{
    .number = 4,
    // clang-format off
    .object_points = {{
        {205.505463, 637.583191}, {742.621826, 398.975647}, {165.571167, 440.906708},
        {219.482483, 491.822906}, {63.738663, 546.732605}, {689.708923, 427.92804},
        {547.942139, 608.630798}, {952.276978, 282.167816}, {131.626999, 256.21051},
        {861.426453, 225.261429}, {983.226013, 402.969116}, {765.584106, 618.61438},
        {63.738663, 472.854095}, {714.667847, 267.192444}, {447.108002, 489.826233},
    }},
    // clang-format on
    .requests_ad = false,
    .unlock = &level_unlock(5),
    .next_scene = [] { return level_scene(5); },
    .logs_cancelled_touch = true,
    .miss_rise = 51.0f,
};

} // namespace

// Runs before init, so no sprite or label exists yet at this point.
Level_Screen_4::Level_Screen_4() : LevelScreen(this_level) {}

std::unique_ptr<Level_Screen_4> Level_Screen_4::create() {
    return make_layer<Level_Screen_4>();
}

std::unique_ptr<Scene> Level_Screen_4::create_scene() {
    return make_scene(create());
}

} // namespace moss
