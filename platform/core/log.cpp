/*
 * Passes each line to one replaceable sink, or to standard error while none is set, and formats
 * text in two passes.
 */
#include "platform/core/log.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace moss {
namespace {

LogSink log_sink;

void write_line(LogLevel level, const char* tag, const std::string& text) {
    if (log_sink) {
        log_sink(level, tag, text);
    } else {
        std::fprintf(stderr, "%s: %s\n", tag, text.c_str());
    }
}

} // namespace

void set_log_sink(LogSink sink) {
    log_sink = std::move(sink);
}

void log_debug(const std::string& text, const char* tag) {
    write_line(LogLevel::debug, tag, text);
}

void log_error(const std::string& text) {
    write_line(LogLevel::error, "error", text);
}

std::string format_text(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    // Measures only; the terminator is not counted.
    const int length = std::vsnprintf(nullptr, 0, format, arguments);
    va_end(arguments);

    // A formatting error gives a negative length and so an empty string.
    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    // The first pass used the arguments up.
    va_start(arguments, format);
    // The extra byte is the string's own terminator.
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

} // namespace moss
