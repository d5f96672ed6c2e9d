/*
 * Sends touches along the line y = 50 and compares the words that the listeners append to `heard`.
 * The menu is a child of the listening layer and gets the first chance at a touch; what it does
 * not take goes to the layer. `drag` returns the words and clears them, so each check starts empty
 * unless `send` was used before it.
 */
#include "platform/scene/menu.h"
#include "tests/support/engine_test.h"

namespace moss::testing {
namespace {

/// A layer that notes what it hears, under a 20 x 20 button in the middle of the screen.
class TouchTest : public EngineTest {
protected:
    TouchTest() {
        write_picture("button.png", {20, 20}, Pixel{255});
        layer = run_scene().add_child(std::make_unique<Node>());
        layer->set_touch_listener({
            .on_down =
                [this](const Touch&) {
                    heard += "down ";
                    // True claims the touch, which is why its move and end are heard as well.
                    return true;
                },
            .on_move = [this](const Touch&) { heard += "move "; },
            .on_up = [this](const Touch&) { heard += "up "; },
            .on_cancel = [this](const Touch&) { heard += "cancel "; },
        });
        menu = add_button("fired ");
    }

    Menu* add_button(const char* note) {
        Menu* const added = layer->add_child(std::make_unique<Menu>(std::make_unique<ImageMenuItem>(
            "button.png", [this, note](ImageMenuItem*) { heard += note; })));
        // Centred at 50, the button reaches from 40 to 60. One added later lies on top.
        added->set_position({50.0f, 50.0f});
        return added;
    }

    void send(TouchPhase phase, float x, int finger = 0) {
        platform.scenes.touch(phase, finger, {x, 50.0f});
    }

    std::string drag(float from, float to, TouchPhase end = TouchPhase::up) {
        send(TouchPhase::down, from);
        send(TouchPhase::move, to);
        send(end, to);
        return std::exchange(heard, {});
    }

    // The scene owns both nodes.
    Node* layer;
    Menu* menu;
    std::string heard;
};

TEST_F(TouchTest, AMenuKeepsItsTouchAndFiresOnlyIfItEndsOnTheItem) {
    EXPECT_EQ(drag(40.0f, 60.0f), "fired "); // Both edges count.
    // Empty also means that the layer heard nothing: the menu holds on to the touch after it
    // leaves the item.
    EXPECT_EQ(drag(50.0f, 60.1f), "");
    EXPECT_EQ(drag(50.0f, 50.0f, TouchPhase::cancel), "");
    // It began outside the item, so ending on it does not fire.
    EXPECT_EQ(drag(39.9f, 50.0f), "down move up ");
    EXPECT_EQ(drag(10.0f, 10.0f, TouchPhase::cancel), "down move cancel ");
}

TEST_F(TouchTest, TheTopmostItemWithAnAreaTakesTheTouch) {
    Menu* const upper = add_button("upper ");
    EXPECT_EQ(drag(50.0f, 50.0f), "upper ");
    // Without an area it can no longer be hit, and the touch falls to the button below.
    upper->item()->set_scale(0.0f);
    EXPECT_EQ(drag(50.0f, 50.0f), "fired ");
}

TEST_F(TouchTest, APausedListenerMissesEvenTheEndOfItsTouchButItsChildrenHear) {
    send(TouchPhase::down, 10.0f);
    layer->touch_listener()->paused = true;
    send(TouchPhase::up, 10.0f);
    // This "down " is from before the pause; the drag itself adds nothing.
    EXPECT_EQ(drag(10.0f, 10.0f), "down ");
    EXPECT_EQ(drag(50.0f, 50.0f), "fired ");
}

TEST_F(TouchTest, FingersAreToldApart) {
    send(TouchPhase::down, 50.0f, 1);
    EXPECT_EQ(drag(10.0f, 50.0f), "down move up ");
    send(TouchPhase::up, 50.0f, 1);
    // A second up has no down to match and must not fire again.
    send(TouchPhase::up, 50.0f, 1);
    EXPECT_EQ(heard, "fired ");
}

} // namespace
} // namespace moss::testing
