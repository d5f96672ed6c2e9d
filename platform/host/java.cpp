/*
 * Remembers the Java machine and looks up static methods through it. set_java_machine has to run
 * first, since until then java_environment gives null and each lookup fails. A successful lookup
 * returns the environment along with the class and the method, ready for a call on the same
 * thread.
 */
#include "platform/host/java.h"

#include "platform/core/log.h"

namespace moss {
namespace {

JavaVM* java_machine = nullptr;

} // namespace

void set_java_machine(JavaVM* machine) {
    java_machine = machine;
}

JNIEnv* java_environment() {
    void* environment = nullptr;
    // GetEnv does not attach a thread, so one that the machine does not know gets null as well.
    if (java_machine == nullptr || java_machine->GetEnv(&environment, JNI_VERSION_1_6) != JNI_OK) {
        return nullptr;
    }
    return static_cast<JNIEnv*>(environment);
}

std::optional<StaticJavaMethod> find_static_method(const char* class_name, const char* name,
                                                   const char* signature) {
    const auto fail = [&](const char* reason) {
        log_debug(format_text("cannot find %s.%s: %s", class_name, name, reason), "java");
        return std::nullopt;
    };

    JNIEnv* const environment = java_environment();
    if (environment == nullptr) {
        return fail("there is no Java machine");
    }
    jclass owner = environment->FindClass(class_name);
    if (owner == nullptr) {
        // Must happen before anything else calls into Java, as a failed FindClass leaves an
        // exception pending.
        clear_java_exception(environment);
        return fail("no such class");
    }
    jmethodID id = environment->GetStaticMethodID(owner, name, signature);
    if (id == nullptr) {
        clear_java_exception(environment);
        // The class is not handed to the caller on this path, so its local reference is released
        // here.
        environment->DeleteLocalRef(owner);
        return fail("no such method");
    }
    return StaticJavaMethod{environment, owner, id};
}

void clear_java_exception(JNIEnv* environment) {
    if (environment->ExceptionCheck() == JNI_TRUE) {
        environment->ExceptionClear();
    }
}

} // namespace moss
