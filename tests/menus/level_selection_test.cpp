/*
 * Checks paging, locks and the ways out of the level selection. Levels stand in pairs, 1 and 2 on
 * page 0 up to 9 and 10 on page 4, and each level but the first has a lock that moves with it. The
 * paging tests tap the two buttons, wait for the slide to end and let expect_page compare each
 * picture and lock with its place.
 */
#include "tests/support/game_test.h"

namespace moss::testing {
namespace {

constexpr const char* next = "level_screen_next.png";
constexpr const char* previous = "level_screen_prev.png";

/// The locks of levels 2 to 10.
std::vector<SeenNode> locks(const Game& game) {
    // Filtering keeps the scene's order, so index 0 is the lock of level 2.
    std::vector<SeenNode> nodes = game.nodes();
    std::erase_if(nodes, [](const SeenNode& node) { return node.name != "lock.png"; });
    return nodes;
}

void expect_page(const Game& game, int page) {
    for (int level = 1; level <= 10; ++level) {
        // Places 1 and 2 are on the page; lower ones wait off to the left and higher ones off to
        // the right. On page 1, level 3 has place 3 - 2 = 1 and level 5 has place 3.
        const int place = level - 2 * page;
        const double x = (place < 1 ? -1024 : place == 1 ? 280 : place == 2 ? 750 : 2024) * wide;
        EXPECT_THAT(game.node("level" + std::to_string(level) + "_screen.png"), IsAt(x, 340));
        if (level > 1) {
            EXPECT_THAT(locks(game).at(static_cast<std::size_t>(level - 2)), IsAt(x, 340));
        }
    }
}

TEST(LevelSelection, PagesStopAtBothEndsAndTheButtonsDim) {
    struct Step {
        const char* button;
        int page, previous_opacity, next_opacity;
    };
    Game game("", 1920, 1080);
    game.open_level_selection();
    // A tap at either end still clicks but turns no page. The previous button is at 50 before the
    // first turn, but at 100 when page 0 is reached again.
    for (const Step step :
         {Step{previous, 0, 50, 255}, Step{next, 1, 250, 255}, Step{next, 2, 250, 255},
          Step{next, 3, 250, 255}, Step{next, 4, 250, 100}, Step{next, 4, 250, 100},
          Step{previous, 3, 250, 255}, Step{previous, 2, 250, 255}, Step{previous, 1, 250, 255},
          Step{previous, 0, 100, 255}, Step{previous, 0, 100, 255}}) {
        game.effects.clear();
        game.tap(step.button);
        game.wait(0.5);
        expect_page(game, step.page);
        EXPECT_EQ(game.node(previous).opacity, step.previous_opacity);
        EXPECT_EQ(game.node(next).opacity, step.next_opacity);
        EXPECT_THAT(game.effects, ElementsAre("Button.mp3"));
    }
}

TEST(LevelSelection, RapidTapsLeaveEveryPictureInItsPlace) {
    for (const double gap : {0.0, 0.05, 0.3}) {
        const Game game("", 1920, 1080);
        game.open_level_selection();
        // The pages go 1, 2, 1, 2, 3, 4, 4, 3, 2. No tap may be lost, even when it comes during a
        // slide.
        for (const char* button :
             {next, next, previous, next, next, next, next, previous, previous}) {
            game.tap(button);
            game.wait(gap);
        }
        game.wait(0.5);
        expect_page(game, 2);
    }
}

TEST(LevelSelection, OnlyAFlagOfExactlyOneOpensALevel) {
    Game game("get_LVL2_UNLOCK=2\nget_LVL4_UNLOCK=1\n");
    game.open_level_selection();
    std::string shown;
    for (const SeenNode& lock : locks(game)) {
        shown += lock.visible ? 'L' : '-';
    }
    // The third letter is level 4. Level 2 stays locked, because its flag is 2.
    EXPECT_EQ(shown, "LL-LLLLLL");

    game.effects.clear();
    game.log.clear();
    game.tap("level2_screen.png");
    game.tap(next);
    game.wait(0.5);
    game.tap("level3_screen.png");
    game.tap("level4_screen.png");
    game.wait(1.0);
    // The click is from the next button and the scroll from opening level 4; the taps on the
    // locked levels 2 and 3 are silent.
    EXPECT_THAT(game.effects, ElementsAre("Button.mp3", "Scroll.mp3"));
    EXPECT_THAT(game.log, IsEmpty());
    EXPECT_EQ(game.nodes().front().name, "BG4.png");
}

TEST(LevelSelection, HomeLeadsToTheMenuWithoutATransition) {
    Game game;
    game.open_level_selection();
    game.tap("pause_home.png");
    game.wait(1.0 / 60.0);
    game.tap(1.0f, 1.0f);
    EXPECT_EQ(game.nodes().front().name, "main_screen_bg.png");
    EXPECT_EQ(game.log.back(), "x==>1.000000,y==>1.000000"); // It is already taking touches.
}

} // namespace
} // namespace moss::testing
