/*
 * Forwards a text to a static Java method of the host activity through JNI, from a single object
 * made on first use and never deleted.
 */
#include "app/admob_helper.h"

#include "app/build_settings.h"
#include "platform/host/java.h"

namespace moss {
namespace {

AdmobHelper* instance = nullptr;

} // namespace

AdmobHelper* AdmobHelper::getInstance() {
    if (instance == nullptr) {
        instance = new AdmobHelper;
    }
    return instance;
}

void AdmobHelper::openURL(const char* text) {
    const std::optional<StaticJavaMethod> method =
        find_static_method(host_activity_class, "openURL", "(Ljava/lang/String;)V");
    if (!method) {
        return;
    }
    JNIEnv* const java = method->environment;
    if (jstring argument = java->NewStringUTF(text)) {
        java->CallStaticVoidMethod(method->owner, method->id, argument);
        java->DeleteLocalRef(argument);
    }
    // A failed NewStringUTF or a throwing Java method leaves an exception pending, which would
    // upset later JNI calls.
    clear_java_exception(java);
    java->DeleteLocalRef(method->owner);
}

} // namespace moss
