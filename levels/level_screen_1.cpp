// Level 1: the witch's kitchen.

#include "levels/level_screens.h"

namespace moss {
namespace {

// Each level file has a constant of this name, kept apart by the unnamed namespace. Its static
// storage matters, because LevelScreen keeps a reference to it and no copy.
constexpr LevelContent this_level{
    .number = 1,
    // clang-format off
    .object_points = {{
        {41.774792, 626.601196}, {411.167145, 353.051239}, {862.424805, 247.225281},
        {672.736877, 302.13501}, {915.337708, 536.749023}, {61.74197, 251.218765},
        {910.345947, 349.05777}, {740.625183, 194.312363}, {913.341003, 442.903412},
        {715.666199, 536.749023}, {499.022583, 265.195709}, {229.466049, 257.208893},
        {779.561157, 424.932953}, {551.935547, 463.868896}, {654.766418, 568.696472},
    }},
    // clang-format on
    .requests_ad = true,
    .unlock = &level_unlock(2),
    .next_scene = [] { return level_scene(2); },
    .logs_cancelled_touch = true,
    .miss_rise = 51.0f,
};

} // namespace

Level_Screen_1::Level_Screen_1() : LevelScreen(this_level) {}

std::unique_ptr<Level_Screen_1> Level_Screen_1::create() {
    return make_layer<Level_Screen_1>();
}

// The new layer passes straight into the scene as a unique_ptr, so the caller ends up owning the
// scene and holds no separate pointer to the layer.
std::unique_ptr<Scene> Level_Screen_1::create_scene() {
    return make_scene(create());
}

} // namespace moss
