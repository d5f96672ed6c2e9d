// Building the level screen. Nodes are drawn in the order in which they are added.

#include "levels/level_screen.h"

#include "app/admob_helper.h"
#include "app/build_settings.h"
#include "platform/core/log.h"

namespace moss {
namespace {

constexpr float bar_text_size = 33.0f;

/// The bar slot in which each icon starts, or below which it waits for its turn.
constexpr std::array<std::size_t, object_count> starting_slots{0, 1, 2, 0, 1, 2, 0, 1,
                                                               1, 1, 1, 1, 1, 1, 1};
// In design units, unlike the drop below, which is taken off after scaling.
constexpr double waiting_y = 30;
constexpr Vec2 waiting_drop{0.0f, 1500.0f}; // Not scaled.

// In every level objects 1 and 7 are a little faint, and object 5 is a little small.
constexpr std::array<std::size_t, 2> faint_objects{0, 6};
constexpr std::uint8_t faint_opacity = 200;
constexpr std::size_t small_object = 4;
constexpr double small_scale = 0.9;

} // namespace

// The background goes in first and the objects last, so objects are drawn over the bar and its
// icons. The clock and the touches start at the end because their handlers use the labels, icons
// and objects made here.
bool LevelScreen::init() {
    if (!Screen::init()) {
        return false;
    }
    if (content.requests_ad) {
        AdmobHelper::getInstance()->openURL(ad_unit_id);
    }
    background = add_picture(format_text("BG%d.png", content.number), screen_centre);
    add_bar();
    add_icons();
    add_objects();
    apply_sound_switch();
    start_clock();
    listen_to_touches();
    return true;
}

void LevelScreen::add_bar() {
    level_bar = add_picture("level_bar.png", {512, 92});
    hint_button = add_picture("hint_btn.png", hint_button_point);
    // It lies on the hint button with the same picture and hides it. During the cool-down Anim_1
    // moves the button out of reach, while this sprite stays and shows the frames.
    cooldown_sprite = add_picture("hint_btn.png", hint_button_point);
    sound_button = add_picture("level_sound_btn.png", {968, 65});
    pause_button = add_picture("pause_btn.png", {658, 65});
    // The text stands until the first tick of the clock, a second after it starts.
    clock_label = add_label("00:00", bar_text_size, place({859.429688, 96}));
    score_label = add_label("0", bar_text_size, place({859.429688, 31.573494}));
}

void LevelScreen::add_icons() {
    for (std::size_t index = 0; index < object_count; ++index) {
        const DesignPoint slot = bar_slots[starting_slots[index]];
        // Icons 0 to 2 start in the bar. Icon 3 waits far below slot 0, and icons 7 to 14 all wait
        // below slot 1; slide_into_bar gives each its own slot by its place in the triple.
        const Vec2 position =
            index < triple_size ? place(slot) : place({slot.x, waiting_y}) - waiting_drop;
        // The pictures are numbered from 1, the arrays from 0.
        const std::string file =
            format_text("level_%d_small_obj_%zu.png", content.number, index + 1);
        // The sprite is handed over, and the array keeps a plain pointer that does not own it.
        icons[index] = add_scaled(std::make_unique<Sprite>(file), position);
    }
}

void LevelScreen::add_objects() {
    for (std::size_t index = 0; index < object_count; ++index) {
        const std::string file = format_text("level_%d_big_obj_%zu.png", content.number, index + 1);
        // Object and icon of the same index belong together, and find_object and show_hint rely on
        // that.
        objects[index] = add_picture(file, content.object_points[index]);
    }
    for (const std::size_t index : faint_objects) {
        objects[index]->set_opacity(faint_opacity);
    }
    // set_scale replaces the scale instead of multiplying it, so the design scale has to be
    // included again.
    objects[small_object]->set_scale(glm::dvec2(design_scale()) * small_scale);
}

TextLabel* LevelScreen::add_label(const char* text, float size, Vec2 position) {
    return add_scaled(std::make_unique<TextLabel>(text, "Marker Felt.ttf", size), position);
}

// `position` is used as it is, without place(), so pass the position of a node or a point that is
// already placed.
ParticleEffect* LevelScreen::add_effect(const char* file, Vec2 position) {
    ParticleEffect* const effect = add_child(std::make_unique<ParticleEffect>(file));
    effect->set_position(position);
    return effect;
}

/// Sends sparks from one sprite to where the other is now.
ParticleEffect* LevelScreen::add_trail(const Sprite* from, const Sprite* to) {
    ParticleEffect* const trail = add_effect("hint_position.plist", from->position());
    // The sparks swell, fly and shrink in 0.1 + 1.0 + 0.1 = 1.2 seconds. The target's position is
    // read now, so a later move of `to` does not bend their path.
    trail->run(sequence(ease_bounce_in(scale_to(0.1f, pop_scale())), move_to(1.0f, to->position()),
                        scale_to(0.1f, 0.0f)));
    return trail;
}

} // namespace moss
