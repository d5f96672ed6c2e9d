/*
 * Runs actions on a bare Node and checks where update() leaves it. Many time steps are long or end
 * in the middle of an action, so the results hold only if time left over by one action passes to
 * the next.
 */
#include "platform/scene/node.h"

#include <gtest/gtest.h>

namespace moss {
namespace {

TEST(Actions, ASequencePassesLeftOverTimeOnAndEndsExactly) {
    Node node;
    node.set_position({10.0f, 0.0f});
    node.run(sequence(move_to(1.0f, {20.0f, 0.0f}), fade_out(0.0f), move_to(1.0f, {0.1f, 0.7f})));

    node.update(0.5);
    EXPECT_FLOAT_EQ(node.position().x, 15.0f);
    EXPECT_EQ(node.opacity(), 255);
    node.update(1.0);
    // Half a second into the second move, from 20 to 0.1, because the fade between took no time.
    EXPECT_FLOAT_EQ(node.position().x, 10.05f);
    EXPECT_EQ(node.opacity(), 0);
    node.update(7.0);
    EXPECT_EQ(node.position(), Vec2(0.1f, 0.7f));
}

TEST(Actions, ARepeatKeepsItsBeatAndSurvivesARoundOfNoTime) {
    Node node;
    node.run(repeat_forever(sequence(rotate_by(1.5f, -20.0f), rotate_by(1.5f, 20.0f))));
    // A round of no time uses up none of the step, so the repeat must stop by itself for update()
    // to return.
    node.run(repeat_forever(scale_to(0.0f, 2.0f)));
    for (int frame = 0; frame < 41; ++frame) {
        node.update(7.0); // 287 s in all: 95 swings and 2 s.
    }
    // Two seconds into a swing of 3 s, it has turned to -20 and come a third of the way back.
    EXPECT_NEAR(node.rotation(), -20.0f * 2.0f / 3.0f, 1e-3f);
    EXPECT_EQ(node.scale(), Vec2(2.0f));
}

TEST(Actions, TheLaterOfTwoStartsWhereTheNodeIsAndWins) {
    Node node;
    node.run(move_to(1.0f, {100.0f, 0.0f}));
    node.update(0.5);
    node.run(move_to(1.0f, {-50.0f, 0.0f}));
    node.update(0.25);
    // A quarter of the way from 50 to -50 is 25; the first move alone would be at 75.
    EXPECT_FLOAT_EQ(node.position().x, 25.0f);
    node.update(0.75);
    EXPECT_EQ(node.position().x, -50.0f);
}

TEST(Actions, EasesHaveTheirShapes) {
    struct Case {
        decltype(&ease_bounce_in) ease;
        double time;
        float expected;
    };
    for (const auto [ease, time, expected] : {
             Case{ease_back_in_out, 0.25, -0.0997f}, Case{ease_back_in_out, 0.5, 0.5f},
             Case{ease_back_in_out, 0.75, 1.0997f},
             Case{ease_bounce_in, 1 / 22.0, 0.0156f}, // The tops of the three bounces,
             Case{ease_bounce_in, 2 / 11.0, 0.0625f}, Case{ease_bounce_in, 5 / 11.0, 0.25f},
             Case{ease_bounce_in, 7 / 11.0, 0.0f}, // the last touch of the ground,
             Case{ease_bounce_in, 0.9, 0.9244f},   // and the leap.
         }) {
        Node node;
        // Going from 0 to 1 in one second makes x the eased value itself.
        node.run(ease(move_to(1.0f, {1.0f, 0.0f})));
        node.update(time);
        EXPECT_NEAR(node.position().x, expected, 1e-3f) << "at " << time;
    }
}

} // namespace
} // namespace moss
