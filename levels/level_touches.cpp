// What a touch on the level screen sets going.

#include "levels/level_screen.h"

#include "app/sound.h"
#include "platform/engine.h"

namespace moss {
namespace {

constexpr float completion_delay = 0.5f;

} // namespace

// Every step runs, whatever the earlier ones did. The buttons lie inside the bar's box, so the
// miss that a touch on one of them ends in is forgiven.
bool LevelScreen::on_touch_down(const Touch& touch) {
    track(touch);
    if (is_touched(hint_button)) {
        pulse_quickly(hint_button);
        Anim_1();
        show_hint();
    }
    if (is_touched(sound_button)) {
        play_click();
        pulse(sound_button);
        sound_lvl();
    }
    if (is_touched(level_bar)) {
        bar_tapped = true;
    }
    if (is_touched(pause_button)) {
        pause();
    }
    test_objects();
    if (is_won()) {
        schedule_once(&LevelScreen::level_complete, completion_delay);
    }
    return true;
}

void LevelScreen::on_touch_cancel(const Touch& touch) {
    if (content.logs_cancelled_touch) {
        Screen::on_touch_cancel(touch);
    }
}

void LevelScreen::sound_lvl() {
    flip_sound_switch();
    apply_sound_switch();
    if (is_sound_on()) {
        engine().audio.resume_music(); // The main menu may have switched off by pausing.
    }
}

void LevelScreen::apply_sound_switch() {
    engine().audio.set_music_volume(is_sound_on() ? 1.0f : 0.0f);
    sound_button->set_picture(is_sound_on() ? "level_sound_btn.png" : "level_sound_off_btn.png");
}

} // namespace moss
