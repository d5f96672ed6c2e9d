/*
 * Keeps the sound switch, the hints and the level flags in plain globals, and moves the flags from
 * and to the engine's store.
 */
#include "app/game_state.h"

#include "platform/core/log.h"
#include "platform/engine.h"

namespace moss {

int MUSIC = 1;
int HINTS = 0;
int LVL2_UNLOCK, LVL3_UNLOCK, LVL4_UNLOCK, LVL5_UNLOCK, LVL6_UNLOCK, LVL7_UNLOCK, LVL8_UNLOCK,
    LVL9_UNLOCK, LVL10_UNLOCK;

bool is_level_open(int level) {
    // Level 1 is tested first, because level_unlock(1) would index outside the table.
    return level == 1 || level_unlock(level).flag == 1;
}

void load_unlocks() {
    for (const LevelUnlock& unlock : level_unlocks) {
        unlock.flag = engine().store.get_integer(unlock.key);
        log_debug(format_text("%d", unlock.flag));
    }
}

void save_unlock(const LevelUnlock& unlock) {
    unlock.flag = 1;
    engine().store.set_integer(unlock.key, unlock.flag);
    engine().store.flush();
}

} // namespace moss
