/*
 * Declares the layer that the levels share and the state that its source files work on together. A
 * derived class hands in its content, and from then on touches drive the play: on_touch_down
 * starts hints, sound and pause, then calls test_objects, and schedules level_complete once is_won
 * holds. The overlays stop the clock and the touches, and their buttons either resume play or
 * replace the scene. Steps that run later are passed on as member function pointers, so those take
 * the elapsed time even where they ignore it.
 */
#pragma once

#include "app/screen.h"
#include "levels/level_content.h"
#include "platform/scene/menu.h"
#include "platform/scene/particle_effect.h"
#include "platform/scene/text_label.h"

#include <array>
#include <tuple>

namespace moss {

/// A level: fifteen objects to find in 120 seconds, asked for a triple at a time.
///
/// Objects, icons and flags are indexed from 0, so object 1 is `objects[0]`. Nodes made in play
/// stay children of the layer until the scene goes; a member points at the latest of its kind.
class LevelScreen : public Screen {
public:
    bool init() override;

    /// Spends one of the counted `HINTS`. Nothing calls it: hints are free but for the cool-down.
    void get_hint();

protected:
    explicit LevelScreen(const LevelContent& level_content) : content(level_content) {}

private:
    static constexpr std::size_t triple_size = 3;
    static constexpr DesignPoint hint_button_point{92.691048, 82.496269};
    // The slots share one height and stand about 145.76 design units apart, so a change to one
    // calls for the same change to the others.
    static constexpr std::array<DesignPoint, triple_size> bar_slots{
        {{249.433212, 60.532417}, {395.19339, 60.532417}, {540.953613, 60.532417}}};

    // level_layout.cpp
    void add_bar();
    void add_icons();
    void add_objects();
    TextLabel* add_label(const char* text, float size, Vec2 position);
    ParticleEffect* add_effect(const char* file, Vec2 position);
    ParticleEffect* add_trail(const Sprite* from, const Sprite* to);
    float pop_scale() const { return mean_scale(1.3); }

    // level_touches.cpp
    bool on_touch_down(const Touch& touch) override;
    // Passes the touch on to Screen only in levels whose content sets logs_cancelled_touch; in the
    // others it does nothing.
    void on_touch_cancel(const Touch& touch) override;
    // Flips the switch first, because apply_sound_switch reads it. Switching off here sets the
    // music volume to 0 and does not pause the music.
    void sound_lvl();
    // Changes the picture through sound_button, so that sprite must exist before the first call.
    void apply_sound_switch();

    // level_finding.cpp
    void test_objects();
    void find_object(std::size_t index);
    bool is_triple_found(std::size_t triple) const;
    // An exact match, so found_count must go up once for each object: counting a find twice would
    // win the level early.
    bool is_won() const { return found_count == static_cast<int>(object_count); }
    void scoremethod();
    void minusscore();
    TextLabel* add_popup(const char* text, glm::vec3 color, float rise);
    void add_to_score(int points);
    // These four fix the triple, which makes each a member function without arguments.
    void Object_Adjust_1() { slide_into_bar(1); }
    void Object_Adjust_2() { slide_into_bar(2); }
    void Object_Adjust_3() { slide_into_bar(3); }
    void Object_Adjust_4() { slide_into_bar(4); }
    void slide_into_bar(std::size_t triple);

