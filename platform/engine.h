#pragma once

#include "platform/audio/audio.h"
#include "platform/graphics/glyph_cache.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/texture_cache.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/key_value_store.h"
#include "platform/storage/resources.h"

#include <cstdint>
#include <filesystem>
#include <random>

namespace moss {

struct EngineSettings {
    PixelSize screen;
    std::filesystem::path resource_dir;
    std::filesystem::path data_dir;
    std::uint32_t seed;
    SoundOutput sound_output;
    Audio::EffectListener on_effect;
};

/// Every service of the platform, each declared after those that it needs. There is one engine at
/// a time; it is made, used and destroyed on one thread, with the host's GL context current.
struct Engine : Pinned {
    explicit Engine(const EngineSettings& settings);
    ~Engine();

    Resources resources;
    KeyValueStore store;
    Audio audio;
    Renderer renderer;
    TextureCache textures;
    GlyphCache glyphs;
    std::mt19937 random;
    SceneManager scenes;
};

/// The engine that is running. There is one from the launch until the shut-down.
Engine& engine();

} // namespace moss
