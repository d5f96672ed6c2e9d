#pragma once

#include "platform/core/result.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace moss {

/// The bytes of a regular file, or its first `limit` bytes if it has more.
Result<std::string> read_file(const std::filesystem::path& path, std::size_t limit);

/// Makes the folder if need be, and swaps the file for a new one. Whatever interrupts it, even a
/// loss of power, the file has either its old contents or the new.
[[nodiscard]] std::optional<Failure> replace_file(const std::filesystem::path& path,
                                                  std::string_view contents);

} // namespace moss
