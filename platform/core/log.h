#pragma once

#include <functional>
#include <string>

namespace moss {

enum class LogLevel { debug, error };

using LogSink = std::function<void(LogLevel level, const char* tag, const std::string& text)>;

/// Without a sink, every line goes to standard error.
void set_log_sink(LogSink sink);

void log_debug(const std::string& text, const char* tag = "game");
void log_error(const std::string& text);

/// Formats as printf does.
[[gnu::format(printf, 1, 2)]] std::string format_text(const char* format, ...);

} // namespace moss
