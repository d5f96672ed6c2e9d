#pragma once

#include <memory>

namespace moss {

template <auto release>
struct Releaser {
    void operator()(auto* pointer) const { release(pointer); }
};

/// Owns a pointer from a C library, and gives it to `release` at the end.
template <typename T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

/// Base of whatever holds a resource by number, or is pointed at: it cannot be copied or moved.
class Pinned {
public:
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;

protected:
    Pinned() = default;
    ~Pinned() = default;
};

} // namespace moss
