/*
 * Checks the hint button, its trail and its cool-down, and the counted hints that get_hint()
 * spends. A hint plays its sound, sends a trail from an icon to its object and shows nine pictures
 * in turn until the button is back. Finished trails stay in the scene, so their count adds up.
 */
#include "levels/level_screens.h"
#include "platform/engine.h"
#include "tests/support/game_test.h"

namespace moss::testing {
namespace {

TEST(Hints, TheTrailRunsFromTheIconToTheFirstObjectNotYetFound) {
    Level game;
    game.tap(game.object(1));
    game.tap(game.object(3));
    game.effects.clear();
    game.tap("hint_btn.png");
    EXPECT_THAT(game.effects, ElementsAre("Hint.mp3"));
    EXPECT_THAT(game.node("hint_position.plist"), IsAt(395.19339, 60.532417));
    game.wait(1.1);
    EXPECT_THAT(game.node("hint_position.plist"), IsAt(411.167145, 353.051239));
}

TEST(Hints, TheCoolDownTakesEighteenSecondsAndRunsOnUnderAnOverlay) {
    Level game(1, 1920, 1080);
    // Looked up by index, because the button and the cool-down picture after it both start out as
    // hint_btn.png.
    const auto button = [&game] { return game.nodes()[2]; };
    game.tap("hint_btn.png");
    game.tap("Anim_01.png");
    game.tap("pause_btn.png");
    for (int frame = 1; frame <= 9; ++frame) {
        // Nine pictures of 2 s each make 18 s. One frame before each change the picture is still
        // up and the button still parked away.
        game.wait(119.0 / 60.0);
        EXPECT_EQ(game.nodes()[3].name, "Anim_0" + std::to_string(frame) + ".png");
        EXPECT_THAT(button(), IsAt(2000 * wide, 2000));
        game.wait(1.0 / 60.0);
    }
    EXPECT_THAT(button(), IsAt(92.691048 * wide, 82.496269));
    EXPECT_THAT(button(), HasScale(1.1669921875, 1.1669921875));
    EXPECT_EQ(game.nodes()[3].name, "Anim_09.png");
    EXPECT_EQ(game.nodes().back().name, "hint_part.plist");
    EXPECT_THAT(game.nodes().back(), IsAt(button().x, button().y));
    // The tap on Anim_01.png during the cool-down gave no second hint.
    EXPECT_EQ(game.count("hint_position.plist"), 1);

    game.tap("pause_play.png");
    game.tap("hint_btn.png");
    EXPECT_EQ(game.count("hint_position.plist"), 2);
}

TEST(Hints, WithEverythingFoundAHintIsOnlyItsSound) {
    Level game;
    game.find_objects(1, 15);
    game.tap("hint_btn.png");
    EXPECT_EQ(game.effects.back(), "Hint.mp3");
    // Each find sent one of these; the hint added none.
    EXPECT_EQ(game.count("hint_position.plist"), 15);
    EXPECT_EQ(game.count("Anim_01.png"), 1);
}

TEST(Hints, GetHintSpendsAndSavesCountedHintsWhileThereAreAny) {
    const Game game;
    const auto level = Level_Screen_5::create();
    HINTS = 1;
    level->get_hint();
    // With the count at 0, this second call plays no sound and does not take the count below 0.
    level->get_hint();
    EXPECT_EQ(HINTS, 0);
    EXPECT_EQ(game.saved(), "get_Hints=0\n");
    EXPECT_THAT(game.effects, ElementsAre("Hint.mp3"));
}

} // namespace
} // namespace moss::testing
