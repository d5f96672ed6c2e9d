/*
 * Checks the pause, game-over and completion overlays: what they show, how they stop the level
 * beneath and where their buttons lead. expect_on_top compares the last nodes of the scene with a
 * table, and expect_frozen shows that neither time nor touches get through. Waits are cut to
 * frames of 1/60 s to look just before and just after a change. A closed pause is scaled to
 * nothing, not removed, so its nodes can still be looked up by name.
 */
#include "tests/support/game_test.h"

namespace moss::testing {
namespace {

/// The scene ends with these nodes, in this order, on a wide screen.
void expect_on_top(const Game& game, const std::vector<Placed>& expected) {
    const std::vector<SeenNode> nodes = game.nodes();
    expect_placed(nodes.end() - std::ssize(expected), expected);
}

void expect_frozen(const Game& game) {
    // A miss would cost 5 points and 130 s would outlast the whole clock, so a level that still
    // ran would change this pair.
    const std::pair before{game.clock(), game.score()};
    game.miss();
    game.wait(130.0);
    EXPECT_EQ(std::pair(game.clock(), game.score()), before);
}

TEST(Overlays, PauseStopsTheClockAndTouchesAndDropsThePartOfASecond) {
    Level game(1, 1920, 1080);
    // The pause comes 0.9 s into a second. If that part were kept, the clock would tick 0.1 s
    // after play; instead it takes a full second.
    game.wait(0.9);
    game.tap("pause_btn.png");
    EXPECT_THAT(game.log, IsEmpty()); // Not even this touch's end is heard.
    expect_on_top(game, {{"pause_bg.png", 512, 384},
                         {"pause_frame.png", 512, 384},
                         {"pause_play.png", 512, 250},
                         {"pause_home.png", 312, 350},
                         {"pause_restart.png", 712, 350}});
    expect_frozen(game);

    game.tap("pause_play.png");
    EXPECT_THAT(game.effects, ElementsAre("Button.mp3", "Button.mp3"));
    EXPECT_THAT(game.node("pause_bg.png"), HasScale(0, 0));
    game.wait(59.0 / 60.0);
    EXPECT_EQ(game.clock(), "01:59");
    game.wait(1.0 / 60.0);
    EXPECT_EQ(game.clock(), "01:58");

    game.tap("pause_home.png"); // Hidden now, so this is a plain miss.
    game.wait(1.0);
    EXPECT_EQ(game.score(), "-5");
}

TEST(Overlays, TheHundredAndTwentiethTickEndsTheGameAndSavesNothing) {
    // The clock already stands at 01:59, one tick in, so 59 more make 60, and the 60 seconds after
    // that make 120.
    Level game(1, 1920, 1080);
    game.wait(59.0);
    EXPECT_EQ(game.clock(), "01:00");
    game.wait(60.0 - 1.0 / 60.0);
    EXPECT_EQ(game.clock(), "00:01");
    EXPECT_THAT(game.effects, IsEmpty());

    game.wait(1.0 / 60.0);
    EXPECT_EQ(game.clock(), "00:00");
    expect_on_top(game, {{"game_over_bg.png", 512, 384},
                         {"game_over_frame.png", 512, 384},
                         {"game_over_home.png", 400, 370},
                         {"game_over_replay.png", 624, 370}});
    expect_frozen(game);
    EXPECT_THAT(game.effects, ElementsAre("Level fail.mp3"));
    EXPECT_EQ(game.saved(), "");
}

TEST(Overlays, CompletionComesHalfASecondAfterTheLastFindWithTheLabelsOnTop) {
    Level game(1, 1920, 1080);
    game.find_objects(1, 15);
    game.wait(29.0 / 60.0);
    game.miss(); // It still counts, and does not put the completion off.
    EXPECT_EQ(game.saved(), "");

    game.wait(1.0 / 60.0);
    EXPECT_EQ(game.saved(), "get_LVL2_UNLOCK=1\n");
    EXPECT_EQ(game.effects.back(), "Level complete.mp3");
    // The score shown includes the late miss: 15 * 10 - 5 = 145.
    expect_on_top(game, {{"complete_bg.png", 512, 384},
                         {"complete_frame.png", 512, 384},
                         {"complete_home.png", 310, 300},
                         {"complete_reply.png", 512, 300},
                         {"complete_next.png", 710, 300},
                         {"star_2.png", 400, 425},
                         {"star_1.png", 512, 475},
                         {"star_3.png", 624, 425},
                         {"145", 481.052185, 177.340256},
                         {"01:59", 692.703979, 175.346863}});
    expect_frozen(game);
}

TEST(Overlays, TheScoreDecidesWhichStarsPop) {
    // The scores sit on both sides of each limit: 65 pops three stars but 60 two, 35 two but 30
    // one, and 0 one but -5 none.
    for (const auto& [score, popping] : {std::pair{150, "LMR"},
                                         {85, "LMR"},
                                         {65, "LMR"},
                                         {60, "LM-"},
                                         {35, "LM-"},
                                         {30, "L--"},
                                         {0, "L--"},
                                         {-5, "---"}}) {
        const Level game;
        // All 15 finds make 150, so a score of 65 needs (150 - 65) / 5 = 17 misses, and -5 needs
        // 31.
        game.miss((150 - score) / 5);
        game.find_objects(1, 15);
        // This is 0.1 s after completion, when a star that pops is still at scale 0 and the others
        // are not.
        game.wait(0.6);
        const auto mark = [&game](const char* star, char letter) {
            return game.node(star).scale_x < 0.001f ? letter : '-';
        };
        EXPECT_EQ((std::string{mark("star_2.png", 'L'), mark("star_1.png", 'M'),
                               mark("star_3.png", 'R')}),
                  popping)
            << score;
        game.wait(1.0);
        EXPECT_THAT(game.node("star_2.png"), HasScale(1, 1));
    }
}

TEST(Overlays, ALevelWonAsTheClockRunsOutIsNotLost) {
    const Level game;
    // This leaves 0.2 s on the clock, less than the half second from the last find to completion,
    // so the clock reaches zero in between.
    game.wait(118.8);
    game.find_objects(1, 15);
    game.wait(5.0);
    EXPECT_EQ(game.count("game_over_bg.png"), 0);
    EXPECT_EQ(game.count("complete_bg.png"), 1);
    EXPECT_EQ(game.clock(), "00:00");
}

TEST(Overlays, CompletionTakesDownAPauseAndRunsOnce) {
    Level game;
    game.find_objects(1, 15);
    game.tap("pause_btn.png");
    game.touch(moss_touch_down, 512.0f, 220.0f); // Held on the play button as the overlay goes.
    game.wait(0.5);
    game.effects.clear();
    game.touch(moss_touch_up, 512.0f, 220.0f);
    // These taps go to where the pause buttons were. Neither those nor the completion's buttons
    // answer, and no miss is heard.
    game.tap(512.0f, 220.0f);
    game.tap(312.0f, 390.0f);
    game.tap(712.0f, 390.0f);

    expect_frozen(game);
    EXPECT_THAT(game.effects, IsEmpty());
    EXPECT_THAT(game.node("pause_frame.png"), HasScale(0, 0));
    EXPECT_EQ(game.count("complete_bg.png"), 1);
}

TEST(Overlays, EachButtonLeadsToAFreshSceneInItsOwnTime) {
    struct Way {
        std::string button;
        const char* background;
        double seconds;
    };
    for (const Way& way :
         {Way{"pause_home.png", "main_screen_bg.png", 1.0},
          Way{"pause_restart.png", "BG2.png", 1.0},
          Way{"game_over_home.png", "main_screen_bg.png", 1.0},
          Way{"game_over_replay.png", "BG2.png", 1.0},
          Way{"complete_home.png", "main_screen_bg.png", 1.0},
          Way{"complete_reply.png", "BG2.png", 1.0}, Way{"complete_next.png", "BG3.png", 0.5}}) {
        SCOPED_TRACE(way.button);
        Level game(2);
        // Ways that need no completion still find one object, so that there is a +10 label which
        // the fresh scene must not have.
        game.find_objects(1, way.button.starts_with("complete") ? 15 : 1);
        if (way.button.starts_with("pause")) {
            game.tap("pause_btn.png");
        }
        // Long enough to run out the clock for the game-over buttons, while a paused or completed
        // level stays as it is.
        game.wait(120.0);
        game.effects.clear();
        game.tap(way.button);
        EXPECT_THAT(game.effects, ElementsAre("Button.mp3"));

        game.wait(way.seconds - 1.0 / 60.0);
        game.log.clear();
        // The old scene is already deaf, so this tap leaves no line, while the one a frame later
        // is logged by the new scene.
        game.tap(1.0f, 1.0f);
        game.wait(1.0 / 60.0);
        game.tap(2.0f, 2.0f);
        EXPECT_THAT(game.log, ElementsAre("x==>2.000000,y==>2.000000"));
        EXPECT_EQ(game.nodes().front().name, way.background);
        EXPECT_EQ(game.count("+10"), 0);
    }
}

} // namespace
} // namespace moss::testing
