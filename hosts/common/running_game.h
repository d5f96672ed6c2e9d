#pragma once

#include "platform/core/handle.h"
#include "platform/host/boundary.h"

#include <stdexcept>

namespace moss::host {

/// The launched game. Declare it after its surface, so that it shuts down before that goes.
class RunningGame : Pinned {
public:
    explicit RunningGame(const MossLaunch& launch) {
        if (!moss_surface_ready(launch)) {
            moss_shut_down();
            throw std::runtime_error("the game did not launch");
        }
    }
    ~RunningGame() { moss_shut_down(); }
};

} // namespace moss::host
