/*
 * Runs the main menu: its pictures start beyond the screen and fly in by stages, and touches then
 * lead to the level selection or flip the sound. init places everything at its start and schedules
 * three steps, each of which sends its sprites to their targets. The sound switch is shared with
 * the levels, so the menu brings the audio into line with it on opening and after each flip.
 */
#include "menus/main_menu.h"

#include "app/navigation.h"
#include "app/sound.h"
#include "platform/engine.h"

namespace moss {
namespace {

/// Where a picture waits beyond the screen, and where the intro takes it.
struct Flight {
    DesignPoint start;
    DesignPoint target;
};

// Each flight changes one coordinate: the upper title moves 1500 units right, the lower title and
// the play button 1000 left, and the bat 1000 down.
constexpr Flight title_upper_flight{{-1170, 550}, {330, 550}};
constexpr Flight title_lower_flight{{1428, 450}, {428, 450}};
constexpr Flight bat_flight{{831.475647, 1544.735901}, {831.475647, 544.735901}};
constexpr Flight play_button_flight{{1740, 265}, {740, 265}};

constexpr DesignPoint sound_button_point{965, 55};
constexpr Vec2 sound_button_drop{0.0f, 1200.0f}; // Not scaled.

constexpr float swing_degrees = 20.0f;
constexpr float swing_seconds = 1.5f;

const char* sound_button_picture() {
    return is_sound_on() ? "main_sound_btn.png" : "main_sound_off_btn.png";
}

// Pauses the audio, where a level mutes it by volume. Each screen therefore has to undo the
// other's way when the sound comes back on.
void apply_sound_switch() {
    Audio& audio = engine().audio;
    if (is_sound_on()) {
        audio.resume_all_effects();
        audio.resume_music();
    } else {
        audio.pause_all_effects();
        audio.pause_music();
    }
}

} // namespace

bool HelloWorld::init() {
    if (!Screen::init()) {
        return false;
    }
    background = add_picture("main_screen_bg.png", screen_centre);
    title_upper = add_picture("mainscreen_qv.png", title_upper_flight.start);
    title_lower = add_picture("mainscreen_m.png", title_lower_flight.start);
    bat = add_picture("bat.png", bat_flight.start);
    // The two turns cancel out, so the bat is back at its first angle every 3 seconds and does not
    // drift as the swing repeats.
    bat->run(repeat_forever(sequence(rotate_by(swing_seconds, -swing_degrees),
                                     rotate_by(swing_seconds, swing_degrees))));
    play_button = add_picture("main_play.png", play_button_flight.start);

    apply_sound_switch();
    sound_button = add_scaled(std::make_unique<Sprite>(sound_button_picture()),
                              place(sound_button_point) - sound_button_drop);

    // A flight takes 1 second and the steps start half a second apart, so they overlap; the last
    // one ends about 2.5 seconds in.
    schedule_once(&HelloWorld::load_txt1, 0.5f);
    schedule_once(&HelloWorld::load_txt2, 1.0f);
    schedule_once(&HelloWorld::load_btn, 1.5f);
    listen_to_touches();
    return true;
}

void HelloWorld::load_txt1(float /*elapsed*/) {
    fly_in(title_upper, title_upper_flight.target);
}

void HelloWorld::load_txt2(float /*elapsed*/) {
    fly_in(title_lower, title_lower_flight.target);
    fly_in(bat, bat_flight.target);
}

void HelloWorld::load_btn(float /*elapsed*/) {
    fly_in(play_button, play_button_flight.target);
    fly_in(sound_button, sound_button_point);
}

void HelloWorld::fly_in(Sprite* sprite, DesignPoint target) const {
    // The easing pulls back a little before the move and overshoots the target before settling on
    // it.
    sprite->run(ease_back_in_out(move_to(1.0f, place(target))));
}

bool HelloWorld::on_touch_down(const Touch& touch) {
    track(touch);
    if (is_touched(play_button)) {
        Click_Sound();
        pulse(play_button);
        engine().scenes.replace_scene(level_selection_scene(), page_turn_backwards(1.0f));
    }
    if (is_touched(sound_button)) {
        pulse(sound_button);
        Sound_Clicked();
    }
    return true;
}

void HelloWorld::Sound_Clicked() {
    // Must come first, as the picture and the audio calls below all read the switch.
    flip_sound_switch();
    sound_button->set_picture(sound_button_picture());
    if (is_sound_on()) {
        // Without this, music muted in a level would resume at volume 0 and stay silent.
        engine().audio.set_music_volume(1.0f); // A level may have switched off by muting.
    }
    apply_sound_switch();
}

void HelloWorld::Click_Sound() {
    play_click();
}

} // namespace moss
