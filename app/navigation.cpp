/*
 * Builds each scene through its screen's own create_scene, so that callers need only a function or
 * a level number.
 */
#include "app/navigation.h"

#include "levels/level_screens.h"
#include "menus/level_selection.h"
#include "menus/main_menu.h"

namespace moss {

std::unique_ptr<Scene> main_menu_scene() {
    return HelloWorld::create_scene();
}

std::unique_ptr<Scene> level_selection_scene() {
    return Level_Scene::create_scene();
}

std::unique_ptr<Scene> level_scene(int level) {
    // The order is the level order: level 1 takes index 0 and level 10 index 9. The index is not
    // checked, so the level must be in range.
    constexpr std::array factories{Level_Screen_1::create_scene, Level_Screen_2::create_scene,
                                   Level_Screen_3::create_scene, Level_Screen_4::create_scene,
                                   Level_Screen_5::create_scene, Level_Screen_6::create_scene,
                                   Level_Screen_7::create_scene, Level_Screen_8::create_scene,
                                   Level_Screen_9::create_scene, Level_Screen_10::create_scene};
    // Raising level_count without adding a factory stops the build here.
    static_assert(factories.size() == level_count);
    return factories[static_cast<std::size_t>(level - 1)]();
}

} // namespace moss
