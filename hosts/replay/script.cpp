/*
 * Plays a script by turning each line into calls on the running game. run_script wraps a line in
 * Words, and run_command takes off the first word and lets the chosen command read the rest. The
 * game's time moves only in `wait`, so other commands follow each other within the same instant.
 * An error thrown on the way gets the line number put before it and ends the script.
 */
#include "hosts/replay/script.h"

#include "hosts/replay/dump.h"
#include "platform/core/parse.h"

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace moss::host {
namespace {

constexpr double frames_per_second = 60.0;
// At this limit a wait is 60,000,000 frames, which fits even a 32-bit long.
constexpr double largest_number = 1e6;

/// One line of the script, taken apart from the left.
class Words {
public:
    explicit Words(const std::string& line) : rest_(line) {}

    /// Empty at the end of the line.
    std::string word() {
        std::string next;
        rest_ >> next;
        return next;
    }

    double number() {
        const std::string text = word();
        double value = 0.0;
        // Written as a negated `<=` so that NaN is refused too, as every comparison with it is
        // false.
        if (!parse_number(text, value) || !(std::abs(value) <= largest_number)) {
            throw std::runtime_error(text.empty() ? "a number is missing"
                                                  : "bad number '" + text + "'");
        }
        return value;
    }

    /// All that is left, for a file name may have spaces in it.
    std::string file_name() {
        std::string name;
        // Skipping the blanks may reach the end of the line, and then getline fails: that is how a
        // missing name is noticed.
        if (!std::getline(rest_ >> std::ws, name)) {
            throw std::runtime_error("a file name is missing");
        }
        // Blanks at the end and the carriage return of a Windows line are cut off. The name starts
        // with something other than a blank, so there is always a character to find.
        return name.erase(name.find_last_not_of(" \t\r") + 1);
    }

    // Commands call this before they act, so that a line with a word too many does not take effect
    // first.
    void expect_end() {
        if (const std::string extra = word(); !extra.empty()) {
            throw std::runtime_error("unexpected '" + extra + "'");
        }
    }

private:
    std::istringstream rest_;
};

// The whole line is read before the first phase is sent. A tap sends down and up with no frame
// between them.
void touch(Words& words, std::initializer_list<MossTouchPhase> phases) {
    const auto x = static_cast<float>(words.number());
    const auto y = static_cast<float>(words.number());
    words.expect_end();
    for (const MossTouchPhase phase : phases) {
        // Every touch has the id 0, so a script plays with a single finger.
        moss_touch(phase, 0, x, y);
    }
}

void wait(Words& words) {
    const double seconds = words.number();
    words.expect_end();
    if (seconds < 0.0) {
        throw std::runtime_error("cannot wait for a negative time");
    }
    // Rounded to the nearest frame: 0.5 s is 30 frames, 0.01 s is 0.6 and so one, and 0.005 s is
    // 0.3 and so none.
    for (long frames = std::lround(seconds * frames_per_second); frames > 0; --frames) {
        moss_update(1.0 / frames_per_second);
    }
}

void run_command(Words words, std::ostream& output, const OffscreenSurface& surface) {
    const std::string command = words.word();
    if (command == "down") {
        touch(words, {moss_touch_down});
    } else if (command == "move") {
        touch(words, {moss_touch_move});
    } else if (command == "up") {
        touch(words, {moss_touch_up});
    } else if (command == "tap") {
        touch(words, {moss_touch_down, moss_touch_up});
    } else if (command == "cancel") {
        words.expect_end();
        moss_touch(moss_touch_cancel, 0, 0.0f, 0.0f);
    } else if (command == "wait") {
        wait(words);
    } else if (command == "background") {
        words.expect_end();
        moss_enter_background();
    } else if (command == "foreground") {
        words.expect_end();
        moss_enter_foreground();
    } else if (command == "screenshot") {
        // Waiting updates the game without drawing it, so the frame has to be drawn before its
        // pixels are saved.
        moss_draw();
        surface.save_png(words.file_name());
    } else if (command == "dump") {
        words.expect_end();
        output << "dump " << dump_as_json() << '\n';
    } else if (!command.empty()) {
        // A blank line has an empty command and passes without an error, though it still counts in
        // the line numbers.
        throw std::runtime_error("unknown command '" + command + "'");
    }
}

} // namespace

void run_script(std::istream& script, std::ostream& output, const OffscreenSurface& surface) {
    std::string line;
    // Flushed before each read: whoever writes the script may be waiting for the answer.
    for (long number = 1; output.flush(), std::getline(script, line); ++number) {
        try {
            run_command(Words(line), output, surface);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
        }
    }
}

} // namespace moss::host
