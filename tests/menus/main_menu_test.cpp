/*
 * Checks the menu's flying pictures, its buttons and its log of touches. Positions are in design
 * units, with a height of 768 and y going up, whatever the window's size.
 */
#include "tests/support/game_test.h"

namespace moss::testing {
namespace {

TEST(MainMenu, EachPictureFliesInAtItsTime) {
    struct Flight {
        const char* picture;
        double start_time;
        double from_x, from_y, to_x, to_y;
    };
    const Game game("", 1920, 1080);
    // The wait is in the loop's step, so step 0 looks at the scene before any time has passed.
    for (int step = 0; step <= 5; ++step, game.wait(0.5)) {
        for (const Flight& flight : {
                 Flight{"mainscreen_qv.png", 0.5, -1170, 550, 330, 550},
                 Flight{"mainscreen_m.png", 1.0, 1428, 450, 428, 450},
                 Flight{"bat.png", 1.0, 831.475647, 1544.735901, 831.475647, 544.735901},
                 Flight{"main_play.png", 1.5, 1740, 265, 740, 265},
                 Flight{"main_sound_btn.png", 1.5, 965, -1145, 965, 55},
             }) {
            // Each flight is linear and lasts one second. At 1.5 s mainscreen_m.png is halfway, at
            // x = 928 before widening.
            const double share = std::clamp(step * 0.5 - flight.start_time, 0.0, 1.0);
            EXPECT_THAT(game.node(flight.picture),
                        IsAt(std::lerp(flight.from_x, flight.to_x, share) * wide,
                             std::lerp(flight.from_y, flight.to_y, share)));
            EXPECT_THAT(game.node(flight.picture), HasScale(wide, 1));
        }
    }
}

TEST(MainMenu, ButtonsPulseAndAnswerOnlyWhereTheyAre) {
    Game game;
    // The play button reaches this place only at 2.5 s, so the tap finds nothing.
    game.tap(740.0f, 265.0f);
    game.wait(2.5);
    EXPECT_THAT(game.effects, IsEmpty());

    game.tap("main_sound_btn.png");
    game.wait(0.3);
    EXPECT_THAT(game.node("main_sound_off_btn.png"), HasScale(1.2, 1.2));
    game.tap("main_sound_off_btn.png");
    game.wait(0.6);
    EXPECT_THAT(game.node("main_sound_btn.png"), HasScale(1, 1));

    // The button answers the press itself; the touch is never lifted.
    game.touch(moss_touch_down, 740.0f, 265.0f);
    game.wait(1.0);
    EXPECT_THAT(game.effects, ElementsAre("Button.mp3"));
    EXPECT_EQ(game.nodes().front().name, "level_screen_bg.png");
}

TEST(MainMenu, LogsTouchesInDesignUnitsAtAnyWindowSize) {
    Game game("", 1920, 1080);
    game.log.clear();
    game.tap(128.0f, 192.0f);
    // A touch is logged with its place when it is lifted, so a cancelled one leaves no
    // coordinates.
    game.touch(moss_touch_down, 1.0f, 1.0f);
    game.touch(moss_touch_cancel, 1.0f, 1.0f);
    moss_surface_resized(960, 2160);
    // These are pixels from the top left. The view keeps its first shape and is stretched to the
    // window: 90 / 960 * 1365.33 = 128, and 1620 of 2160 down is 192 above the bottom.
    moss_touch(moss_touch_down, 0, 90.0f, 1620.0f);
    moss_touch(moss_touch_up, 0, 90.0f, 1620.0f);
    EXPECT_THAT(game.log, ElementsAre("x==>128.000000,y==>192.000000", "touch cancelled",
                                      "x==>128.000000,y==>192.000000"));
}

} // namespace
} // namespace moss::testing
