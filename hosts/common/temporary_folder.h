#pragma once

#include "platform/core/handle.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace moss::host {

/// A new, empty folder, removed at the end with all that is in it.
class TemporaryFolder : Pinned {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "moss-lantern-XXXXXX";
        if (::mkdtemp(name.data()) == nullptr) {
            throw std::system_error(errno, std::generic_category(), "cannot make " + name);
        }
        path_ = name;
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

} // namespace moss::host
