// A real Java machine cannot be made to fail an allocation on cue, or to show a leaked reference,
// so this one is a sham. The real one is in hosts/test_java.py.

#include "app/admob_helper.h"
#include "platform/host/java.h"

#include <gtest/gtest.h>

#include <string>

namespace moss {
namespace {

// The lambdas in the function table capture nothing, so they share their state through one global
// instance of this. Each operation that can fail goes through step(), which fails the one named in
// failing_step.
struct ShamJava {
    std::string failing_step;
    int local_references = 0;
    int calls = 0;
    bool exception_pending = false;

    /// Returns whether the step works.
    bool step(const std::string& name) {
        // JNI allows hardly any call while an exception is pending, so the code under test has to
        // clear it first.
        EXPECT_FALSE(exception_pending) << name << " with an exception pending";
        exception_pending = name == failing_step;
        return !exception_pending;
    }

    template <typename Reference>
    Reference make(const std::string& name) {
        const bool made = step(name);
        // Only a reference that was made is counted, because a failed step returns null and leaves
        // nothing to delete.
        local_references += made ? 1 : 0;
        return made ? reinterpret_cast<Reference>(this) : nullptr;
    }
} sham;

JNINativeInterface_ sham_functions() {
    JNINativeInterface_ table{};
    table.FindClass = [](JNIEnv*, const char*) { return sham.make<jclass>("class"); };
    table.NewStringUTF = [](JNIEnv*, const char*) { return sham.make<jstring>("string"); };
    table.GetStaticMethodID = [](JNIEnv*, jclass, const char*, const char*) {
        return sham.step("method") ? reinterpret_cast<jmethodID>(&sham) : nullptr;
    };
    table.CallStaticVoidMethodV = [](JNIEnv*, jclass, jmethodID, va_list) {
        // Counted before the step, so a call that throws still counts as 1.
        ++sham.calls;
        sham.step("call");
    };
    table.DeleteLocalRef = [](JNIEnv*, jobject) { --sham.local_references; };
    table.ExceptionCheck = [](JNIEnv*) -> jboolean { return sham.exception_pending ? 1 : 0; };
    table.ExceptionClear = [](JNIEnv*) { sham.exception_pending = false; };
    return table;
}

TEST(AdmobHelper, LeavesNoExceptionAndNoReferenceWhicheverStepFails) {
    // Both are static: the captureless GetEnv lambda can name only a static environment, and that
    // keeps a pointer to the table.
    static const JNINativeInterface_ functions = sham_functions();
    static JNIEnv environment{&functions};
    JNIInvokeInterface_ machine_functions{};
    machine_functions.GetEnv = [](JavaVM*, void** result, jint) {
        *result = &environment;
        return JNI_OK;
    };
    JavaVM machine{&machine_functions};
    set_java_machine(&machine);

    for (const auto& [failing_step, calls] :
         {std::pair{"none", 1}, {"class", 0}, {"method", 0}, {"string", 0}, {"call", 1}}) {
        // Assigning the whole struct also resets the counts and the pending flag.
        sham = {failing_step};
        AdmobHelper::getInstance()->openURL("text");
        EXPECT_EQ(sham.calls, calls) << failing_step;
        EXPECT_EQ(sham.local_references, 0) << failing_step;
        EXPECT_FALSE(sham.exception_pending) << failing_step;
    }
    // The machine is a local, so the pointer to it must not outlive the test.
    set_java_machine(nullptr);
}

} // namespace
} // namespace moss
