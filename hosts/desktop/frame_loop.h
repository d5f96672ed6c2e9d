#pragma once

#include "hosts/desktop/window.h"

namespace moss::host {

/// From here on SIGINT and SIGTERM end the frame loop rather than the process.
void catch_stop_signals();

/// Forwards frames and events to the launched game until the window is closed or a signal comes.
void run_frame_loop(const Window& window);

} // namespace moss::host
