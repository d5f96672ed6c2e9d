#pragma once

namespace moss {

/// Whether `elapsed` seconds have come to `deadline`. Sixty frames of 1/60 s count as a second,
/// whichever way their sum was rounded.
constexpr bool has_reached(double elapsed, double deadline) {
    constexpr double tolerance = 1e-6;
    return elapsed >= deadline - tolerance;
}

} // namespace moss
