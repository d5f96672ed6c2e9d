#pragma once

#include "hosts/common/offscreen_surface.h"
#include "hosts/common/temporary_folder.h"
#include "platform/engine.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace moss::testing {

/// Gathers the log for as long as it lives.
struct LogCapture : Pinned {
    LogCapture();
    ~LogCapture();

    std::vector<std::string> lines;
};

/// An engine without the game, on a 100 x 100 screen, with an empty resource folder.
class EngineTest : public ::testing::Test {
protected:
    static constexpr int side = 100;

    /// `pixel` is not premultiplied.
    void write_picture(const std::string& name, PixelSize size, Pixel pixel) const;
    void write_file(const std::string& name, const std::string& text) const;
    /// Brings in one of the game's own resources.
    void copy_resource(const std::string& name) const;

    /// Starts an empty scene.
    Scene& run_scene();
    /// Draws a frame and tells how many draw calls it took.
    int draw();
    /// Counted from the bottom left.
    glm::ivec3 pixel_at(int x, int y) const;

    LogCapture log;
    host::TemporaryFolder folder;
    host::OffscreenSurface surface{side, side, {8, 8, 8, 8, 24, 8}};
    Engine platform{{{side, side},
                     folder.path(),
                     folder.path(),
                     0,
                     SoundOutput::loopback,
                     [](const std::string& /*file*/) {}}};
};

} // namespace moss::testing
