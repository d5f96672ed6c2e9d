// Preloaded into a program, this prints its process id once its first frame is on screen.

#include <GLES2/gl2.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <utility>

extern "C" __attribute__((visibility("default"))) void SDL_GL_SwapWindow(void* window) {
    static const auto swap = reinterpret_cast<void (*)(void*)>(::dlsym(RTLD_NEXT, __func__));
    static bool reported = false;
    swap(window);
    if (!std::exchange(reported, true)) {
        glFinish();
        std::printf("%d\n", ::getpid());
        std::fflush(stdout);
    }
}
