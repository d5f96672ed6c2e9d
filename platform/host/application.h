#pragma once

#include "platform/core/handle.h"
#include "platform/host/boundary.h"
#include "platform/host/java.h"

namespace moss {

/// The start-up hook, which the game defines. It is called once, when the library is loaded, and
/// makes the application. `environment` is null under a host without a Java machine.
void native_start(JNIEnv* environment);

/// The game's side of the life cycle. Constructing one registers it with the platform, which owns
/// it from then on and destroys it at shut-down.
class Application : Pinned {
public:
    Application() { registered_ = this; }
    virtual ~Application() { registered_ = nullptr; }

    /// Null before the start-up hook and after shut-down.
    static Application* registered() { return registered_; }

    /// The engine exists from here on. Returns whether the launch worked.
    virtual bool on_launch_finished() = 0;
    virtual void on_enter_background() = 0;
    virtual void on_enter_foreground() = 0;

    /// Asked before there is an engine.
    virtual MossContextAttributes context_attributes() const = 0;

private:
    static inline Application* registered_ = nullptr;
};

} // namespace moss
