#pragma once

#include <jni.h>

#include <optional>

namespace moss {

/// The machine that loaded the library; null if none did.
void set_java_machine(JavaVM* machine);

/// This thread's environment; null if there is no Java machine.
JNIEnv* java_environment();

struct StaticJavaMethod {
    JNIEnv* environment;
    jclass owner; ///< A local reference, for the caller to delete.
    jmethodID id;
};

/// A failed lookup writes one line to the debug log and leaves no exception pending.
std::optional<StaticJavaMethod> find_static_method(const char* class_name, const char* name,
                                                   const char* signature);

/// Drops a pending exception, which would make the next call into Java illegal.
void clear_java_exception(JNIEnv* environment);

} // namespace moss
