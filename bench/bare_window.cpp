// The floor for start-up time and memory: the desktop host's window, cleared, until it is killed.

#include "bench/figures.h"
#include "hosts/desktop/window.h"

#include <GLES2/gl2.h>
#include <unistd.h>

int main() {
    const moss::host::Window window(moss::bench::width, moss::bench::height, false,
                                    {8, 8, 8, 8, 24, 8});
    glClear(GL_COLOR_BUFFER_BIT);
    window.present();
    return ::pause();
}
