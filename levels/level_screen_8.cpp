// Level 8: the night market.

#include "levels/level_screens.h"

namespace moss {
namespace {

// The points are in design units, like the slots of the bar, and LevelScreen works with them
// through this constant alone. To move an object, change its pair here.
constexpr LevelContent this_level{
    .number = 8,
    // clang-format off
    .object_points = {{
        {246.438126, 433.918182}, {82.707474, 334.082428}, {905.354187, 557.714539},
        {219.482483, 587.665283}, {618.8255, 326.095581}, {474.06366, 329.090637},
        {710.674377, 197.307434}, {63.738663, 586.666931}, {303.344513, 359.041382},
        {936.303284, 250.220367}, {100.677925, 253.215439}, {446.10965, 221.268021},
        {301.347778, 475.849213}, {614.832092, 614.620911}, {181.544891, 236.243378},
    }},
    // clang-format on
    .requests_ad = false,
    .unlock = &level_unlock(9),
    .next_scene = [] { return level_scene(9); },
    .logs_cancelled_touch = false,
    .miss_rise = 50.75f,
};

} // namespace

// The class adds no members of its own beyond its factories, so what sets this level apart is the
// data above.
Level_Screen_8::Level_Screen_8() : LevelScreen(this_level) {}

std::unique_ptr<Level_Screen_8> Level_Screen_8::create() {
    return make_layer<Level_Screen_8>();
}

std::unique_ptr<Scene> Level_Screen_8::create_scene() {
    return make_scene(create());
}

} // namespace moss
