#pragma once

#include "app/game_state.h"
#include "app/screen.h"
#include "platform/scene/particle_effect.h"

#include <array>

namespace moss {

/// The level selection: five pages of two level pictures, with a lock on each that is not open.
class Level_Scene final : public Screen {
public:
    static std::unique_ptr<Level_Scene> create() { return make_layer<Level_Scene>(); }
    static std::unique_ptr<Scene> create_scene() { return make_scene(create()); }

    bool init() override;

private:
    bool on_touch_down(const Touch& touch) override;
    void on_touch_up(const Touch& touch) override;

    void hidelock();
    void home();
    void show_next_page();
    void show_previous_page();
    void turn_to(int new_page);
    void launch(int level);

    /// Where a level's picture and lock belong while `page` is shown.
    DesignPoint place_of(int level) const;
    Sprite*& picture_of(int level) { return level_pictures[static_cast<std::size_t>(level - 1)]; }
    Sprite*& lock_of(int level) { return locks[static_cast<std::size_t>(level - 2)]; }

    Sprite* background = nullptr;
    Sprite* title_text = nullptr;
    std::array<Sprite*, level_count> level_pictures{};
    std::array<Sprite*, level_count - 1> locks{}; ///< Level 1 has none.
    Sprite* next_button = nullptr;
    Sprite* prev_button = nullptr;
    Sprite* home_button = nullptr;
    ParticleEffect* shine_effect = nullptr;
    int page = 0;
};

} // namespace moss
