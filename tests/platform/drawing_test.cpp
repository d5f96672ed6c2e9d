/*
 * Puts small pictures, text and particles on the 100 x 100 screen, then checks the pixels and the
 * number of draw calls. The fixture starts a scene, `add` hangs a node in it, `draw` renders it,
 * and `lit_box` or `pixel_at` read the frame back, so a change to a node shows in them only after
 * another `draw`. Time stands still between draws unless a test calls `platform.scenes.update`,
 * which the particle tests need.
 */
#include "platform/scene/particle_effect.h"
#include "platform/scene/sprite.h"
#include "platform/scene/text_label.h"
#include "tests/support/engine_test.h"

namespace moss::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

constexpr glm::ivec3 black{0};
constexpr glm::ivec3 white{255};

class DrawingTest : public EngineTest {
protected:
    DrawingTest() { write_picture("white.png", {20, 10}, Pixel{255}); }

    // The scene owns the node; the pointer returned is for changing it while it stays there.
    template <typename T = Sprite, typename... Arguments>
    T* add(Vec2 position, Arguments... arguments) {
        T* const node = scene.add_child(std::make_unique<T>(arguments...));
        node->set_position(position);
        return node;
    }

    /// The box around every pixel that is more than half lit.
    Box lit_box() const {
        // Starts inside out, so that the first lit pixel sets both corners; if none is lit, min
        // stays at 100 and max at 0. Max is exclusive: one lit pixel at x = 5 gives 5 to 6.
        Box box{Vec2(side), Vec2(0)};
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                if (pixel_at(x, y).r > 127) {
                    box = {glm::min(box.min, Vec2(x, y)), glm::max(box.max, Vec2(x + 1, y + 1))};
                }
            }
        }
        return box;
    }

    // The fixed keys come first, so `keys` may repeat one of them with another value.
    void write_particles(const std::string& name, const std::string& keys) const {
        write_file(name, "<plist><dict><key>texture</key><string>white.png</string>"
                         "<key>max_particles</key><integer>200</integer>" +
                             keys + "</dict></plist>");
    }

    Scene& scene = run_scene();
};

TEST_F(DrawingTest, SpritesAreCentredSharpAndTurnClockwise) {
    Sprite* const sprite = add({30.4f, 69.7f}, "white.png");
    draw();
    // Unrounded, the 20 x 10 picture would span 20.4 to 40.4 and 64.7 to 74.7. Its edges must land
    // on whole pixels instead.
    EXPECT_EQ(lit_box().min, Vec2(20, 65));
    EXPECT_EQ(lit_box().max, Vec2(40, 75));

    sprite->set_position({50.0f, 50.0f});
    sprite->set_scale({4.0f, 0.5f});
    sprite->set_rotation(45.0f);
    draw();
    // The bar is now 80 x 5. Turned clockwise, its right half points down, and y counts up from
    // the bottom, so 20 right and 20 down is on it while 20 right and 20 up is not.
    EXPECT_EQ(pixel_at(70, 29), white);
    EXPECT_EQ(pixel_at(70, 70), black);
}

TEST_F(DrawingTest, LaterAndRaisedNodesBlendOverTheOthers) {
    write_picture("glass.png", {20, 20}, {255, 0, 0, 128});
    Sprite* const under = add({50.0f, 50.0f}, "white.png");
    add({50.0f, 50.0f}, "glass.png")->set_opacity(128);
    draw();
    // Only glass over black here, with an alpha of 128 * 128 / 255, about 64. Over white, green
    // and blue drop to 255 - 64 = 191 and red stays full.
    EXPECT_EQ(pixel_at(50, 58), glm::ivec3(64, 0, 0));
    EXPECT_EQ(pixel_at(50, 50), glm::ivec3(255, 191, 191));

    // Order 5 lifts the white sprite even over glass that is added afterwards.
    scene.reorder_child(under, 5);
    add({50.0f, 50.0f}, "glass.png");
    draw();
    EXPECT_EQ(pixel_at(50, 50), white);
}

TEST_F(DrawingTest, NeighboursShareACallAndWhatCannotBeSeenCostsNone) {
    add({50.0f, 50.0f}, "white.png")->set_visible(false);
    add({50.0f, 50.0f}, "white.png")->set_scale(0.0f);
    add({50.0f, 50.0f}, "white.png")->set_opacity(0);
    // Ten high and centred at -6, it reaches up to -1 and so stays just below the screen.
    add({50.0f, -6.0f}, "white.png");
    EXPECT_EQ(draw(), 0);

    add({20.0f, 20.0f}, "white.png");
    add({80.0f, 80.0f}, "white.png");
    EXPECT_EQ(draw(), 1);
}

