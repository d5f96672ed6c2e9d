// Level 2: the library.

#include "levels/level_screens.h"

namespace moss {
namespace {

// unlock and next_scene must name the same level, here 3. level_complete saves the one, and
// next_level goes to the other without asking whether that level is open.
constexpr LevelContent this_level{
    .number = 2,
    // clang-format off
    .object_points = {{
        {320.316589, 337.077484}, {614.832092, 347.061096}, {992.211243, 483.83609},
        {123.640121, 540.742432}, {408.172058, 410.955963}, {429.137573, 502.804871},
        {869.413269, 424.932953}, {727.646484, 419.941162}, {984.224426, 390.988831},
        {610.838684, 475.849213}, {760.592346, 543.737549}, {181.544891, 411.954315},
        {695.699036, 650.561768}, {940.296631, 242.233521}, {479.05545, 610.627502},
    }},
    // clang-format on
    .requests_ad = false,
    .unlock = &level_unlock(3),
    .next_scene = [] { return level_scene(3); },
    .logs_cancelled_touch = true,
    .miss_rise = 51.0f,
};

} // namespace

Level_Screen_2::Level_Screen_2() : LevelScreen(this_level) {}

std::unique_ptr<Level_Screen_2> Level_Screen_2::create() {
    return make_layer<Level_Screen_2>();
}

// Wraps a new layer in a scene, which is what the scene switch takes; create alone gives just the
// layer.
std::unique_ptr<Scene> Level_Screen_2::create_scene() {
    return make_scene(create());
}

} // namespace moss
