/*
 * Checks that the sound switch carries over between the menu and the levels, although they silence
 * the music differently: a level sets the volume to 0 and lets it play on, while the menu pauses
 * it.
 */
#include "tests/support/game_test.h"

namespace moss::testing {
namespace {

// Both are needed, since music muted in a level is still playing and music paused in the menu
// keeps full volume.
bool is_audible(MossMusic music) {
    return music.playing && music.volume == 1.0f;
}

TEST(SoundSwitch, OffInALevelMutesAndOnInTheMenuIsHeardAgain) {
    Level game;
    game.tap("level_sound_btn.png");
    game.miss();
    EXPECT_TRUE(game.music().playing);
    EXPECT_EQ(game.music().volume, 0.0f);
    EXPECT_EQ(game.count("level_sound_off_btn.png"), 1);

    game.tap("pause_btn.png");
    game.tap("pause_home.png");
    game.wait(2.5);
    EXPECT_FALSE(game.music().playing);
    game.tap("main_sound_off_btn.png");
    EXPECT_TRUE(is_audible(game.music()));
    EXPECT_EQ(game.count("main_sound_btn.png"), 1);
    EXPECT_THAT(game.effects,
                ElementsAre("Button.mp3")); // Only switching off in the level clicked.
}

TEST(SoundSwitch, OffInTheMenuPausesAndOnInALevelIsHeardAgain) {
    Game game;
    game.wait(2.5);
    game.tap("main_sound_btn.png");
    EXPECT_FALSE(game.music().playing);
    EXPECT_EQ(game.music().volume, 1.0f);

    game.open_level(1);
    EXPECT_EQ(game.music().volume, 0.0f);
    game.tap("level_sound_off_btn.png");
    EXPECT_TRUE(is_audible(game.music()));
    game.miss();
    // Taps made while the sound was off left no effects, so the miss is the first one recorded.
    EXPECT_THAT(game.effects, ElementsAre("Tap_Incorrect.mp3"));
    EXPECT_EQ(game.saved(), "");
}

} // namespace
} // namespace moss::testing