    // level_hints.cpp
    void show_hint();
    // Starts the cool-down from on_touch_down, just before show_hint, and so takes no elapsed
    // time, unlike the steps after it.
    void Anim_1();
    // From here each step shows its own frame and names the next step: frame 2 leads to Anim_3,
    // and so on until frame 9 leads to Anim_10. To drop or add a step, change the one before it
    // too.
    void Anim_2(float /*elapsed*/) { show_cooldown_frame(2, &LevelScreen::Anim_3); }
    void Anim_3(float /*elapsed*/) { show_cooldown_frame(3, &LevelScreen::Anim_4); }
    void Anim_4(float /*elapsed*/) { show_cooldown_frame(4, &LevelScreen::Anim_5); }
    void Anim_5(float /*elapsed*/) { show_cooldown_frame(5, &LevelScreen::Anim_6); }
    void Anim_6(float /*elapsed*/) { show_cooldown_frame(6, &LevelScreen::Anim_7); }
    void Anim_7(float /*elapsed*/) { show_cooldown_frame(7, &LevelScreen::Anim_8); }
    void Anim_8(float /*elapsed*/) { show_cooldown_frame(8, &LevelScreen::Anim_9); }
    void Anim_9(float /*elapsed*/) { show_cooldown_frame(9, &LevelScreen::Anim_10); }
    void Anim_10(float elapsed);
    void show_cooldown_frame(int frame, void (LevelScreen::*next_step)(float));

    // level_clock.cpp
    void start_clock();
    void stop_clock();
    void timer(float elapsed);

    // level_overlays.cpp
    using ButtonAction = void (LevelScreen::*)(ImageMenuItem* sender);
    // Both pointers come back because the callers keep the item and its menu in separate members;
    // std::tie relies on this order.
    std::tuple<ImageMenuItem*, Menu*> add_overlay_button(const char* file, DesignPoint point,
                                                         ButtonAction action);
    void pause();
    void pause_play(ImageMenuItem* sender);
    void hide_pause_overlay();
    void gameover();
    void level_complete(float elapsed);
    void add_stars();
    void home(ImageMenuItem* sender);
    void restart(ImageMenuItem* sender);
    void next_level(ImageMenuItem* sender);

    // Held by reference, so the content must outlive the screen. The levels pass constants of
    // static storage.
    const LevelContent& content;

    int time_left = 120; ///< Seconds.
    int clock_seconds = 0;
    int clock_minutes = 0;
    int score = 0;
    int found_count = 0;
    // on_touch_down sets this before it calls test_objects, so the touch on the bar is itself the
    // one forgiven.
    bool bar_tapped = false; ///< The next miss is forgiven.
    std::array<bool, object_count> hint_found{};
    std::array<bool, object_count> triple_found{};

    // These pointers and those below own nothing. They are null until the node is made, and the
    // scene tree keeps the nodes alive.
    Sprite* background = nullptr;
    Sprite* level_bar = nullptr;
    Sprite* hint_button = nullptr;
    Sprite* cooldown_sprite = nullptr;
    Sprite* pause_button = nullptr;
    Sprite* sound_button = nullptr;
    std::array<Sprite*, object_count> icons{};
    std::array<Sprite*, object_count> objects{};
    TextLabel* clock_label = nullptr;
    TextLabel* score_label = nullptr;

    TextLabel* plus_popup = nullptr;
    TextLabel* minus_popup = nullptr;
    ParticleEffect* find_burst = nullptr;
    ParticleEffect* find_trail = nullptr;
    ParticleEffect* hint_trail = nullptr;

    // Null until the first pause, which hide_pause_overlay relies on to tell that there is nothing
    // to hide.
    Sprite *pause_bg{}, *pause_frame{};
    ImageMenuItem *pause_home_item{}, *pause_restart_item{}, *pause_play_item{};
    Menu *pause_home_menu{}, *pause_restart_menu{}, *pause_play_menu{};

    Sprite *complete_bg{}, *complete_frame{}, *star_left{}, *star_middle{}, *star_right{};
    ImageMenuItem *complete_home_item{}, *complete_replay_item{}, *complete_next_item{};
    Menu *complete_home_menu{}, *complete_replay_menu{}, *complete_next_menu{};

    Sprite *gameover_bg{}, *gameover_frame{};
    ImageMenuItem *gameover_home_item{}, *gameover_replay_item{};
    Menu *gameover_home_menu{}, *gameover_replay_menu{};
};

} // namespace moss
