#pragma once

#include "hosts/common/offscreen_surface.h"

#include <iosfwd>

namespace moss::host {

/// Plays the launched game line by line. Throws std::runtime_error at the first bad line.
void run_script(std::istream& script, std::ostream& output, const OffscreenSurface& surface);

} // namespace moss::host
