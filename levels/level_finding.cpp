// Finds, misses and the score. Triples are counted from 0 here.

#include "levels/level_screen.h"

#include "app/sound.h"
#include "platform/core/log.h"

#include <algorithm>
#include <span>
#include <utility>

namespace moss {
namespace {

// Objects 12 to 14.
constexpr std::size_t last_triple = 4;

constexpr int find_points = 10;
constexpr int miss_points = -5;

constexpr float popup_text_size = 30.0f;
constexpr float find_rise = 51.0f;
constexpr glm::vec3 white{1.0f, 1.0f, 1.0f};
constexpr glm::vec3 red{1.0f, 0.0f, 0.0f};

} // namespace

/// The lowest-numbered object under the touch takes it, whichever is drawn on top.
void LevelScreen::test_objects() {
    for (std::size_t index = 0; index < object_count; ++index) {
        // A found object is at scale 0, and a box without area holds no point.
        if (!is_touched(objects[index])) {
            continue;
        }
        // Object 7 is in triple 7 / 3 = 2, so it can be found only once objects 3 to 5 all have
        // been.
        const std::size_t triple = index / triple_size;
        if (triple == 0 || is_triple_found(triple - 1)) {
            find_object(index);
        } else if (triple != last_triple) {
            minusscore(); // Too early; only the last triple may be touched for free.
        }
        // The first object hit settles the touch, so the miss below is not counted as well.
        return;
    }
    minusscore();
}

// Expects an object that is touched and whose turn has come; test_objects checks both. The sparks
// fly from the object to its icon, and the icon swells and then vanishes.
void LevelScreen::find_object(std::size_t index) {
    Sprite* const object = objects[index];
    Sprite* const icon = icons[index];

    play_sound("Tap_correct.mp3");
    find_burst = add_effect("small_obj.plist", icon->position());
    find_trail = add_trail(object, icon);
    object->set_scale(0.0f);
    icon->run(sequence(ease_bounce_in(scale_to(0.2f, pop_scale())), scale_to(0.3f, 0.0f)));
    scoremethod();

    ++found_count;
    // The two flags serve different readers: show_hint skips objects by the first, and
    // is_triple_found counts by the second.
    hint_found[index] = true;
    triple_found[index] = true;

    // One entry for each of triples 0 to 3. Nothing follows the last triple, so it must be kept
    // from indexing this array.
    constexpr std::array refills{&LevelScreen::Object_Adjust_1, &LevelScreen::Object_Adjust_2,
                                 &LevelScreen::Object_Adjust_3, &LevelScreen::Object_Adjust_4};
    const std::size_t triple = index / triple_size;
    // The flag was set above, so this first holds at the third find of a triple, and the next
    // icons are brought in then.
    if (triple != last_triple && is_triple_found(triple)) {
        (this->*refills[triple])();
    }
}

bool LevelScreen::is_triple_found(std::size_t triple) const {
    // For triple 2 these are flags 6, 7 and 8.
    const std::span flags = std::span(triple_found).subspan(triple * triple_size, triple_size);
    return std::all_of(flags.begin(), flags.end(), std::identity{});
}

void LevelScreen::slide_into_bar(std::size_t triple) {
    for (std::size_t slot = 0; slot < triple_size; ++slot) {
        // Slot 1 of triple 2 takes icon 7.
        Sprite* const icon = icons[triple * triple_size + slot];
        icon->run(ease_back_in_out(move_to(1.0f, place(bar_slots[slot]))));
    }
}

void LevelScreen::scoremethod() {
    plus_popup = add_popup("+10", white, find_rise);
    add_to_score(find_points);
}

void LevelScreen::minusscore() {
    // Reading the flag also clears it, so a tap on the bar excuses one miss and no more. An
    // excused miss makes no sound either.
    if (std::exchange(bar_tapped, false)) {
        return;
    }
    play_sound("Tap_Incorrect.mp3");
    minus_popup = add_popup("-5", red, content.miss_rise);
    add_to_score(miss_points);
}

TextLabel* LevelScreen::add_popup(const char* text, glm::vec3 color, float rise) {
    // The popup starts where the finger was, so `touch_point` must be set before points are given.
    // It rises for half a second and then disappears at once.
    TextLabel* const popup = add_label(text, popup_text_size, touch_point);
    popup->set_color(color);
    popup->run(sequence(move_to(0.5f, touch_point + Vec2(0.0f, rise)), fade_out(0.0f)));
    return popup;
}

void LevelScreen::add_to_score(int points) {
    // There is no floor: a miss at 0 leaves -5.
    score += points;
    score_label->set_text(format_text("%d", score));
}

} // namespace moss
