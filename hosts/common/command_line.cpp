/*
 * Turns a program's arguments into Options and runs the host with them. The parse, the split of
 * the screen text and the choice of a resource folder come in that order, and the host sees the
 * options only once all three have succeeded. A single try block surrounds them and the host, so
 * every standard exception ends as an exit status here.
 */
#include "hosts/common/command_line.h"

#include "platform/core/parse.h"

#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <filesystem>
#include <iostream>
#include <stdexcept>

namespace moss::host {
namespace {

namespace fs = std::filesystem;

constexpr int largest_side = 8192;

bool parse_side(std::string_view text, int& side) {
    return parse_number(text, side) && side >= 1 && side <= largest_side;
}

void parse_screen(std::string_view text, Options& options) {
    const std::size_t cross = text.find('x');
    // "1920x1080" is cut at index 4 into 1920 and 1080. The sides are written straight into the
    // options, but a bad one throws before the host can see them.
    if (cross == std::string_view::npos || !parse_side(text.substr(0, cross), options.width) ||
        !parse_side(text.substr(cross + 1), options.height)) {
        throw std::runtime_error("bad screen size '" + std::string(text) +
                                 "': expected WxH, each from 1 to " + std::to_string(largest_side));
    }
}

/// Beside the program in a build folder; under the prefix once installed.
fs::path default_resource_dir() {
    // The link names the running program itself, so the working directory does not matter.
    const fs::path program_dir = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = (program_dir / MOSS_INSTALLED_RESOURCES).lexically_normal();
    const fs::path beside = program_dir / "resources";
    // The folder beside the program wins if both exist. If neither does, it is still the answer,
    // and run_host() names it in its error.
    return !fs::exists(beside) && fs::exists(installed) ? installed : beside;
}

} // namespace

int run_host(CLI::App& command_line, int argc, char** argv,
             const std::function<void(const Options&)>& host) {
    Options options;
    // The default goes through parse_screen() like a given size, which is what fills in the width
    // and height.
    std::string screen = "1024x768";
    command_line.set_version_flag("--version", "Moss Lantern " MOSS_VERSION);
    command_line.add_option("--screen", screen, "Size in pixels (1024x768)")->type_name("WxH");
    command_line.add_option("--data-dir", options.data_dir, "Where progress is saved")
        ->type_name("DIR");
    command_line.add_option("--resources", options.resource_dir, "Where pictures and sounds are")
        ->type_name("DIR");
    try {
        command_line.parse(argc, argv);
        parse_screen(screen, options);
        if (options.resource_dir.empty()) {
            options.resource_dir = default_resource_dir();
        }
        if (!fs::is_directory(options.resource_dir)) {
            throw std::runtime_error("there is no resource folder at " + options.resource_dir);
        }
        host(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& request) {
        // Requests such as --help and --version arrive as exceptions too. They must be caught
        // before the general handler, which would report them as errors.
        return command_line.exit(request);
    } catch (const std::exception& error) {
        std::cerr << command_line.get_name() << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

} // namespace moss::host
