// Level 6: the clockmaker's workshop.

#include "levels/level_screens.h"

namespace moss {
namespace {

// With logs_cancelled_touch false, LevelScreen::on_touch_cancel does nothing here and the handler
// in Screen is not called. Levels 6 to 10 share this, so work added to the handler in Screen for
// cancelled touches would not reach them.
constexpr LevelContent this_level{
    .number = 6,
    // clang-format off
    .object_points = {{
        {242.444687, 590.6604}, {976.237549, 395.980591}, {412.165466, 286.161224},
        {890.378723, 263.199036}, {622.818909, 226.259781}, {610.838684, 449.891907},
        {155.587601, 239.238464}, {37.781372, 251.218765}, {695.699036, 588.663574},
        {154.589233, 568.696472}, {819.495422, 540.742432}, {498.024261, 463.868896},
        {974.240845, 638.581482}, {478.057068, 556.716187}, {56.750187, 622.607788},
    }},
    // clang-format on
    .requests_ad = true,
    .unlock = &level_unlock(7),
    .next_scene = [] { return level_scene(7); },
    .logs_cancelled_touch = false,
    .miss_rise = 50.75f,
};

} // namespace

// Picks the content; the behaviour all comes from LevelScreen.
Level_Screen_6::Level_Screen_6() : LevelScreen(this_level) {}

std::unique_ptr<Level_Screen_6> Level_Screen_6::create() {
    return make_layer<Level_Screen_6>();
}

std::unique_ptr<Scene> Level_Screen_6::create_scene() {
    return make_scene(create());
}

} // namespace moss
