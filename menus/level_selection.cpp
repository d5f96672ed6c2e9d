/*
 * Shows the levels two to a page, lets the player leaf through them and starts the one touched.
 * All pictures and locks are made once in init, those of other pages parked beyond the screen, and
 * the page number decides through place_of where each belongs. A page turn changes that number and
 * then slides the pictures and locks to their new places. Touches on a level count only if it is
 * open, whatever its lock shows.
 */
#include "menus/level_selection.h"

#include "app/navigation.h"
#include "app/sound.h"
#include "platform/core/log.h"
#include "platform/engine.h"

namespace moss {
namespace {

// Pages count from 0, so ten levels give 10 / 2 - 1 = 4. This needs an even number of levels: with
// eleven it would still be 4, and level 11, on page 5, could not be reached.
constexpr int last_page = level_count / 2 - 1;

constexpr DesignPoint left_hidden_place{-1024, 340};
constexpr DesignPoint left_display_place{280, 340};
constexpr DesignPoint right_display_place{750, 340};
constexpr DesignPoint right_hidden_place{2024, 340};

// The page buttons are dimmed at the ends, but never disabled.
constexpr std::uint8_t unused_prev_opacity = 50;
constexpr std::uint8_t usable_prev_opacity = 250;
constexpr std::uint8_t at_end_opacity = 100;

constexpr float shine_seconds = 500.0f;
constexpr float slide_seconds = 0.5f;

int page_of(int level) {
    // Levels 1 and 2 give page 0, levels 9 and 10 give page 4.
    return (level - 1) / 2;
}

} // namespace

bool Level_Scene::init() {
    if (!Screen::init()) {
        return false;
    }
    background = add_picture("level_screen_bg.png", screen_centre);
    shine_effect =
        add_scaled(std::make_unique<ParticleEffect>("Moss_Lantern_Shinnig_Particle.plist"),
                   place(screen_centre));
    shine_effect->set_duration(shine_seconds);
    title_text = add_picture("level_screen_text.png", {512, 590});
    for (int level = 1; level <= level_count; ++level) {
        picture_of(level) = add_picture(format_text("level%d_screen.png", level), place_of(level));
    }
    next_button = add_picture("level_screen_next.png", {950, 90});
    prev_button = add_picture("level_screen_prev.png", {70, 90});
    prev_button->set_opacity(unused_prev_opacity);
    // Starts at 2 because level 1 has no lock. The locks are added after the pictures, at the same
    // places.
    for (int level = 2; level <= level_count; ++level) {
        lock_of(level) = add_picture("lock.png", place_of(level));
    }
    home_button = add_picture("pause_home.png", {512, 90});

    // Needs all the locks in place, as it goes through each of them.
    hidelock();
    listen_to_touches();
    return true;
}

void Level_Scene::hidelock() {
    for (int level = 2; level <= level_count; ++level) {
        // A lock is hidden and not removed, so turn_to can go on moving it with its picture.
        lock_of(level)->set_visible(!is_level_open(level));
    }
}

DesignPoint Level_Scene::place_of(int level) const {
    if (page_of(level) != page) {
        // On page 1, levels 1 and 2 wait on the left, 3 and 4 are shown, and 5 to 10 wait on the
        // right.
        return page_of(level) < page ? left_hidden_place : right_hidden_place;
    }
    return level % 2 == 1 ? left_display_place : right_display_place;
}

// Every test runs, whatever the earlier ones found.
bool Level_Scene::on_touch_down(const Touch& touch) {
    track(touch);
    if (is_touched(home_button)) {
        home();
        pulse(home_button);
    }
    if (is_touched(next_button)) {
        show_next_page();
    }
    if (is_touched(prev_button)) {
        show_previous_page();
    }
    for (int level = 1; level <= level_count; ++level) {
        if (is_level_open(level) && is_touched(picture_of(level))) {
            launch(level);
        }
    }
    return true;
}

void Level_Scene::on_touch_up(const Touch& touch) {
    track(touch); // Unlike the other screens, this one logs nothing.
}

void Level_Scene::home() {
    play_click();
    pulse_quickly(home_button);
    engine().scenes.replace_scene(main_menu_scene());
}

void Level_Scene::show_next_page() {
    play_click();
    pulse(next_button);
    // Brightened here because turn_to only ever dims this button, on reaching page 0.
    prev_button->set_opacity(usable_prev_opacity);
    if (page < last_page) {
        turn_to(page + 1);
    }
}

void Level_Scene::show_previous_page() {
    play_click();
    pulse(prev_button);
    if (page > 0) {
        turn_to(page - 1);
    }
}

void Level_Scene::turn_to(int new_page) {
    const int old_page = page;
    // Set before the loop, since place_of reads it.
    page = new_page;
    for (int level = 1; level <= level_count; ++level) {
        // Moving just the old and the new page is enough for steps of one. A jump from page 0 to 2
        // would leave page 1 waiting on the right, though it belongs on the left.
        if (page_of(level) == old_page || page_of(level) == page) {
            picture_of(level)->run(move_to(slide_seconds, place(place_of(level))));
            // lock_of subtracts 2, so level 1 would index far outside the array.
            if (level > 1) {
                lock_of(level)->run(move_to(slide_seconds, place(place_of(level))));
            }
        }
    }
    next_button->set_opacity(page == last_page ? at_end_opacity : opaque);
    if (page == 0) {
        prev_button->set_opacity(at_end_opacity);
    }
}

void Level_Scene::launch(int level) {
    play_sound("Scroll.mp3");
    pulse(picture_of(level));
    engine().scenes.replace_scene(level_scene(level), rotate_and_zoom(1.0f));
}

} // namespace moss
