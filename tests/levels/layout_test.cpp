/*
 * Compares a freshly opened level with a table of expected nodes, then goes through the ten levels
 * for details in which they differ. The first test matches nodes by index, so adding or moving one
 * shifts those that follow.
 */
#include "tests/support/game_test.h"

namespace moss::testing {
namespace {

TEST(LevelLayout, ThirtyEightNodesStandInOrderOnAWideScreen) {
    const Game game("", 1920, 1080);
    game.open_level_selection();
    game.tap("level1_screen.png");
    game.wait(0.9);
    const std::vector<SeenNode> nodes = game.nodes();
    ASSERT_EQ(nodes.size(), 38U);

    // These x values are for a view 1024 wide; on this one, 1366 wide, the background's 512
    // becomes 683.
    std::vector<Placed> rows{{"BG1.png", 512, 384},
                             {"level_bar.png", 512, 92},
                             {"hint_btn.png", 92.691048, 82.496269},
                             {"hint_btn.png", 92.691048, 82.496269},
                             {"level_sound_btn.png", 968, 65},
                             {"pause_btn.png", 658, 65},
                             {"00:00", 859.429688, 96},
                             {"0", 859.429688, 31.573494}};
    for (int k = 1; k <= 15; ++k) {
        // From 9 on the icons wait in the middle column, whatever place they take later. Those
        // after the third wait below the screen.
        const double x = k == 1 || k == 4 || k == 7 ? 249.433212
                         : k == 3 || k == 6         ? 540.953613
                                                    : 395.19339;
        rows.push_back({game.icon(k), x, k <= 3 ? 60.532417 : -1470});
    }
    rows.push_back({game.object(1), 41.774792, 626.601196});
    expect_placed(nodes.begin(), rows);
    for (int k = 1; k <= 15; ++k) {
        // Eight nodes and 15 icons come first, so object 1 is at index 23 and object 15 at 37.
        const SeenNode& object = nodes[22 + static_cast<std::size_t>(k)];
        const double size = k == 5 ? 0.9 : 1.0;
        EXPECT_EQ(object.name, game.object(k));
        EXPECT_THAT(object, HasScale(size * wide, size));
        EXPECT_EQ(object.opacity, k == 1 || k == 7 ? 200 : 255);
    }
}

TEST(LevelLayout, LevelsDifferInTheirAdRequestCancelLineAndMissRise) {
    for (int level = 1; level <= 10; ++level) {
        SCOPED_TRACE(level);
        Game game(Game::all_levels_open);
        game.open_level(level);
        const auto lines_with = [&game](const char* text) {
            return std::count_if(game.log.begin(), game.log.end(), [text](const std::string& line) {
                return line.find(text) != std::string::npos;
            });
        };
        game.touch(moss_touch_down, 300.0f, 760.0f);
        game.touch(moss_touch_cancel, 0.0f, 0.0f);
        game.wait(0.5);

        // One request in levels 1, 3, 6 and 9, none in the others.
        EXPECT_EQ(lines_with("openURL"), level == 1 || level % 3 == 0 ? 1 : 0);
        EXPECT_EQ(lines_with("touch cancelled"), level <= 5 ? 1 : 0);
        // The label rises from the touch at 760, by 51 in levels 1 to 4 and by 50.75 from 5 on.
        EXPECT_THAT(game.node("-5"), IsAt(300, level <= 4 ? 811 : 810.75));
    }
}

} // namespace
} // namespace moss::testing
