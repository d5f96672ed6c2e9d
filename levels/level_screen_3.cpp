// Level 3: the greenhouse.

#include "levels/level_screens.h"

namespace moss {
namespace {

// next_scene is a lambda because level_scene needs a number while next_level calls next_scene with
// no arguments. It captures nothing, and level 4 is not built until the call.
constexpr LevelContent this_level{
    .number = 3,
    // clang-format off
    .object_points = {{
        {432.13266, 318.108704}, {799.528259, 235.24501}, {542.950317, 643.573303},
        {946.286865, 410.955963}, {212.493958, 317.110352}, {713.669434, 324.098846},
        {105.669708, 553.72113}, {29.794533, 444.900116}, {838.464233, 464.867279},
        {426.142517, 477.845917}, {621.820618, 311.120209}, {350.267334, 490.824554},
        {36.783009, 287.159637}, {783.554504, 595.652161}, {442.116211, 377.011841},
    }},
    // clang-format on
    .requests_ad = true,
    .unlock = &level_unlock(4),
    .next_scene = [] { return level_scene(4); },
    .logs_cancelled_touch = true,
    .miss_rise = 51.0f,
};

} // namespace

// The base class stores a reference, so it must be given this constant and not a temporary copy of
// it.
Level_Screen_3::Level_Screen_3() : LevelScreen(this_level) {}

std::unique_ptr<Level_Screen_3> Level_Screen_3::create() {
    return make_layer<Level_Screen_3>();
}

std::unique_ptr<Scene> Level_Screen_3::create_scene() {
    return make_scene(create());
}

} // namespace moss
