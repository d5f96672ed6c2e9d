// Level 9: the observatory.

#include "levels/level_screens.h"

namespace moss {
namespace {

// The last level that opens another: winning saves the unlock for level 10, whose own unlock is
// null. A level added at the end would need level 10 to name it, in both unlock and next_scene,
// while this entry could stay as it is.
constexpr LevelContent this_level{
    .number = 9,
    // clang-format off
    .object_points = {{
        {161.577713, 456.880432}, {485.045593, 320.105438}, {939.298279, 382.003571},
        {615.830444, 234.246643}, {99.679558, 390.988831}, {663.751587, 388.992096},
        {393.196686, 320.105438}, {164.5728, 310.121826}, {339.2854, 532.755615},
        {219.482483, 562.706299}, {448.106384, 622.607788}, {862.424805, 481.839355},
        {537.958557, 503.803223}, {635.797607, 533.753967}, {771.574219, 657.550293},
    }},
    // clang-format on
    .requests_ad = true,
    .unlock = &level_unlock(10),
    .next_scene = [] { return level_scene(10); },
    .logs_cancelled_touch = false,
    .miss_rise = 50.75f,
};

} // namespace

// The reference passed on stays valid for the whole run of the program.
Level_Screen_9::Level_Screen_9() : LevelScreen(this_level) {}

std::unique_ptr<Level_Screen_9> Level_Screen_9::create() {
    return make_layer<Level_Screen_9>();
}

std::unique_ptr<Scene> Level_Screen_9::create_scene() {
    return make_scene(create());
}

} // namespace moss
