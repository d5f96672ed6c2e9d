/*
 * Gates sound effects on the MUSIC switch, which is read anew for each effect, so a flip counts
 * from the next one on.
 */
#include "app/sound.h"

#include "app/game_state.h"
#include "platform/engine.h"

namespace moss {

bool is_sound_on() {
    return MUSIC == 1;
}

void flip_sound_switch() {
    MUSIC = is_sound_on() ? 0 : 1;
}

void play_sound(const char* file) {
    if (is_sound_on()) {
        engine().audio.play_effect(file);
    }
}

void play_click() {
    play_sound("Button.mp3");
}

} // namespace moss
