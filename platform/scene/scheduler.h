#pragma once

#include <vector>

namespace moss {

class Layer;

/// Calls a layer's members at their times, in seconds of that layer's own running time.
///
/// There is one entry for each callback: asking again changes only its interval, and a pending
/// one-shot keeps its time. A callback may schedule and unschedule anything, itself included.
class Scheduler {
public:
    /// Gets the seconds since it was scheduled, or last called.
    using Callback = void (Layer::*)(float elapsed);

    void schedule_repeating(Callback callback, float interval) { add(callback, interval, true); }
    void schedule_once(Callback callback, float delay) { add(callback, delay, false); }
    void unschedule(Callback callback);

    /// Makes every call that falls due, in order of time.
    void advance(Layer& target, double seconds);

private:
    struct Entry {
        Callback callback;
        double since;
        double interval;
        bool repeats;

        double due() const { return since + interval; }
    };

    void add(Callback callback, double interval, bool repeats);

    std::vector<Entry> entries_;
    double now_ = 0.0; ///< During a call, the time that it was due: chains of calls do not drift.
};

} // namespace moss
