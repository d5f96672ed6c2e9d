// Pause, game over and level complete, and the ways out of a level. An overlay stops the clock and
// the layer's own touches, and nothing else; its buttons have listeners of their own.

#include "levels/level_screen.h"

#include "app/sound.h"
#include "platform/engine.h"

namespace moss {
namespace {

constexpr int above_overlays = 5; // A z-order.

/// The least scores at which the left, the middle and the right star pop.
constexpr std::array star_scores{0, 31, 61};

} // namespace

// The item is built, scaled and then moved into the menu, and the menu into the layer, which owns
// both from then on. The pointers returned own nothing.
std::tuple<ImageMenuItem*, Menu*>
LevelScreen::add_overlay_button(const char* file, DesignPoint point, ButtonAction action) {
    // bind_front fixes the screen as a bare pointer and leaves the sender open, so the button must
    // not outlive the screen. As a child of the layer it does not.
    auto item = std::make_unique<ImageMenuItem>(file, std::bind_front(action, this));
    item->set_scale(design_scale());
    Menu* const menu = add_child(std::make_unique<Menu>(std::move(item)));
    // The menu takes the place and the item takes the scale, which is why hiding a button later
    // means scaling its item.
    menu->set_position(place(point));
    return {menu->item(), menu};
}

// Each pause builds a new set of nodes and points the members at it. It runs inside on_touch_down,
// which still goes on to test_objects for the same touch.
void LevelScreen::pause() {
    pause_touches();
    play_click();
    pulse(pause_button);

    pause_bg = add_picture("pause_bg.png", screen_centre);
    pause_frame = add_picture("pause_frame.png", screen_centre);
    std::tie(pause_play_item, pause_play_menu) =
        add_overlay_button("pause_play.png", {512, 250}, &LevelScreen::pause_play);
    std::tie(pause_home_item, pause_home_menu) =
        add_overlay_button("pause_home.png", {312, 350}, &LevelScreen::home);
    std::tie(pause_restart_item, pause_restart_menu) =
        add_overlay_button("pause_restart.png", {712, 350}, &LevelScreen::restart);
    stop_clock();
}

// Undoes pause step by step: touches on, overlay hidden, clock running again from where it
// stopped.
void LevelScreen::pause_play(ImageMenuItem* /*sender*/) {
    resume_touches();
    play_click();
    hide_pause_overlay();
    start_clock();
}

void LevelScreen::hide_pause_overlay() {
    // pause sets all the parts together, so a null background means that the level was never
    // paused and the other pointers are null as well.
    if (pause_bg == nullptr) {
        return;
    }
    for (Sprite* const part : std::initializer_list<Sprite*>{pause_bg, pause_frame, pause_play_item,
                                                             pause_home_item, pause_restart_item}) {
        // Shrinking to nothing keeps the nodes alive. The play button's own callback comes through
        // here, so its item must survive the call.
        part->set_scale(0.0f);
    }
}

// Built like the pause overlay, but with no way back into play: both buttons replace the scene.
void LevelScreen::gameover() {
    pause_touches();
    play_sound("Level fail.mp3");

    gameover_bg = add_picture("game_over_bg.png", screen_centre);
    gameover_frame = add_picture("game_over_frame.png", screen_centre);
    std::tie(gameover_home_item, gameover_home_menu) =
        add_overlay_button("game_over_home.png", {400, 370}, &LevelScreen::home);
    std::tie(gameover_replay_item, gameover_replay_menu) =
        add_overlay_button("game_over_replay.png", {624, 370}, &LevelScreen::restart);
    stop_clock();
}

// Scheduled by on_touch_down half a second after the touch that finds the last object, hence the
// unused elapsed time.
void LevelScreen::level_complete(float /*elapsed*/) {
    pause_touches();
    hide_pause_overlay(); // Paused since the last find, its play button would revive the level.
    play_sound("Level complete.mp3");
    // Null when there is no further level to open. The unlock is saved before a button is pressed,
    // so leaving by the home button keeps it.
    if (content.unlock != nullptr) {
        save_unlock(*content.unlock);
    }

    complete_bg = add_picture("complete_bg.png", screen_centre);
    complete_frame = add_picture("complete_frame.png", screen_centre);
    // The labels used in play double as the result. They are lifted above the pictures just added,
    // which would otherwise cover them, and moved onto the frame.
    reorder_child(score_label, above_overlays);
    score_label->set_position(place({481.052185, 177.340256}));
    reorder_child(clock_label, above_overlays);
    clock_label->set_position(place({692.703979, 175.346863}));
    std::tie(complete_home_item, complete_home_menu) =
        add_overlay_button("complete_home.png", {310, 300}, &LevelScreen::home);
    std::tie(complete_replay_item, complete_replay_menu) =
        add_overlay_button("complete_reply.png", {512, 300}, &LevelScreen::restart);
    std::tie(complete_next_item, complete_next_menu) =
        add_overlay_button("complete_next.png", {710, 300}, &LevelScreen::next_level);
    add_stars();
    stop_clock();
}

/// All three are shown; the score only decides which of them pop.
void LevelScreen::add_stars() {
    star_left = add_picture("star_2.png", {400, 425});
    star_middle = add_picture("star_1.png", {512, 475});
    star_right = add_picture("star_3.png", {624, 425});

    const std::array stars{star_left, star_middle, star_right};
    // The thresholds rise from left to right, so the loop can end at the first one missed. A score
    // of 45 passes 0 and 31 but not 61, and pops the left and middle stars; a score below 0 pops
    // none.
    for (std::size_t i = 0; i < stars.size() && score >= star_scores[i]; ++i) {
        stars[i]->run(sequence(scale_to(0.1f, 0.0f), scale_to(1.0f, design_scale())));
    }
}

void LevelScreen::home(ImageMenuItem* /*sender*/) {
    play_click();
    engine().scenes.replace_scene(main_menu_scene(), page_turn_backwards(1.0f));
}

// Nothing is reset by hand: a new scene is asked for by the number of this level, and its counters
// start from their initialisers.
void LevelScreen::restart(ImageMenuItem* /*sender*/) {
    play_click();
    engine().scenes.replace_scene(level_scene(content.number), rotate_and_zoom(1.0f));
}

void LevelScreen::next_level(ImageMenuItem* /*sender*/) {
    play_click();
    // next_scene is called here and not earlier, so the next level is built on the press.
    engine().scenes.replace_scene(content.next_scene(), page_turn_backwards(0.5f));
}

} // namespace moss
