/*
 * Taps objects, empty places and the bar, and follows the score, effects and icons. A find adds 10
 * and a charged miss takes 5, so the score tells which of the two a tap was. Objects open in
 * triples, 1 to 3 first, and finding a whole triple opens the next. find_objects finds a range of
 * them to bring a level to the state a test needs.
 */
#include "tests/support/game_test.h"

namespace moss::testing {
namespace {

TEST(Finding, AFindScoresAndSendsItsEffectsToTheIcon) {
    Level game(1, 1920, 1080);
    const SeenNode object = game.node(game.object(2));
    const SeenNode icon = game.node(game.icon(2));
    const double pop = 1.51708984375;

    // Tapped 10 off its centre, which tells the label, rising from the touch, from the trail,
    // starting at the object.
    game.tap(object.x + 10.0f, object.y);
    EXPECT_THAT(game.effects, ElementsAre("Tap_correct.mp3"));
    EXPECT_EQ(game.score(), "10");
    EXPECT_THAT(game.node(object.name), HasScale(0, 0));
    EXPECT_THAT(game.node("small_obj.plist"), IsAt(icon.x, icon.y));
    EXPECT_THAT(game.node("hint_position.plist"), IsAt(object.x, object.y));

    game.wait(0.2);
    EXPECT_THAT(game.node(icon.name), HasScale(pop, pop));
    EXPECT_THAT(game.node("hint_position.plist"), HasScale(pop, pop));
    EXPECT_EQ(game.node("+10").opacity, 255);
    game.wait(0.3);
    EXPECT_THAT(game.node(icon.name), HasScale(0, 0));
    EXPECT_THAT(game.node("+10"), IsAt(object.x + 10.0f, object.y + 51.0f));
    EXPECT_EQ(game.node("+10").opacity, 0);
    game.wait(0.7);
    EXPECT_THAT(game.node("hint_position.plist"), IsAt(icon.x, icon.y));
    EXPECT_THAT(game.node("hint_position.plist"), HasScale(0, 0));
}

TEST(Finding, AFoundObjectIsNotFoundAgainEvenExactlyOnItsPoint) {
    const Level game;
    // Between 384 and 768 a float survives the way to the screen and back unchanged.
    game.tap(game.object(1));
    // The second tap is a miss: 10 - 5 = 5.
    game.tap(game.object(1));
    EXPECT_EQ(game.score(), "5");
}

TEST(Finding, EachTripleOpensWhenTheOneBeforeIsFoundInAnyOrder) {
    Level game;
    for (int first = 1; first <= 10; first += 3) {
        SCOPED_TRACE(first);
        game.find_objects(first + 1, first + 2);
        game.effects.clear();
        const int before = std::stoi(game.score());
        game.tap(game.object(first + 3));
        // Object 13 belongs to the last triple. Tapped too early it costs nothing and is silent,
        // while 4, 7 and 10 cost 5 and make one sound.
        const bool is_free = first + 3 >= 13;
        EXPECT_EQ(std::stoi(game.score()), is_free ? before : before - 5);
        EXPECT_EQ(game.effects.size(), is_free ? 0U : 1U);
        game.wait(1.0);
        EXPECT_EQ(game.node(game.icon(first + 3)).y, -1470.0f);

        game.tap(game.object(first));
        game.wait(0.75);
        EXPECT_GT(game.node(game.icon(first + 3)).y, 200.0f); // It overshoots on its way in.
        game.wait(0.25);
        EXPECT_THAT(game.node(game.icon(first + 3)), IsAt(249.433212, 60.532417));
        EXPECT_THAT(game.node(game.icon(first + 4)), IsAt(395.19339, 60.532417));
        EXPECT_THAT(game.node(game.icon(first + 5)), IsAt(540.953613, 60.532417));
    }
}

TEST(Finding, MissesCostFiveWithoutAFloorButTheBarAndItsButtonsAreFree) {
    Level game;
    game.tap(320.0f, 20.0f);
    game.tap("hint_btn.png");
    game.tap("Anim_01.png");
    game.tap("pause_btn.png");
    game.tap("pause_play.png");
    game.tap("level_sound_btn.png");
    EXPECT_EQ(game.score(), "0");
    game.miss(3);
    EXPECT_EQ(game.score(), "-15");
}

TEST(Finding, ForgivenessThatAFindDidNotUseCarriesOver) {
    const Level game;
    game.find_objects(1, 6);
    game.tap(game.node(game.object(8)).x, 180.0f); // Its box dips into the bar's.
    EXPECT_EQ(game.score(), "70");
    // A touch on the bar forgives one miss. The tap at 180 touched both the bar and object 8, so
    // it scored and left its forgiveness for this miss; the next one costs 5 again.
    game.miss();
    EXPECT_EQ(game.score(), "70");
    game.miss();
    EXPECT_EQ(game.score(), "65");
}

TEST(Finding, OfTwoObjectsOnOnePointTheLowerNumberGoesFirst) {
    const Level game(5);
    game.find_objects(1, 6);
    // Object 9 takes this tap although 10 is named: 60 + 10 = 70, and the miss after it makes 65.
    game.tap(game.object(10));
    EXPECT_THAT(game.node(game.object(9)), HasScale(0, 0));
    game.tap(game.object(10)); // Its triple is still shut.
    EXPECT_EQ(game.score(), "65");
    // With 9 already found, 7 and 8 complete the third triple and open that of 10: 65 + 20 + 10 =
    // 95.
    game.find_objects(7, 8);
    game.tap(game.object(10));
    EXPECT_EQ(game.score(), "95");
}

} // namespace
} // namespace moss::testing
