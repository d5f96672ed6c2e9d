#pragma once

#include <CLI/App.hpp>

#include <functional>
#include <string>

namespace moss::host {

/// The options that the desktop and the replay host share.
struct Options {
    int width = 0;
    int height = 0;
    std::string data_dir; ///< Empty if the host is to choose.
    std::string resource_dir;
};

/// Adds the shared options to `command_line`, parses it, runs `host` and returns the exit status.
/// A bad option, or an exception from `host`, becomes one line on standard error.
int run_host(CLI::App& command_line, int argc, char** argv,
             const std::function<void(const Options&)>& host);

} // namespace moss::host
