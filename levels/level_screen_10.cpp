// Level 10: the lantern grove.

#include "levels/level_screens.h"

namespace moss {
namespace {

// The chain of levels ends here. With unlock null, level_complete saves nothing, but the next
// button is still shown and leads to the level selection. That function needs no level number, so
// it is named directly where the other levels wrap level_scene in a lambda.
constexpr LevelContent this_level{
    .number = 10,
    // clang-format off
    .object_points = {{
        {1000.198181, 506.798279}, {524.979919, 525.76709}, {530.970093, 624.604492},
        {990.2146, 428.926422}, {98.681198, 381.005249}, {221.479187, 296.144836},
        {875.403381, 225.261429}, {504.014374, 242.233521}, {881.393555, 597.648804},
        {220.48082, 400.972382}, {33.787952, 377.011841}, {229.466049, 587.665283},
        {586.878052, 453.885345}, {777.564331, 496.814697}, {458.089935, 513.786804},
    }},
    // clang-format on
    .requests_ad = false,
    .unlock = nullptr,
    .next_scene = level_selection_scene,
    .logs_cancelled_touch = false,
    .miss_rise = 50.75f,
};

} // namespace

Level_Screen_10::Level_Screen_10() : LevelScreen(this_level) {}

std::unique_ptr<Level_Screen_10> Level_Screen_10::create() {
    return make_layer<Level_Screen_10>();
}

// Each call makes a fresh layer and scene; nothing is kept between calls.
std::unique_ptr<Scene> Level_Screen_10::create_scene() {
    return make_scene(create());
}

} // namespace moss
