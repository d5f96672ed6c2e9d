#pragma once

#include "hosts/common/offscreen_surface.h"
#include "hosts/common/running_game.h"
#include "hosts/common/temporary_folder.h"

#include <optional>
#include <string>
#include <vector>

namespace moss::testing {

struct SeenNode {
    std::string name;
    std::string kind;
    float x;
    float y;
    float scale_x;
    float scale_y;
    int opacity;
    bool visible;
};

/// The whole game with its real resources, played as a player would: by touches and by waiting.
/// Positions are those of the scene. Asking for a node that is not there throws.
class GameDriver {
public:
    static constexpr const char* all_levels_open =
        "get_LVL2_UNLOCK=1\nget_LVL3_UNLOCK=1\nget_LVL4_UNLOCK=1\nget_LVL5_UNLOCK=1\n"
        "get_LVL6_UNLOCK=1\nget_LVL7_UNLOCK=1\nget_LVL8_UNLOCK=1\nget_LVL9_UNLOCK=1\n"
        "get_LVL10_UNLOCK=1\n";

    /// Launches with `save` as the save file, or without one if it is empty.
    explicit GameDriver(const std::string& save = {}, int width = 1024, int height = 768);

    void touch(MossTouchPhase phase, float x, float y) const;
    void tap(float x, float y) const;
    /// Taps the middle of the topmost node of that name.
    void tap(const std::string& name) const;
    void wait(double seconds) const;

    std::vector<SeenNode> nodes() const;
    SeenNode node(const std::string& name) const;
    int count(const std::string& name) const;
    MossMusic music() const;
    std::string saved() const;

    /// Goes from a main menu that has just come up to the level selection.
    void open_level_selection() const;
    /// Turns from its first page to that of the level, and returns the level picture's name.
    std::string turn_to_level(int level) const;
    /// Goes from the main menu into a level, which has run for exactly a second by then.
    void open_level(int level) const;

    /// For the level that is running. Objects are counted from 1.
    std::string object(int number) const;
    std::string icon(int number) const;
    void find_objects(int first, int last) const;
    /// Taps the top edge, where no level has an object.
    void miss(int times = 1) const;
    std::string clock() const { return fixed_labels().first; }
    std::string score() const { return fixed_labels().second; }

    std::vector<std::string> log;
    std::vector<std::string> errors;
    std::vector<std::string> effects;

private:
    std::string level_prefix() const;
    std::pair<std::string, std::string> fixed_labels() const;

    int height_;
    host::TemporaryFolder data_dir_;
    std::optional<host::OffscreenSurface> surface_;
    std::optional<host::RunningGame> game_;
};

} // namespace moss::testing
