/*
 * Keeps one entry for each callback and, as the layer's time advances, makes the calls that fall
 * due, earliest first.
 */
#include "platform/scene/scheduler.h"

#include "platform/core/time.h"
#include "platform/scene/layer.h"

#include <algorithm>

namespace moss {

void Scheduler::add(Callback callback, double interval, bool repeats) {
    for (Entry& entry : entries_) {
        if (entry.callback == callback) {
            if (entry.repeats) {
                entry.interval = interval;
            }
            return;
        }
    }
    entries_.push_back({callback, now_, interval, repeats});
}

void Scheduler::unschedule(Callback callback) {
    std::erase_if(entries_, [callback](const Entry& entry) { return entry.callback == callback; });
}

void Scheduler::advance(Layer& target, double seconds) {
    const double frame_end = now_ + seconds;
    while (true) {
        const auto next =
            std::min_element(entries_.begin(), entries_.end(),
                             [](const Entry& a, const Entry& b) { return a.due() < b.due(); });
        if (next == entries_.end() || !has_reached(frame_end, next->due())) {
            break;
        }
        // Copied, and the list brought up to date before the call, because the callback may change
        // the list and leave `next` dangling.
        const Entry call = *next;
        // A shortened interval can put the due time in the past, but the clock must not run back.
        // With interval 0.5, advancing 1.2 from 0 calls at 0.5 and 1.0.
        now_ = std::max(now_, call.due());
        if (call.repeats) {
            next->since = now_;
        } else {
            entries_.erase(next);
        }
        (target.*call.callback)(static_cast<float>(now_ - call.since));
    }
    now_ = frame_end;
}

} // namespace moss
