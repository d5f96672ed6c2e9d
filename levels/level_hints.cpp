// The hint and its cool-down, which runs on under every overlay and ends only with the scene.

#include "levels/level_screen.h"

#include "app/sound.h"
#include "platform/core/log.h"
#include "platform/engine.h"

namespace moss {
namespace {

constexpr DesignPoint out_of_reach{2000, 2000};
constexpr float cooldown_frame_seconds = 2.0f;

} // namespace

void LevelScreen::show_hint() {
    play_sound("Hint.mp3");
    for (std::size_t index = 0; index < object_count; ++index) {
        if (!hint_found[index]) {
            hint_trail = add_trail(icons[index], objects[index]);
            return;
        }
    }
}

void LevelScreen::get_hint() {
    if (HINTS > 0) {
        --HINTS;
        engine().store.set_integer("get_Hints", HINTS);
        engine().store.flush();
        show_hint();
    }
}

void LevelScreen::Anim_1() {
    hint_button->set_position(place(out_of_reach));
    show_cooldown_frame(1, &LevelScreen::Anim_2);
}

void LevelScreen::show_cooldown_frame(int frame, void (LevelScreen::*next_step)(float)) {
    cooldown_sprite->set_picture(format_text("Anim_%02d.png", frame));
    schedule_once(next_step, cooldown_frame_seconds);
}

// The last frame stays: it is only a ring, and the button shows through it.
void LevelScreen::Anim_10(float /*elapsed*/) {
    hint_button->set_position(place(hint_button_point));
    find_trail = add_effect("hint_part.plist", hint_button->position());
}

} // namespace moss
