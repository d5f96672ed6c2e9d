#pragma once

#include "app/screen.h"

namespace moss {

/// The main menu: the titles, a bat and two buttons fly in over the house.
class HelloWorld final : public Screen {
public:
    static std::unique_ptr<HelloWorld> create() { return make_layer<HelloWorld>(); }
    static std::unique_ptr<Scene> create_scene() { return make_scene(create()); }

    bool init() override;

private:
    bool on_touch_down(const Touch& touch) override;

    // The steps of the intro.
    void load_txt1(float elapsed);
    void load_txt2(float elapsed);
    void load_btn(float elapsed);
    void fly_in(Sprite* sprite, DesignPoint target) const;

    void Sound_Clicked();
    void Click_Sound();

    Sprite* background = nullptr;
    Sprite* title_upper = nullptr;
    Sprite* title_lower = nullptr;
    Sprite* sound_button = nullptr;
    Sprite* bat = nullptr;
    Sprite* play_button = nullptr;
};

} // namespace moss
