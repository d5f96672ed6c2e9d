/*
 * Reads regular files up to a limit and replaces files whole. A replacement is written to a
 * temporary file, synced, renamed over the target and made lasting by syncing the folder, in that
 * order. System errors come back as a Failure with the text of errno.
 */
#include "platform/storage/file.h"

#include "platform/core/handle.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <system_error>

namespace moss {
namespace {

class OpenFile : Pinned {
public:
    // The permissions, read and write for the owner, matter just when the flags create the file.
    OpenFile(const std::filesystem::path& path, int flags)
        : descriptor_(::open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    ~OpenFile() {
        if (is_open()) {
            ::close(descriptor_);
        }
    }

    bool is_open() const { return descriptor_ >= 0; }
    int descriptor() const { return descriptor_; }

private:
    int descriptor_;
};

// Call it straight after the failing call, before another can change errno. In a return statement
// it runs before the local OpenFile closes.
Failure last_system_error() {
    return {std::generic_category().message(errno)};
}

std::optional<Failure> write_and_sync(const std::filesystem::path& path, std::string_view rest) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.is_open()) {
        return last_system_error();
    }
    while (!rest.empty()) {
        const ssize_t written = ::write(file.descriptor(), rest.data(), rest.size());
        if (written >= 0) {
            // A write may take less than it was given: 4096 of 10000 bytes leaves 5904 for the
            // next round.
            rest.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return last_system_error();
        }
    }
    // The data must reach the disk before the rename, or a power loss could leave the new name on
    // incomplete contents.
    if (::fsync(file.descriptor()) != 0) {
        return last_system_error();
    }
    return std::nullopt;
}

} // namespace

Result<std::string> read_file(const std::filesystem::path& path, std::size_t limit) {
    // Not blocking, or a pipe in the file's place would hang the open.
    const OpenFile file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (!file.is_open() || ::fstat(file.descriptor(), &status) != 0) {
        return last_system_error();
    }
    if (!S_ISREG(status.st_mode)) {
        return Failure{"not a regular file"};
    }

    std::string bytes(std::min(static_cast<std::size_t>(status.st_size), limit), '\0');
    for (std::size_t filled = 0; filled < bytes.size();) {
        const ssize_t count = ::read(file.descriptor(), &bytes[filled], bytes.size() - filled);
        if (count > 0) {
            filled += static_cast<std::size_t>(count);
        } else if (count == 0) {
            // The file shrank after its size was taken; cutting the string to what was read also
            // ends the loop.
            bytes.resize(filled);
        } else if (errno != EINTR) {
            return last_system_error();
        }
    }
    return bytes;
}

std::optional<Failure> replace_file(const std::filesystem::path& path, std::string_view contents) {
    const std::filesystem::path parent = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code error;
    std::filesystem::create_directories(parent, error);
    if (error) {
        return Failure{error.message()};
    }
    // Open until the function returns, since the lock below lasts as long as this descriptor.
    const OpenFile folder(parent, O_RDONLY | O_DIRECTORY);
    if (!folder.is_open()) {
        return last_system_error();
    }
    // Keeps a second process off our temporary file, where the file system has locks at all.
    if (::flock(folder.descriptor(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        return Failure{"another process is saving"};
    }

    // In the same folder, hence on the same file system, where rename swaps the file in one step.
    const std::filesystem::path temporary = path.string() + ".tmp";
    std::optional<Failure> failure = write_and_sync(temporary, contents);
    if (!failure && std::rename(temporary.c_str(), path.c_str()) != 0) {
        failure = last_system_error();
    }
    if (failure) {
        ::unlink(temporary.c_str());
    } else if (::fsync(folder.descriptor()) != 0) {
        // The rename is done by now, so the new contents are already in place when this failure is
        // reported.
        failure = last_system_error();
    }
    return failure;
}

} // namespace moss
