#pragma once

// The little that the screens share. It lasts as long as the process.

#include <array>
#include <cstddef>

namespace moss {

constexpr int level_count = 10;

/// The sound switch: exactly 1 is on. It is never saved.
extern int MUSIC;

/// Counted hints. Nothing hands them out yet; see `LevelScreen::get_hint`.
extern int HINTS;

/// A level is open when its flag is exactly 1. Level 1 has no flag and is always open.
extern int LVL2_UNLOCK, LVL3_UNLOCK, LVL4_UNLOCK, LVL5_UNLOCK, LVL6_UNLOCK, LVL7_UNLOCK,
    LVL8_UNLOCK, LVL9_UNLOCK, LVL10_UNLOCK;

/// A level's flag, and the key under which it is saved.
struct LevelUnlock {
    int& flag;
    const char* key;
};

inline constexpr std::array<LevelUnlock, level_count - 1> level_unlocks{{
    {LVL2_UNLOCK, "get_LVL2_UNLOCK"},
    {LVL3_UNLOCK, "get_LVL3_UNLOCK"},
    {LVL4_UNLOCK, "get_LVL4_UNLOCK"},
    {LVL5_UNLOCK, "get_LVL5_UNLOCK"},
    {LVL6_UNLOCK, "get_LVL6_UNLOCK"},
    {LVL7_UNLOCK, "get_LVL7_UNLOCK"},
    {LVL8_UNLOCK, "get_LVL8_UNLOCK"},
    {LVL9_UNLOCK, "get_LVL9_UNLOCK"},
    {LVL10_UNLOCK, "get_LVL10_UNLOCK"},
}};

/// For levels 2 to 10.
constexpr const LevelUnlock& level_unlock(int level) {
    return level_unlocks[static_cast<std::size_t>(level - 2)];
}

bool is_level_open(int level);

/// Reads every flag from the store, and logs it.
void load_unlocks();

/// Sets the flag, and saves it at once.
void save_unlock(const LevelUnlock& unlock);

} // namespace moss
