/*
 * Checks when scenes are swapped, what reaches them meanwhile and how the transitions look. Each
 * scene carries a `Probe` that writes touches, ticks and its own end into a `Life` held by the
 * fixture, so a test can still ask about a scene that has been destroyed. Requests take effect in
 * `update`, which `wait_frames` calls at 60 frames a second; the picture changes only with `draw`.
 */
#include "platform/scene/sprite.h"
#include "tests/support/engine_test.h"

namespace moss::testing {
namespace {

constexpr glm::ivec3 red{255, 0, 0};
constexpr glm::ivec3 blue{0, 0, 255};
constexpr glm::ivec3 black{0};

struct Life {
    bool alive = true;
    int touches = 0;
    int ticks = 0; ///< Ten a second.
};

class Probe : public Layer {
public:
    explicit Probe(Life& life) : life_(life) {
        listen_to_touches();
        schedule(&Probe::tick, 0.1f);
    }
    // Writes through the reference, so the `Life` must outlive the layer.
    ~Probe() override { life_.alive = false; }

private:
    // The count is above zero after the increment, so this returns true and claims the touch.
    bool on_touch_down(const Touch& /*touch*/) override { return ++life_.touches > 0; }
    void on_touch_up(const Touch& /*touch*/) override { ++life_.touches; }
    void tick(float /*elapsed*/) { ++life_.ticks; }

    Life& life_;
};

// A base and not members of the fixture, because members would be destroyed before the engine in
// `EngineTest`, whose last scenes still write here.
struct Lives {
    Life old_life, new_life, other_life;
};

/// A red scene is running. The lives come first, so that they outlast the engine.
class SceneManagerTest : protected Lives, public EngineTest {
protected:
    SceneManagerTest() { scenes.run_scene(scene_of(old_life, red)); }

    std::unique_ptr<Scene> scene_of(Life& life, glm::ivec3 color) {
        // Only the red part names the file: red gives 255.png and blue 0.png. Another colour with
        // the same red would overwrite the picture.
        const std::string file = std::to_string(color.r) + ".png";
        write_picture(file, PixelSize(3 * side), Pixel(color, 255)); // Larger than the screen.
        auto layer = std::make_unique<Probe>(life);
        layer->add_child(std::make_unique<Sprite>(file))->set_position(Vec2(side / 2.0f));
        return make_scene(std::move(layer));
    }

    void wait_frames(int frames) {
        for (; frames > 0; --frames) {
            scenes.update(1.0 / 60.0);
        }
    }

    SceneManager& scenes = platform.scenes;
};

TEST_F(SceneManagerTest, AChangeWaitsForTheNextFrameAndTheLaterRequestWins) {
    scenes.touch(TouchPhase::down, 0, {});
    scenes.replace_scene(scene_of(other_life, blue));
    scenes.replace_scene(scene_of(new_life, blue));
    scenes.replace_scene(make_scene(nullptr), rotate_and_zoom(1.0f));
    EXPECT_TRUE(old_life.alive);

    wait_frames(1);
    scenes.touch(TouchPhase::up, 0, {}); // It went down on a scene that is gone.
    EXPECT_FALSE(old_life.alive);
    EXPECT_FALSE(other_life.alive);
    EXPECT_TRUE(new_life.alive);
    // The one touch is the down on the red scene; the up reaches neither.
    EXPECT_EQ(old_life.touches + new_life.touches, 1);
}

TEST_F(SceneManagerTest, BothScenesRunUntouchedThroughATransition) {
    scenes.replace_scene(scene_of(new_life, blue), page_turn_backwards(0.5f));
    wait_frames(29);
    scenes.touch(TouchPhase::down, 0, {});
    EXPECT_TRUE(old_life.alive);
    // 29 frames are 0.483 s, which holds four tenths. The thirtieth frame completes the 0.5 s and
    // ends the transition.
    EXPECT_EQ(old_life.ticks, 4);
    EXPECT_EQ(new_life.ticks, 4);

    wait_frames(1);
    scenes.touch(TouchPhase::down, 0, {});
    EXPECT_FALSE(old_life.alive);
    EXPECT_EQ(old_life.touches, 0);
    EXPECT_EQ(new_life.touches, 1);
}

TEST_F(SceneManagerTest, LongFramesSwallowNoTransitionAndStoppedTimeNeverCounts) {
    scenes.stop_animation();
    scenes.update(5.0);
    scenes.start_animation();
    scenes.update(5.0);
    // Neither the update while stopped nor the first one after the restart may count its 5 s.
    EXPECT_EQ(old_life.ticks, 0);

    scenes.replace_scene(scene_of(new_life, blue), rotate_and_zoom(0.5f));
    scenes.update(3.0);
    EXPECT_EQ(new_life.ticks, 0); // That frame went on loading it.
    scenes.update(3.0);
    // One frame of 3 s must not use up a transition of 0.5 s.
    EXPECT_TRUE(old_life.alive);
}

TEST_F(SceneManagerTest, ThePageRollsInFromTheLeftWithItsBackShowing) {
    scenes.replace_scene(scene_of(new_life, blue), page_turn_backwards(1.0f));
    wait_frames(1);
    draw();
    EXPECT_EQ(pixel_at(20, 50), red);

    wait_frames(29);
    draw();
    EXPECT_EQ(pixel_at(1, 1), blue);
    EXPECT_EQ(pixel_at(98, 1), red);
    std::vector<int> back; // Only the back of the page has any green in it.
    // Gathered from left to right, so `front` is the leftmost pixel of the back and `back` the
    // rightmost.
    for (int x = 0; x < side; ++x) {
        if (const int green = pixel_at(x, 40).g; green > 0) {
            back.push_back(green);
        }
    }
    ASSERT_GT(back.size(), 10U);
    EXPECT_GT(back.front(), back.back() + 30); // It darkens as it curves away.

    wait_frames(29);
    draw();
    EXPECT_EQ(pixel_at(80, 20), blue);
}

TEST_F(SceneManagerTest, RotateAndZoomShowsOneSceneAtATimeCutToItsEdges) {
    scenes.replace_scene(scene_of(new_life, blue), rotate_and_zoom(1.0f));
    // The waits add up to 22 and 38 of 60 frames, either side of the half where the scenes change
    // over.
    for (const auto& [frames, color] : {std::pair{22, red}, {16, blue}}) {
        wait_frames(frames);
        draw();
        EXPECT_EQ(pixel_at(50, 50), color);
        // The sprite is three screens wide, so without the cut it would show beyond the shrunken
        // scene's edge.
        EXPECT_EQ(pixel_at(50, 90), black);
    }
}

} // namespace
} // namespace moss::testing
