#pragma once

namespace moss {

bool is_sound_on();
void flip_sound_switch();

/// Plays a sound effect, if the sound is on.
void play_sound(const char* file);

/// The sound of every button.
void play_click();

} // namespace moss
