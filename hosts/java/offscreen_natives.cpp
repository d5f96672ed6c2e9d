// The surface of org.mosslantern.OffscreenHost, which a desktop Java has no way to make itself.

#include "hosts/common/offscreen_surface.h"

#include <jni.h>

#include <array>
#include <optional>
#include <stdexcept>

namespace {

// There is one surface for the whole process. Its context is current on the thread that opened it,
// so open, draw and close on the same thread.
std::optional<moss::host::OffscreenSurface> surface;

} // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_org_mosslantern_OffscreenHost_openSurface(JNIEnv* environment,
                                                                          jclass /*owner*/,
                                                                          jint width, jint height,
                                                                          jintArray attributes) {
    // The Java array holds six numbers in the order in which they are unpacked below.
    std::array<jint, 6> bits{};
    environment->GetIntArrayRegion(attributes, 0, bits.size(), bits.data());
    const auto [red, green, blue, alpha, depth, stencil] = bits;
    try {
        // An earlier surface is destroyed before the new one is built. If building throws,
        // `surface` is left empty.
        surface.emplace(width, height,
                        MossContextAttributes{red, green, blue, alpha, depth, stencil});
        return JNI_TRUE;
    } catch (const std::runtime_error&) {
        // A C++ exception must not travel into Java, so the failure goes back as false.
        return JNI_FALSE;
    }
}

JNIEXPORT void JNICALL Java_org_mosslantern_OffscreenHost_closeSurface(JNIEnv* /*environment*/,
                                                                       jclass /*owner*/) {
    // Does nothing if no surface is open.
    surface.reset();
}
}
