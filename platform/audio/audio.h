#pragma once

#include "platform/core/handle.h"
#include "platform/storage/resources.h"

#include <functional>
#include <memory>
#include <string>

namespace moss {

enum class SoundOutput {
    speakers,
    loopback, ///< Mixed only on request, into memory.
};

/// One looped piece of music and any number of effects. Without a sound device it is silent.
class Audio : Pinned {
public:
    using EffectListener = std::function<void(const std::string& file)>;

    /// `on_effect` is told of every effect that starts.
    Audio(Resources& resources, SoundOutput output, EffectListener on_effect);
    ~Audio();

    void play_music(const std::string& file);
    void pause_music();
    void resume_music();
    void set_music_volume(float volume);
    bool is_music_playing() const;
    float music_volume() const { return music_volume_; }

    /// Plays it once, at pitch 1.0, pan 0.0 and gain 1.0.
    void play_effect(const std::string& file);
    /// Pauses those that are playing; later effects play.
    void pause_all_effects();
    void resume_all_effects();

    /// Keeps the music fed. Call it every frame.
    void update();

private:
    struct Mixer;

    Resources& resources_;
    EffectListener on_effect_;
    std::unique_ptr<Mixer> mixer_; ///< Null without a sound device.
    bool music_paused_ = false;
    float music_volume_ = 1.0f;
};

} // namespace moss
