// The game in a window.

#include "hosts/common/command_line.h"
#include "hosts/common/running_game.h"
#include "hosts/desktop/frame_loop.h"

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>

namespace moss::host {
namespace {

// main fills these from the command line, and print_log_line reads `verbose` through a plain
// pointer, so the object must stay alive for as long as the game may log.
struct DesktopOptions {
    bool fullscreen = false;
    bool verbose = false;
};

// `context` has to be the DesktopOptions that play hands to moss_load, as the cast checks nothing.
// Errors are printed even without --verbose.
void print_log_line(void* context, bool is_error, const char* tag, const char* text) {
    if (is_error || static_cast<const DesktopOptions*>(context)->verbose) {
        std::cerr << std::string(tag) + ": " + text + '\n';
    }
}

// The XDG rules count a relative path as unset: with XDG_DATA_HOME=data the answer comes from
// HOME. The path is only put together here, not created.
std::filesystem::path default_data_dir() {
    const char* const data_home = std::getenv("XDG_DATA_HOME");
    if (data_home != nullptr && data_home[0] == '/') {
        return std::filesystem::path(data_home) / "moss-lantern";
    }
    const char* const home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / ".local/share/moss-lantern";
}

void ignore_alsa_error(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                       const char* /*format*/, ...) {}

/// Without a sound card the libraries beneath ours print a dozen lines; the game's one is enough.
void quieten_sound_libraries() {
    ::setenv("ALSOFT_LOGLEVEL", "0", 0);
    // Looking the function up at run time spares the program a link to ALSA. Where no loaded
    // library has it, the lookup gives null and nothing is changed.
    if (void* const set_handler = ::dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(decltype(&ignore_alsa_error))>(set_handler)(ignore_alsa_error);
    }
}

// The locals are destroyed in reverse order, so the game shuts down while the window's context and
// the text behind `data_dir` still exist. Keep the order of declaration.
void play(const Options& options, DesktopOptions& desktop) {
    catch_stop_signals();
    quieten_sound_libraries();
    const std::string data_dir =
        options.data_dir.empty() ? default_data_dir().string() : options.data_dir;

    moss_load({&desktop, print_log_line, nullptr});
    const Window window(options.width, options.height, desktop.fullscreen,
                        moss_context_attributes());
    // The size is asked of the window, because full screen or a dense display can make it differ
    // from the one in the options.
    const RunningGame game({.width = window.drawable_size().x,
                            .height = window.drawable_size().y,
                            .resource_dir = options.resource_dir.c_str(),
                            .data_dir = data_dir.c_str(),
                            .seed = std::random_device()(),
                            .use_sound_device = true});
    run_frame_loop(window);
}

} // namespace
} // namespace moss::host

int main(int argc, char** argv) {
    using namespace moss::host;
    CLI::App command_line("Moss Lantern, a hidden-object game.", "moss-lantern");
    DesktopOptions desktop;
    command_line.add_flag("--fullscreen", desktop.fullscreen, "Fill the screen");
    command_line.add_flag("--verbose", desktop.verbose, "Show the debug log");
    // The lambda holds `desktop` by reference, so it sees the flags that parsing stores after the
    // lambda was made.
    return run_host(command_line, argc, argv,
                    [&desktop](const Options& options) { play(options, desktop); });
}
