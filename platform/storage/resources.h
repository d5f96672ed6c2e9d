#pragma once

#include "platform/core/result.h"

#include <filesystem>
#include <optional>
#include <set>
#include <string>

namespace moss {

/// The folder of pictures, sounds, fonts and particle files.
class Resources {
public:
    explicit Resources(std::filesystem::path folder) : folder_(std::move(folder)) {}

    /// Reads a file and hands its bytes to `decode`, which returns a Result<T>. If either step
    /// fails, that is reported and there is no value.
    template <typename T, typename Decode>
    std::optional<T> load(const std::string& name, Decode decode) {
        Result<std::string> bytes = read(name);
        Result<T> value = bytes ? decode(std::move(*bytes)) : Result<T>(bytes.failure());
        if (!value) {
            report(name, value.failure());
            return std::nullopt;
        }
        return std::move(*value);
    }

    /// Logs what is wrong with a file, the first time only.
    void report(const std::string& name, const Failure& failure);

private:
    Result<std::string> read(const std::string& name) const;

    std::filesystem::path folder_;
    std::set<std::string> reported_;
};

} // namespace moss
