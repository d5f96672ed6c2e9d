#pragma once

// The ten levels. Each has a small file of its own, with its content and its two factories.

#include "levels/level_screen.h"

namespace moss {

// NOLINTBEGIN(bugprone-macro-parentheses): the argument is a type.
#define MOSS_DECLARE_LEVEL(Name)                                                                   \
    class Name final : public LevelScreen {                                                        \
    public:                                                                                        \
        Name();                                                                                    \
        static std::unique_ptr<Name> create();                                                     \
        static std::unique_ptr<Scene> create_scene();                                              \
    }
// NOLINTEND(bugprone-macro-parentheses)

MOSS_DECLARE_LEVEL(Level_Screen_1);
MOSS_DECLARE_LEVEL(Level_Screen_2);
MOSS_DECLARE_LEVEL(Level_Screen_3);
MOSS_DECLARE_LEVEL(Level_Screen_4);
MOSS_DECLARE_LEVEL(Level_Screen_5);
MOSS_DECLARE_LEVEL(Level_Screen_6);
MOSS_DECLARE_LEVEL(Level_Screen_7);
MOSS_DECLARE_LEVEL(Level_Screen_8);
MOSS_DECLARE_LEVEL(Level_Screen_9);
MOSS_DECLARE_LEVEL(Level_Screen_10);

#undef MOSS_DECLARE_LEVEL

} // namespace moss