TEST_F(DrawingTest, ATextureIsSharedAndGoesWithItsLastSprite) {
    Sprite* const first = add({}, "white.png");
    Sprite* const second = add({}, "white.png");
    // A weak pointer watches the texture without keeping it alive.
    const std::weak_ptr texture = platform.textures.get("white.png");
    first->set_picture("absent.png");
    EXPECT_FALSE(texture.expired());
    second->set_picture("absent.png");
    EXPECT_TRUE(texture.expired());

    EXPECT_TRUE(second->bounding_box().contains({20.0f, 20.0f})); // The stand-in's size.
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("absent.png: No such file")));
}

TEST_F(DrawingTest, TextIsCentredColouredAndRenderedAtItsSizeOnScreen) {
    copy_resource("Marker Felt.ttf");
    auto* const label = add<TextLabel>({50.0f, 50.0f}, "80", "Marker Felt.ttf", 60.0f);
    label->set_color({1.0f, 0.0f, 0.0f});
    draw();
    const std::vector large = surface.read_pixels();
    const Box box = lit_box();
    EXPECT_NEAR((box.min.x + box.max.x) / 2.0f, 50.0f, 3.0f);
    EXPECT_NEAR((box.min.y + box.max.y) / 2.0f, 50.0f, 2.0f);
    EXPECT_GT(box.size().y, 35.0f);
    // Pixels are four bytes with green second. Red text has no green, not even in its soft edges.
    for (std::size_t green = 1; green < large.size(); green += 4) {
        ASSERT_EQ(large[green], 0);
    }

    // A quarter of the size, magnified four times, is not one pixel blurrier; not even after so
    // many other sizes that the sheet of glyphs has been started afresh.
    label->set_visible(false);
    auto* const small = add<TextLabel>({50.0f, 50.0f}, "80", "Marker Felt.ttf", 15.0f);
    small->set_color({1.0f, 0.0f, 0.0f});
    // The scales run from 10.25 down to exactly 4, so the last frame shows 15 * 4 = 60, the size
    // of the first label.
    for (int step = 100; step >= 0; --step) {
        small->set_scale(4.0f + static_cast<float>(step) / 16.0f);
        draw();
    }
    EXPECT_EQ(surface.read_pixels(), large);
}

TEST_F(DrawingTest, ParticlesLeaveATrailFollowTheScaleAndFinish) {
    write_particles("trail.plist",
                    "<key>rate</key><real>120</real><key>duration</key><real>1</real>"
                    "<key>life</key><real>2</real><key>start_size</key><real>4</real>"
                    "<key>end_size</key><real>4</real>");
    auto* const effect = add<ParticleEffect>({20.0f, 50.0f}, "trail.plist");
    effect->run(move_to(1.0f, {80.0f, 50.0f}));
    for (int frame = 0; frame < 60; ++frame) {
        platform.scenes.update(1.0 / 60.0);
    }
    EXPECT_EQ(draw(), 1);
    EXPECT_EQ(lit_box().size(), Vec2(63, 4));

    effect->set_scale(3.0f);
    draw();
    // Each particle grows from 4 to 12, but the trail already laid is not stretched: 63 + 8 = 71.
    EXPECT_EQ(lit_box().size(), Vec2(71, 12));

    // Emission lasts 1 s and a particle 2 s, so two more seconds outlive the last one.
    platform.scenes.update(2.0);
    EXPECT_EQ(draw(), 0);
    EXPECT_THAT(log.lines, ElementsAre());
}

TEST_F(DrawingTest, AParticleFileWithAnAbsurdValueIsReportedAndShowsNothing) {
    int files = 0;
    for (const std::string keys : {
             "<key>max_particles</key><integer>2000000000</integer>",
             "<key>rate</key><real>1e30</real>",
             "<key>life</key><real>0</real>",
             "<key>speed</key><real>nan</real>",
             "<key>start_size</key><real>-4</real>",
             "<key>start_color</key><string>red</string>",
             "<key>texture</key><string>../white.png</string>",
             "<key>colour</key><real>1</real>",
             "<key>drag</key>",
         }) {
        const std::string file = std::to_string(++files) + ".plist";
        write_particles(file,
                        "<key>burst</key><real>9</real><key>start_size</key><real>9</real>" + keys);
        add<ParticleEffect>({50.0f, 50.0f}, file);
        platform.scenes.update(0.1);
        // The burst of 9 would be visible if the one bad key were merely skipped; the whole file
        // must be refused.
        EXPECT_EQ(draw(), 0) << keys;
        EXPECT_THAT(std::exchange(log.lines, {}), ElementsAre(HasSubstr(file))) << keys;
    }
}

} // namespace
} // namespace moss::testing
