/*
 * Runs the game through its C interface and reads back what a player could see. Touches and
 * waiting go in through `moss_touch` and `moss_update`; log lines and sound effects come back
 * through callbacks, and the scene through `moss_inspect`. Time advances only in `wait`, so a
 * tap's later effects need a wait before they are looked up. Level helpers find their targets by
 * node name in the current scene.
 */
#include "tests/support/game_driver.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace moss::testing {

GameDriver::GameDriver(const std::string& save, int width, int height) : height_(height) {
    if (!save.empty()) {
        // Must be on disk before the game starts. The order below matters too: the callbacks are
        // set first, then the surface is made with the attributes the game asks for, and the game
        // comes last.
        std::ofstream(data_dir_.path() / "save.txt") << save;
    }
    moss_load({
        .context = this,
        .on_log =
            [](void* context, bool is_error, const char* /*tag*/, const char* text) {
                // The game keeps this address as its context, so the driver must not move.
                auto* const self = static_cast<GameDriver*>(context);
                (is_error ? self->errors : self->log).emplace_back(text);
            },
        .on_sound_effect =
            [](void* context, const char* file) {
                static_cast<GameDriver*>(context)->effects.emplace_back(file);
            },
    });
    surface_.emplace(width, height, moss_context_attributes());
    game_.emplace(MossLaunch{width, height, MOSS_RESOURCES, data_dir_.path().c_str(), 0, false});
}

void GameDriver::touch(MossTouchPhase phase, float x, float y) const {
    const float pixels_per_unit = static_cast<float>(height_) / 768.0f;
    // The scene is 768 high with y going up, while touches are in pixels with y going down. At a
    // height of 1536, (100, 700) becomes (200, 136).
    moss_touch(phase, 0, x * pixels_per_unit, (768.0f - y) * pixels_per_unit);
}

void GameDriver::tap(float x, float y) const {
    touch(moss_touch_down, x, y);
    touch(moss_touch_up, x, y);
}

void GameDriver::tap(const std::string& name) const {
    const SeenNode target = node(name);
    tap(target.x, target.y);
}

void GameDriver::wait(double seconds) const {
    // Rounded to whole frames: 2.5 s is 150 updates, and less than half a frame is none.
    for (long frames = std::lround(seconds * 60.0); frames > 0; --frames) {
        moss_update(1.0 / 60.0);
    }
}

std::vector<SeenNode> GameDriver::nodes() const {
    std::vector<SeenNode> seen;
    moss_inspect(
        [](void* context, const MossNode* n) {
            // The names are copied into strings, so the list stays valid after the inspection.
            static_cast<std::vector<SeenNode>*>(context)->push_back(
                {n->name, n->kind, n->x, n->y, n->scale_x, n->scale_y, n->opacity, n->visible});
        },
        &seen);
    return seen;
}

SeenNode GameDriver::node(const std::string& name) const {
    const std::vector<SeenNode> all = nodes();
    const auto found =
        std::find_if(all.rbegin(), all.rend(), [&](const SeenNode& n) { return n.name == name; });
    if (found == all.rend()) {
        throw std::runtime_error("the scene has no " + name);
    }
    return *found;
}

int GameDriver::count(const std::string& name) const {
    const std::vector<SeenNode> all = nodes();
    return static_cast<int>(
        std::count_if(all.begin(), all.end(), [&](const SeenNode& n) { return n.name == name; }));
}

MossMusic GameDriver::music() const {
    // Only the returned music is wanted, so the visitor ignores the nodes.
    return moss_inspect([](void* /*context*/, const MossNode* /*node*/) {}, nullptr);
}

std::string GameDriver::saved() const {
    std::ostringstream text;
    // Without a save file nothing is read and the result is an empty string.
    text << std::ifstream(data_dir_.path() / "save.txt").rdbuf();
    return text.str();
}

void GameDriver::open_level_selection() const {
    wait(2.5);
    tap("main_play.png");
    wait(1.0);
}

std::string GameDriver::turn_to_level(int level) const {
    // Two levels share a page: levels 1 and 2 need no turn, level 5 needs two. It counts from the
    // first page, so that one must be showing.
    for (int page = 0; page < (level - 1) / 2; ++page) {
        tap("level_screen_next.png");
        wait(0.5);
    }
    return "level" + std::to_string(level) + "_screen.png";
}

void GameDriver::open_level(int level) const {
    open_level_selection();
    tap(turn_to_level(level));
    wait(1.0);
}

std::string GameDriver::level_prefix() const {
    const std::string background = nodes().front().name;
    // The first node must be the background. Two letters are skipped and the digits after them
    // read, so a name starting with "bg7" gives "level_7"; without digits `stoi` throws.
    return "level_" + std::to_string(std::stoi(background.substr(2)));
}

std::string GameDriver::object(int number) const {
    return level_prefix() + "_big_obj_" + std::to_string(number) + ".png";
}

std::string GameDriver::icon(int number) const {
    return level_prefix() + "_small_obj_" + std::to_string(number) + ".png";
}

void GameDriver::find_objects(int first, int last) const {
    // Both ends are included; if `last` is below `first`, nothing is tapped.
    for (int number = first; number <= last; ++number) {
        tap(object(number));
    }
}

void GameDriver::miss(int times) const {
    for (int i = 0; i < times; ++i) {
        tap(300.0f, 760.0f);
    }
}

/// The clock and the score: the first two labels, until the complete overlay makes them the last.
std::pair<std::string, std::string> GameDriver::fixed_labels() const {
    std::vector<SeenNode> labels = nodes();
    std::erase_if(labels, [](const SeenNode& n) { return n.kind != "label"; });
    if (count("complete_bg.png") > 0) {
        // Read from the end, the order is reversed: the clock is the very last label and the score
        // the one before it.
        return {labels.back().name, labels.at(labels.size() - 2).name};
    }
    // With fewer than two labels `at` throws instead of returning a wrong one.
    return {labels.at(0).name, labels.at(1).name};
}

} // namespace moss::testing
