// The figures that are measured on the desktop host, from outside, against a bare window.

#include "bench/figures.h"
#include "platform/core/handle.h"
#include "tests/support/game_driver.h"

#include <csignal>
#include <cstdio>
#include <fstream>
#include <stdexcept>

namespace moss::bench {
namespace {

/// A program that has drawn its first frame.
class WindowProcess : Pinned {
public:
    // fscanf() blocks until the preloaded library prints the process id, which it does after the
    // first frame. The time spent in this constructor is therefore the time to that frame, and the
    // id serves for signals and for /proc.
    explicit WindowProcess(const std::string& program) {
        std::ofstream(data_dir_.path() / "save.txt") << testing::GameDriver::all_levels_open;
        const std::string command =
            "cd '" MOSS_BUILD "' && ALSOFT_DRIVERS=null LD_PRELOAD=./libmossfirstframe.so exec ./" +
            program + " --screen 1920x1080 --data-dir '" + data_dir_.path().string() + "'";
        output_ = ::popen(command.c_str(), "r");
        if (output_ == nullptr || std::fscanf(output_, "%d", &id_) != 1) {
            throw std::runtime_error(program + " drew no frame");
        }
    }
    // The signal has to come first: the bare window pauses until it is killed, and pclose() waits
    // for the program to end.
    ~WindowProcess() {
        ::kill(id_, SIGTERM);
        ::pclose(output_);
    }

    double peak_megabytes() const { return megabytes_in_status(std::to_string(id_), "VmHWM:"); }

private:
    // The folder outlives the program, since members are destroyed only after the destructor's
    // body has waited for its end.
    host::TemporaryFolder data_dir_;
    std::FILE* output_ = nullptr;
    int id_ = 0;
};

double milliseconds_to_first_frame(const std::string& program) {
    // Declared outside the timed work, so that ending the program is not part of the measurement.
    std::optional<WindowProcess> process;
    return milliseconds_for([&] { process.emplace(program); });
}

/// Clicks a design point of the window, which fills the display, and waits.
void click(int x, int y, double seconds) {
    // Design points count from the bottom and the display from the top, so y is turned over: (10,
    // 10) becomes pixel (18, 1065).
    const std::string command = "xdotool mousemove " + std::to_string(x * width / 1024) + " " +
                                std::to_string((768 - y) * height / 768) + " click 1 sleep " +
                                std::to_string(seconds);
    if (std::system(command.c_str()) != 0) {
        throw std::runtime_error("cannot click");
    }
}

} // namespace

double megabytes_in_status(const std::string& process, const std::string& key) {
    std::ifstream status("/proc/" + process + "/status");
    for (std::string word; status >> word;) {
        // A line "VmRSS: 51200 kB" gives 50. If the process or the key is not there, the words run
        // out and the function throws.
        if (double kilobytes = 0.0; word == key && status >> kilobytes) {
            return kilobytes / 1024.0;
        }
    }
    throw std::runtime_error("process " + process + " has no " + key);
}

Figure cold_start() {
    // The two programs are launched in turns, and the odd count leaves a single middle value.
    return median_of(9, [] {
        return Figure{milliseconds_to_first_frame("moss-lantern"),
                      milliseconds_to_first_frame("moss-bare-window")};
    });
}

Figure peak_memory() {
    // The temporary dies at the end of this statement, so the bare window is gone before the game
    // starts.
    const double floor = WindowProcess("moss-bare-window").peak_megabytes();
    const WindowProcess game("moss-lantern");
    // Each round turns one page further, from none to three. The kernel keeps the highest memory
    // use, so one reading at the end covers all four rounds.
    for (int page = 0; page < 4; ++page) {
        click(10, 10, 2.7);   // The menu's intro.
        click(740, 265, 1.3); // Play.
        for (int turn = 0; turn < page; ++turn) {
            click(950, 90, 0.6);
        }
        click(750, 340, 1.3); // The level on the right,
        click(92, 82, 0.3);   // a hint,
        click(658, 65, 0.2);  // pause,
        click(312, 350, 0.0); // and home.
    }
    return {game.peak_megabytes(), floor};
}

} // namespace moss::bench
