#pragma once

#include <charconv>
#include <string_view>

namespace moss {

/// Whether all of `text`, and nothing less, is a number that fits. An integer may be given a base.
template <typename Number, typename... Base>
bool parse_number(std::string_view text, Number& number, Base... base) {
    const char* const text_end = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), text_end, number, base...);
    return error == std::errc{} && end == text_end;
}

} // namespace moss
