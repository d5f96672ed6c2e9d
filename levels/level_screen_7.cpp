// Level 7: the boathouse.

#include "levels/level_screens.h"

namespace moss {
namespace {

// unlock holds an address, so that null can stand for no further level. As this constant is
// constexpr, level_unlock(8) must be usable at compile time and must refer to an object of static
// storage.
constexpr LevelContent this_level{
    .number = 7,
    // clang-format off
    .object_points = {{
        {212.493958, 421.937897}, {954.273682, 376.013428}, {223.475891, 282.167816},
        {116.651642, 454.883698}, {620.822205, 351.054504}, {485.045593, 254.213821},
        {885.386963, 264.197388}, {885.386963, 264.197388}, {616.828796, 556.716187},
        {767.58075, 615.619324}, {789.544739, 545.734253}, {498.024261, 463.868896},
        {43.771523, 284.164551}, {788.546326, 307.12674}, {991.212891, 632.59137},
    }},
    // clang-format on
    .requests_ad = false,
    .unlock = &level_unlock(8),
    .next_scene = [] { return level_scene(8); },
    .logs_cancelled_touch = false,
    .miss_rise = 50.75f,
};

} // namespace

Level_Screen_7::Level_Screen_7() : LevelScreen(this_level) {}

std::unique_ptr<Level_Screen_7> Level_Screen_7::create() {
    return make_layer<Level_Screen_7>();
}

// Ownership runs one way, from the layer into the scene, so nothing here has to be released by
// hand.
std::unique_ptr<Scene> Level_Screen_7::create_scene() {
    return make_scene(create());
}

} // namespace moss
