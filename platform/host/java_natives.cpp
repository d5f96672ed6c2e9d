// The boundary as Java sees it: the natives of org.mosslantern.NativeLibrary.

#include "platform/host/boundary.h"
#include "platform/host/java.h"

#include <array>
#include <string>

namespace {

// A null reference becomes an empty string.
std::string to_string(JNIEnv* environment, jstring text) {
    if (text == nullptr) {
        return {};
    }
    // The two lengths differ: the buffer is sized in bytes of modified UTF-8, while the region is
    // counted in UTF-16 units. An "é" is two bytes but one unit.
    std::string copy(static_cast<std::size_t>(environment->GetStringUTFLength(text)), '\0');
    environment->GetStringUTFRegion(text, 0, environment->GetStringLength(text), copy.data());
    moss::clear_java_exception(environment);
    return copy;
}

} // namespace

// Java finds a native by this exact symbol, so `touch` must become
// Java_org_mosslantern_NativeLibrary_touch. A renamed package, class or method breaks the link
// only at run time.
#define NATIVE(name) JNICALL Java_org_mosslantern_NativeLibrary_##name

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void* /*reserved*/) {
    // Has to precede moss_load, which passes this thread's environment to the start-up hook. The
    // empty listener leaves logging at its default.
    moss::set_java_machine(machine);
    moss_load({});
    return JNI_VERSION_1_6;
}

JNIEXPORT jintArray NATIVE(contextAttributes)(JNIEnv* environment, jclass /*owner*/) {
    // The binding goes by position, so the order of fields in MossContextAttributes is also the
    // order of the array that Java receives.
    const auto [red, green, blue, alpha, depth, stencil] = moss_context_attributes();
    const std::array<jint, 6> bits{red, green, blue, alpha, depth, stencil};
    jintArray array = environment->NewIntArray(bits.size());
    // Null means that Java ran out of memory; its exception is pending and is thrown on return.
    if (array != nullptr) {
        environment->SetIntArrayRegion(array, 0, bits.size(), bits.data());
    }
    return array;
}

JNIEXPORT jboolean NATIVE(surfaceReady)(JNIEnv* environment, jclass /*owner*/, jint width,
                                        jint height, jstring resource_dir, jstring data_dir,
                                        jint seed, jboolean use_sound_device) {
    // These copies must outlive the call below, which receives only pointers into them.
    const std::string resources = to_string(environment, resource_dir);
    const std::string data = to_string(environment, data_dir);
    const bool running =
        moss_surface_ready({width, height, resources.c_str(), data.c_str(),
                            static_cast<std::uint32_t>(seed), use_sound_device == JNI_TRUE});
    return running ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void NATIVE(frame)(JNIEnv* /*environment*/, jclass /*owner*/, jdouble seconds) {
    moss_update(seconds);
    moss_draw();
}

JNIEXPORT void NATIVE(touch)(JNIEnv* /*environment*/, jclass /*owner*/, jint phase, jint id,
                             jfloat x, jfloat y) {
    // Java sends a plain number, so one outside the enumeration is dropped before the cast.
    if (phase >= moss_touch_down && phase <= moss_touch_cancel) {
        moss_touch(static_cast<MossTouchPhase>(phase), id, x, y);
    }
}

JNIEXPORT void NATIVE(enterBackground)(JNIEnv* /*environment*/, jclass /*owner*/) {
    moss_enter_background();
}

JNIEXPORT void NATIVE(enterForeground)(JNIEnv* /*environment*/, jclass /*owner*/) {
    moss_enter_foreground();
}

JNIEXPORT void NATIVE(shutDown)(JNIEnv* /*environment*/, jclass /*owner*/) {
    // Only JNI_OnLoad calls moss_load here, so after this surfaceReady returns false until the
    // library is loaded anew.
    moss_shut_down();
}
}
