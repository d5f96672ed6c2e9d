#include "levels/level_screen.h"

#include "platform/core/log.h"

namespace moss {

/// Starts a fresh second: the part of one that had run before a pause is not counted.
void LevelScreen::start_clock() {
    schedule(&LevelScreen::timer, 1.0f);
}

void LevelScreen::stop_clock() {
    unschedule(&LevelScreen::timer);
}

void LevelScreen::timer(float /*elapsed*/) {
    --time_left;
    clock_seconds = time_left % 60;
    clock_minutes = time_left / 60 % 60;
    clock_label->set_text(format_text("%02d:%02d", clock_minutes, clock_seconds));

    // With the last object found, the completion step is less than a tick away.
    if (time_left == 0 && !is_won()) {
        gameover();
    }
}

} // namespace moss
