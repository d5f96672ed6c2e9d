#pragma once

#include "platform/core/handle.h"
#include "platform/core/result.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace moss {

/// Integers that outlive the process, kept as lines of `key=value`.
class KeyValueStore : Pinned {
public:
    /// Of a damaged file every readable key is kept, and a copy is set aside as `<file>.damaged`.
    explicit KeyValueStore(std::filesystem::path file);
    ~KeyValueStore() { flush(); }

    /// A missing key reads 0.
    int get_integer(const std::string& key) const;
    void set_integer(const std::string& key, int value);

    /// Saves what is not saved yet. A failure is logged, leaves the old file whole, and is made
    /// good by the next flush that works.
    void flush();

private:
    using Values = std::map<std::string, int>;

    std::optional<Failure> read();
    std::optional<Failure> write();

    std::filesystem::path file_;
    Values values_;
    Values unsaved_;
    std::string logged_reason_; ///< A retry that fails in the same way is not logged again.
    std::optional<std::string> damaged_text_; ///< The file, while it waits to be set aside.
};

} // namespace moss
