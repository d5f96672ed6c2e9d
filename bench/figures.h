#pragma once

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace moss::bench {

constexpr int width = 1920;
constexpr int height = 1080;

/// A measurement and its floor, both in milliseconds or both in megabytes.
struct Figure {
    double measured;
    double floor;

    double ratio() const { return measured / floor; }
};

Figure play_frame();
Figure overlay_frame();
Figure transition_frame();
Figure worn_frame();
Figure level_open();
Figure cold_start();
Figure peak_memory();
Figure memory_growth();

inline double milliseconds_for(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

/// The medians of many samples. Each takes both measurements, so that noise falls on both alike.
inline Figure median_of(std::size_t count, const std::function<Figure()>& sample) {
    std::vector<double> measured;
    std::vector<double> floors;
    for (std::size_t i = 0; i < count; ++i) {
        const Figure figure = sample();
        measured.push_back(figure.measured);
        floors.push_back(figure.floor);
    }
    std::sort(measured.begin(), measured.end());
    std::sort(floors.begin(), floors.end());
    return {measured[count / 2], floors[count / 2]};
}

/// One line of /proc/<process>/status, such as "VmRSS:", in megabytes.
double megabytes_in_status(const std::string& process, const std::string& key);

} // namespace moss::bench
