#pragma once

// How one screen reaches another without knowing it. Each call builds a new scene, or returns null
// if it cannot; the scene manager then keeps the running one.

#include "platform/scene/layer.h"

#include <memory>

namespace moss {

std::unique_ptr<Scene> main_menu_scene();
std::unique_ptr<Scene> level_selection_scene();

/// For levels 1 to 10.
std::unique_ptr<Scene> level_scene(int level);

} // namespace moss
