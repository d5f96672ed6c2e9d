// The figures that are measured inside this process, on an off-screen surface.

#include "bench/figures.h"
#include "bench/floors.h"
#include "tests/support/game_driver.h"

#include <GLES2/gl2.h>

#include <set>

namespace moss::bench {
namespace {

constexpr int level = 8; // Among the heaviest.
constexpr std::size_t frame_samples = 201;

struct Game : testing::GameDriver {
    Game() : GameDriver(all_levels_open, width, height) {}

    void win() const {
        open_level(level);
        find_objects(1, 15);
        wait(2.0);
    }
};

/// A whole frame. With no time passing, it is the same frame every time.
double frame(double seconds = 0.0) {
    return milliseconds_for([seconds] {
        moss_update(seconds);
        moss_draw();
        glFinish();
    });
}

Figure frame_against_floor() {
    const FloorFrame floor;
    return median_of(frame_samples, [&floor] { return Figure{frame(), floor.milliseconds()}; });
}

} // namespace

Figure play_frame() {
    const Game game;
    game.open_level(level);
    game.find_objects(1, 1);
    game.tap("hint_btn.png");
    game.miss();
    game.wait(0.4);
    return frame_against_floor();
}

Figure overlay_frame() {
    const Game game;
    game.win();
    return frame_against_floor();
}

/// Both start from the complete overlay, which is the dearest scene to draw.
Figure transition_frame() {
    Figure slower{0.0, 1.0};
    for (const auto& [button, to_middle] :
         {std::pair{"complete_next.png", 0.25}, {"complete_reply.png", 29.0 / 60.0}}) {
        const Game game;
        game.win();
        game.tap(button);
        game.wait(to_middle);
        const Figure figure = frame_against_floor();
        slower = figure.ratio() > slower.ratio() ? figure : slower;
    }
    return slower;
}

Figure worn_frame() {
    const Game game;
    game.open_level(level);
    const Figure fresh = frame_against_floor();
    game.miss(2000);
    for (int pause = 0; pause < 100; ++pause) {
        game.tap("pause_btn.png");
        game.tap("pause_play.png");
    }
    game.wait(1.0);
    // The two cannot be taken in turns, so each is held against the floor of its own moment.
    return {frame_against_floor().ratio() * fresh.floor, fresh.measured};
}

/// Every sample is a new launch. The floor is every picture that the level screen opens with.
Figure level_open() {
    return median_of(11, [] {
        const Game game;
        // On the way here a player has seen one transition, which warms the driver up.
        game.wait(2.5);
        game.tap("main_play.png");
        game.wait(0.75);
        frame();
        game.wait(0.25);
        const testing::SeenNode picture = game.node(game.turn_to_level(level));
        frame();
        const double measured = milliseconds_for([&] {
            game.tap(picture.x, picture.y);
            frame(1.0 / 60.0);
        });

        std::set<std::string> files;
        for (const testing::SeenNode& node : game.nodes()) {
            if (node.kind == "sprite") {
                files.insert(node.name);
            }
        }
        return Figure{measured, milliseconds_for([&files] {
                          std::for_each(files.begin(), files.end(), decode_picture);
                      })};
    });
}

/// A round of the game is five changes: selection, a level, its replay, the next level, the menu.
Figure memory_growth() {
    const Game game;
    const auto change = [&game](const std::string& button) {
        game.tap(button);
        for (int step = 0; step < 5; ++step) {
            game.wait(0.5);
            frame();
        }
    };
    Figure figure{};
    for (int changes = 5; changes <= 200; changes += 5) {
        game.open_level_selection();
        change(game.turn_to_level(1 + changes / 5 % 9));
        game.tap("pause_btn.png");
        change("pause_restart.png");
        game.find_objects(1, 15);
        game.wait(0.5);
        change("complete_next.png");
        game.tap("pause_btn.png");
        change("pause_home.png");
        (changes <= 20 ? figure.floor : figure.measured) = megabytes_in_status("self", "VmRSS:");
    }
    return figure;
}

} // namespace moss::bench
