/*
 * Reads resource files whole into memory and turns bad ones into failures, logged once per name.
 */
#include "platform/storage/resources.h"

#include "platform/core/log.h"
#include "platform/storage/file.h"

namespace moss {

void Resources::report(const std::string& name, const Failure& failure) {
    if (reported_.insert(name).second) {
        log_error("cannot load " + name + ": " + failure.reason);
    }
}

Result<std::string> Resources::read(const std::string& name) const {
    constexpr std::size_t size_limit = 16 << 20;
    Result<std::string> bytes = read_file(folder_ / name, size_limit);
    if (bytes && bytes->empty()) {
        return Failure{"the file is empty"};
    }
    // A read that fills the 16 MiB limit counts as too large, so a file of exactly that size is
    // refused too.
    if (bytes && bytes->size() == size_limit) {
        return Failure{"the file is too large"};
    }
    return bytes;
}

} // namespace moss
