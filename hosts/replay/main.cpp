// The game without a display or a sound device, played by a script on standard input.

#include "hosts/common/command_line.h"
#include "hosts/common/running_game.h"
#include "hosts/common/temporary_folder.h"
#include "hosts/replay/script.h"

#include <iostream>
#include <optional>

namespace moss::host {
namespace {

// Keep this in step with run_command in script.cpp, which decides what is accepted.
constexpr const char* script_help = R"(The script has one command on each line:
  down X Y | move X Y | up X Y | tap X Y | cancel   touches, in pixels from the top left
  wait SECONDS                                      frames of 1/60 s, as fast as they go
  background | foreground
  screenshot FILE.png
  dump                                              the music and the scene, as JSON)";

// Log lines, effects and dumps share standard output, and the first word of each tells the reader
// which it is. Nothing is flushed here, since run_script flushes before it reads the next line.
void print_log_line(void* /*context*/, bool /*is_error*/, const char* /*tag*/, const char* text) {
    std::cout << "log " << text << '\n';
}

void print_effect(void* /*context*/, const char* file) {
    std::cout << "effect " << file << '\n';
}

// `scratch` is declared first and so destroyed last: the folder goes only after the game has shut
// down and can write no more.
void replay(const Options& options, std::uint32_t seed) {
    std::optional<TemporaryFolder> scratch;
    // A new folder is made only if none was named, so such a run finds no saved data. A folder
    // named by the user is left in place.
    const std::string data_dir =
        options.data_dir.empty() ? scratch.emplace().path().string() : options.data_dir;

    moss_load({nullptr, print_log_line, print_effect});
    const OffscreenSurface surface(options.width, options.height, moss_context_attributes());
    // The surface must be there before the game launches and outlast it, which this order ensures.
    const RunningGame game({.width = options.width,
                            .height = options.height,
                            .resource_dir = options.resource_dir.c_str(),
                            .data_dir = data_dir.c_str(),
                            .seed = seed,
                            .use_sound_device = false});
    run_script(std::cin, std::cout, surface);
}

} // namespace
} // namespace moss::host

int main(int argc, char** argv) {
    using namespace moss::host;
    CLI::App command_line("Plays Moss Lantern from a script on standard input.",
                          "moss-lantern-replay");
    command_line.footer(script_help);
    // The seed is fixed rather than random, so runs without --seed all start from the same one.
    std::uint32_t seed = 0;
    command_line.add_option("--seed", seed, "For the particles (0)")->type_name("N");
    return run_host(command_line, argc, argv,
                    [&seed](const Options& options) { replay(options, seed); });
}
