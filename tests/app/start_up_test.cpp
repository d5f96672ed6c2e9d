/*
 * Drives the program through its moss_ functions: start-up, the visible area, the background and
 * calls outside the program's life. A Game starts the program with a given save text and window
 * size and ends it when destroyed, so the calls have an effect only while one exists.
 */
#include "platform/engine.h"
#include "tests/support/game_test.h"

namespace moss::testing {
namespace {

TEST(StartUp, LogsTheHookThenEachUnlockInOrderAndRunsTheMenuWithMusic) {
    Game game("get_LVL10_UNLOCK=1\nget_LVL3_UNLOCK=7\n");
    // The values are logged as stored, for levels 2 to 10 and not in the order of the save: level
    // 3 gives the 7, level 10 the 1 and the others 0.
    EXPECT_THAT(game.log, ElementsAre("native_start", "0", "7", "0", "0", "0", "0", "0", "0", "1"));
    EXPECT_EQ(game.nodes().front().name, "main_screen_bg.png");
    EXPECT_TRUE(game.music().playing);

    const auto [red, green, blue, alpha, depth, stencil] = moss_context_attributes();
    EXPECT_THAT((std::array{red, green, blue, alpha, depth, stencil}),
                ElementsAre(8, 8, 8, 8, 24, 8));
}

TEST(StartUp, TheVisibleWidthFollowsTheScreenRoundedUp) {
    // The visible height stays 768 and the width is 768 * width / height, rounded up: 1920 x 1080
    // gives 1365.33, so 1366.
    for (const auto [width, height, visible_width] : {std::array{1024, 768, 1024},
                                                      {2048, 1536, 1024},
                                                      {1920, 1080, 1366},
                                                      {1280, 720, 1366},
                                                      {800, 480, 1280},
                                                      {600, 800, 576}}) {
        const Game game("", width, height);
        const SeenNode background = game.nodes().front();
        EXPECT_THAT(background, IsAt(visible_width / 2.0, 384));
        EXPECT_THAT(background, HasScale(visible_width / 1024.0, 1));
    }
}

TEST(StartUp, TheBackgroundStopsTimeAndTouchesAndPausesOnlySoundThatIsOn) {
    Level game;
    moss_enter_background();
    // If time ran on in the background, these ten seconds would bring the clock to 01:49.
    game.wait(10.0);
    game.miss();
    EXPECT_EQ(game.clock(), "01:59");
    EXPECT_EQ(game.score(), "0");
    EXPECT_FALSE(game.music().playing);
    moss_enter_foreground();
    game.wait(1.0);
    EXPECT_EQ(game.clock(), "01:58");
    EXPECT_TRUE(game.music().playing);

    game.tap("level_sound_btn.png");
    moss_enter_background();
    EXPECT_TRUE(game.music().playing); // Muted, and left alone.
    // Pausing by hand shows that coming back does not start the music while the switch is off.
    engine().audio.pause_music();
    moss_enter_foreground();
    EXPECT_FALSE(game.music().playing);
}

TEST(StartUp, GoingToTheBackgroundSavesWhatIsStillUnsaved) {
    const Game game;
    engine().store.set_integer("late", 1);
    moss_enter_background();
    EXPECT_EQ(game.saved(), "late=1\n");
}

TEST(StartUp, NothingIsDeliveredBeforeTheStartOrAfterTheEnd) {
    const auto call_everything = [] {
        EXPECT_FALSE(moss_surface_ready({1024, 768, ".", ".", 0, false}));
        moss_surface_resized(10, 10);
        moss_update(1.0);
        moss_draw();
        moss_touch(moss_touch_down, 0, 1.0f, 1.0f);
        moss_enter_background();
        moss_enter_foreground();
        EXPECT_FALSE(moss_inspect(nullptr, nullptr).playing);
        moss_shut_down();
    };
    call_everything();
    // The temporary Game starts and ends within this statement, so the calls after it come after
    // the end.
    EXPECT_TRUE(Game().music().playing);
    call_everything();
}

} // namespace
} // namespace moss::testing
