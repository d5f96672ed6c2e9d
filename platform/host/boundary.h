#pragma once

// All that a host sees of the library. A host calls, on one thread and in this order:
//
//     moss_load, moss_context_attributes, (makes a GL ES 2 context current), moss_surface_ready,
//     any number of frames, touches and life-cycle events, moss_shut_down.
//
// Calls out of that order do nothing.

#include <cstdint>

#define MOSS_EXPORT __attribute__((visibility("default")))

extern "C" {

/// What the library tells its host. Either function may be null; the texts last for the call only.
struct MossListener {
    void* context;
    /// Without it, every line goes to standard error.
    void (*on_log)(void* context, bool is_error, const char* tag, const char* text);
    void (*on_sound_effect)(void* context, const char* file);
};

struct MossContextAttributes {
    int red_bits;
    int green_bits;
    int blue_bits;
    int alpha_bits;
    int depth_bits;
    int stencil_bits;
};

struct MossLaunch {
    int width; ///< Of the surface, in pixels.
    int height;
    const char* resource_dir;
    const char* data_dir; ///< Made when there is something to save.
    std::uint32_t seed;
    bool use_sound_device; ///< Otherwise sounds are loaded and started, but not heard.
};

enum MossTouchPhase { moss_touch_down, moss_touch_move, moss_touch_up, moss_touch_cancel };

/// The library-load entry for a host without a Java machine. It calls the start-up hook.
MOSS_EXPORT void moss_load(MossListener listener);
MOSS_EXPORT MossContextAttributes moss_context_attributes();

/// Launches the application, and returns whether it runs.
MOSS_EXPORT bool moss_surface_ready(MossLaunch launch);
MOSS_EXPORT void moss_surface_resized(int width, int height);

/// A frame is an update by the seconds since the last one, then, if anyone is looking, a draw.
MOSS_EXPORT void moss_update(double seconds);
MOSS_EXPORT void moss_draw();

/// `x` and `y` are pixels from the top left. `id` tells apart the fingers that are down together.
MOSS_EXPORT void moss_touch(MossTouchPhase phase, std::int64_t id, float x, float y);

MOSS_EXPORT void moss_enter_background();
MOSS_EXPORT void moss_enter_foreground();

/// Saves and frees everything. The GL context must still be current.
MOSS_EXPORT void moss_shut_down();

struct MossMusic {
    bool playing;
    float volume;
};

struct MossNode {
    const char* name; ///< Its current file, or a label's text.
    const char* kind; ///< "sprite", "label", "button" or "particles".
    float x;          ///< In the scene's space.
    float y;
    float scale_x;
    float scale_y;
    int opacity;
    bool visible;
};

/// For looking into the game from outside: calls `on_node` for everything that the running scene
/// shows or could show, in drawing order, and returns the state of the music.
MOSS_EXPORT MossMusic moss_inspect(void (*on_node)(void* context, const MossNode* node),
                                   void* context);
}
