#pragma once

#include <string>

namespace moss::host {

/// The music and the running scene, on one line.
std::string dump_as_json();

} // namespace moss::host
