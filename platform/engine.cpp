/*
 * Builds the services and publishes the one engine through a global pointer. That is set only once
 * every member is built and cleared before any is destroyed, so their constructors and destructors
 * must not call engine().
 */
#include "platform/engine.h"

#include <cassert>

namespace moss {
namespace {

Engine* running_engine = nullptr;

} // namespace

Engine::Engine(const EngineSettings& settings)
    : resources(settings.resource_dir), store(settings.data_dir / "save.txt"),
      audio(resources, settings.sound_output, settings.on_effect), textures(resources),
      glyphs(resources, renderer), random(settings.seed), scenes(settings.screen) {
    assert(running_engine == nullptr);
    running_engine = this;
}

Engine::~Engine() {
    running_engine = nullptr;
}

Engine& engine() {
    assert(running_engine != nullptr);
    return *running_engine;
}

} // namespace moss
