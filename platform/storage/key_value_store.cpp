/*
 * Keeps integers in memory and merges them with the file at each flush. set_integer records a
 * value both in the full map and among the unsaved ones; flush reads the file, lays the unsaved
 * values over it and writes the result. Damaged text is held until a copy of it has been saved.
 */
#include "platform/storage/key_value_store.h"

#include "platform/core/log.h"
#include "platform/core/parse.h"
#include "platform/storage/file.h"

#include <algorithm>
#include <sstream>

namespace moss {
namespace {

constexpr std::size_t size_limit = 1 << 20;

bool is_key_character(char c) {
    return c == '_' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Takes "level=3" apart into "level" and 3; a line with no key, such as "=3", or with other
// characters in the key, such as "a b=3", is refused.
std::optional<std::pair<std::string, int>> parse_line(std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals == 0 || equals == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view key = line.substr(0, equals);
    int value = 0;
    if (!parse_number(line.substr(equals + 1), value) ||
        !std::all_of(key.begin(), key.end(), is_key_character)) {
        return std::nullopt;
    }
    return std::pair{std::string(key), value};
}

/// Adds every readable line to `values`, and tells whether the text was sound.
bool parse(std::string text, std::map<std::string, int>& values) {
    // write() ends each line with a newline, so text without a last one was cut short.
    bool sound = text.ends_with('\n');
    // Junk may have taken a line's end with it; the key after the junk is still readable.
    for (char& c : text) {
        if (c < ' ' || c > '~') {
            sound = sound && c == '\n';
            c = '\n';
        }
    }
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (const auto entry = parse_line(line)) {
            // Of two lines with the same key, the later wins.
            values[entry->first] = entry->second;
        } else {
            sound = false;
        }
    }
    return sound;
}

} // namespace

KeyValueStore::KeyValueStore(std::filesystem::path file) : file_(std::move(file)) {
    if (const std::optional<Failure> failure = read()) {
        log_error("cannot read " + file_.string() + ": " + failure->reason);
    } else if (damaged_text_) {
        log_error(file_.string() + " is damaged; keeping what can be read of it");
        flush();
    }
}

int KeyValueStore::get_integer(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? 0 : found->second;
}

void KeyValueStore::set_integer(const std::string& key, int value) {
    values_[key] = value;
    unsaved_[key] = value;
}

void KeyValueStore::flush() {
    if (unsaved_.empty() && !damaged_text_) {
        return;
    }
    // Reading first keeps the keys that could not be read at the start, or that a second copy of
    // the program has saved since.
    std::optional<Failure> failure = read();
    if (!failure) {
        failure = write();
    }
    if (failure && failure->reason != logged_reason_) {
        log_error("cannot save " + file_.string() + ": " + failure->reason);
    }
    // Cleared by a success, so that the same failure is logged again if it returns later.
    logged_reason_ = failure ? failure->reason : "";
}

std::optional<Failure> KeyValueStore::read() {
    std::error_code error;
    // A missing file is no failure, as on a first run. If the check itself fails, read_file gets
    // to report the reason.
    if (!std::filesystem::exists(file_, error) && !error) {
        return std::nullopt;
    }
    Result<std::string> text = read_file(file_, size_limit);
    if (!text) {
        return text.failure();
    }
    // parse works on its own copy, so the text set aside still has its original bytes.
    if (!parse(*text, values_)) {
        damaged_text_ = std::move(*text);
    }
    // Values set here beat the file's: with 3 in the file and 5 unsaved, 5 stays. For other keys
    // the file's value replaces the one in memory.
    for (const auto& [key, value] : unsaved_) {
        values_[key] = value;
    }
    return std::nullopt;
}

std::optional<Failure> KeyValueStore::write() {
    // The copy must be stored before the file is replaced; if that fails, the text waits for the
    // next flush.
    if (damaged_text_) {
        if (auto failure = replace_file(file_.string() + ".damaged", *damaged_text_)) {
            return failure;
        }
        damaged_text_.reset();
    }
    if (values_.empty()) {
        // An empty file would look damaged in its turn.
        std::error_code error;
        std::filesystem::remove(file_, error);
        return error ? std::optional(Failure{error.message()}) : std::nullopt;
    }

    std::string text;
    for (const auto& [key, value] : values_) {
        text += key + '=' + std::to_string(value) + '\n';
    }
    std::optional<Failure> failure = replace_file(file_, text);
    if (!failure) {
        // Kept after a failure, so that the next flush tries these values again.
        unsaved_.clear();
    }
    return failure;
}

} // namespace moss
