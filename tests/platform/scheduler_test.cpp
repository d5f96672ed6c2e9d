/*
 * Drives a bare layer's timers by calling `update` directly, with no engine or screen. Each
 * callback adds a letter to `calls`, so the string shows both how often and in what order they
 * ran.
 */
#include "platform/scene/layer.h"

#include <gtest/gtest.h>

namespace moss {
namespace {

struct Ticker : Layer {
    using Layer::schedule;
    using Layer::schedule_once;

    void tick(float /*elapsed*/) { calls += 't'; }
    void chain(float /*elapsed*/) {
        calls += 'c';
        // Asks again from within its own call; the next second must count from when this call was
        // due, not from the frame's end.
        schedule_once(&Ticker::chain, 1.0f);
    }
    void stop(float /*elapsed*/) {
        calls += 's';
        unschedule(&Ticker::tick);
    }

    std::string calls;
};

TEST(Scheduler, NeitherRepeatsNorChainsDriftAtAnyFrameRate) {
    for (const double rate : {0.4, 7.0, 30.0, 59.94, 60.0, 144.0}) {
        Ticker ticker;
        ticker.schedule(&Ticker::tick, 1.0f);
        ticker.schedule_once(&Ticker::chain, 1.0f);
        int frames = 0;
        // A tick and a chain each second make 240 calls in 120 s. At rate 0.4 a frame lasts 2.5 s
        // and holds several of each.
        for (; ticker.calls.size() < 240; ++frames) {
            ticker.update(1.0 / rate);
        }
        EXPECT_GE(frames / rate, 120.0 - 1e-5) << rate;
        EXPECT_LT(frames / rate, 120.0 + 1.0 / rate) << rate;
    }
}

TEST(Scheduler, AskingAgainChangesOnlyTheInterval) {
    Ticker ticker;
    ticker.schedule(&Ticker::tick, 5.0f);
    ticker.schedule_once(&Ticker::stop, 2.5f);
    ticker.update(0.5);
    ticker.schedule(&Ticker::tick, 1.0f);
    ticker.schedule_once(&Ticker::stop, 9.0f);

    // One long frame: the calls come in order of time, so the third tick is never made.
    ticker.update(20.0);
    // Ticks fall due at 1 s and 2 s, and `stop` still at 2.5 s, not 9 s.
    EXPECT_EQ(ticker.calls, "tts");
}

} // namespace
} // namespace moss
