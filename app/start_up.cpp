// The start-up hook and the application object.

#include "app/game_state.h"
#include "app/navigation.h"
#include "app/screen.h"
#include "app/sound.h"
#include "platform/core/log.h"
#include "platform/engine.h"
#include "platform/host/application.h"

namespace moss {
namespace {

// Turns the platform's lifecycle calls into engine calls for the view, the music, the level flags,
// the first scene and the animation.
class GameApplication final : public Application {
public:
    bool on_launch_finished() override {
        SceneManager& scenes = engine().scenes;
        // This comes before the first scene is built, because Screen::init() takes its scales from
        // the visible size.
        scenes.view().set_fixed_height_resolution(design_size);
        if (is_sound_on()) {
            engine().audio.play_music("bg.mp3");
        }
        // Until this has run, the flags are 0 and every level but the first counts as locked.
        load_unlocks();
        scenes.run_scene(main_menu_scene());
        return true;
    }

    void on_enter_background() override {
        engine().scenes.stop_animation();
        // The return to the foreground makes the same test, so pausing and resuming match as long
        // as the switch stays put in between.
        if (is_sound_on()) {
            engine().audio.pause_music();
            engine().audio.pause_all_effects();
        }
    }

    void on_enter_foreground() override {
        engine().scenes.start_animation();
        if (is_sound_on()) {
            engine().audio.resume_music();
            engine().audio.resume_all_effects();
        }
    }

    MossContextAttributes context_attributes() const override {
        return {.red_bits = 8,
                .green_bits = 8,
                .blue_bits = 8,
                .alpha_bits = 8,
                .depth_bits = 24,
                .stencil_bits = 8};
    }
};

} // namespace

void native_start(JNIEnv* /*environment*/) {
    log_debug("native_start", "main");
    new GameApplication; // It registers itself, and the platform owns it.
}

} // namespace moss
