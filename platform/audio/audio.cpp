/*
 * Plays one looping piece of music and short effects on a sound device that may be missing or may
 * vanish. The mixer holds all that depends on the device; without it the calls stay silent, while
 * the pause flag and the volume are still remembered. Pausing, resuming and changing the volume go
 * through update, which checks the device and passes both values to the music. Effects are decoded
 * whole on first use and kept by file name.
 */
#include "platform/audio/audio.h"

#include "platform/audio/music_stream.h"
#include "platform/core/log.h"

#include <map>
#include <vector>

namespace moss {
namespace {

constexpr std::size_t effect_voices = 16;

Result<std::unique_ptr<SoundBuffer>> decode_effect(std::string bytes) {
    Result<Mp3Decoder> decoder = Mp3Decoder::open(std::move(bytes));
    if (!decoder) {
        return decoder.failure();
    }
    constexpr std::size_t longest_seconds = 30;
    // At 44100 Hz the limit is 30 * 2 * 44100 = 2,646,000 samples; exactly that many still pass.
    if (decoder->length() >
        longest_seconds * Mp3Decoder::channels * static_cast<std::size_t>(decoder->sample_rate())) {
        return Failure{"too long for a sound effect"};
    }
    std::vector<std::int16_t> samples(decoder->length());
    samples.resize(decoder->read(samples));
    auto buffer = std::make_unique<SoundBuffer>();
    buffer->fill(samples, decoder->sample_rate());
    return buffer;
}

} // namespace

// Members go in reverse order: the voices let go of the effect buffers before those are deleted,
// and the device closes last.
struct Audio::Mixer {
    explicit Mixer(std::unique_ptr<SoundDevice> open_device) : device(std::move(open_device)) {}

    std::unique_ptr<SoundDevice> device;
    std::optional<MusicStream> music;
    std::map<std::string, std::unique_ptr<SoundBuffer>> effects; ///< Null for a bad file.
    std::array<SoundSource, effect_voices> voices;               ///< Taken in turn.
    std::size_t next_voice = 0;
};

Audio::Audio(Resources& resources, SoundOutput output, EffectListener on_effect)
    : resources_(resources), on_effect_(std::move(on_effect)) {
    auto device = std::make_unique<SoundDevice>(output);
    if (device->is_open()) {
        mixer_ = std::make_unique<Mixer>(std::move(device));
    } else {
        log_error("no sound device; playing silently");
    }
}

Audio::~Audio() = default;

void Audio::play_music(const std::string& file) {
    if (!mixer_) {
        return;
    }
    if (std::optional<Mp3Decoder> decoder = resources_.load<Mp3Decoder>(file, Mp3Decoder::open)) {
        mixer_->music.emplace(std::move(*decoder));
        resume_music();
    }
}

void Audio::pause_music() {
    music_paused_ = true;
    update();
}

void Audio::resume_music() {
    music_paused_ = false;
    update();
}

void Audio::set_music_volume(float volume) {
    music_volume_ = volume;
    update();
}

bool Audio::is_music_playing() const {
    return mixer_ && mixer_->music && !music_paused_;
}

void Audio::play_effect(const std::string& file) {
    if (!mixer_) {
        return;
    }
    // The entry stays null after a failed load, so a bad file is tried only once.
    const auto [entry, is_new] = mixer_->effects.try_emplace(file);
    std::unique_ptr<SoundBuffer>& buffer = entry->second;
    if (is_new) {
        buffer =
            resources_.load<std::unique_ptr<SoundBuffer>>(file, decode_effect).value_or(nullptr);
    }
    if (buffer) {
        mixer_->voices[mixer_->next_voice].start(*buffer);
        // After voice 15 comes voice 0, so a seventeenth effect cuts off the first if it still
        // sounds.
        mixer_->next_voice = (mixer_->next_voice + 1) % effect_voices;
        on_effect_(file);
    }
}

void Audio::pause_all_effects() {
    if (!mixer_) {
        return;
    }
    for (const SoundSource& voice : mixer_->voices) {
        voice.pause();
    }
}

void Audio::resume_all_effects() {
    if (!mixer_) {
        return;
    }
    for (const SoundSource& voice : mixer_->voices) {
        // Playing a voice that has finished would start its effect over, hence the test.
        if (voice.is_paused()) {
            voice.play();
        }
    }
}

void Audio::update() {
    if (mixer_ && !mixer_->device->is_connected()) {
        log_error("the sound device is gone; playing silently");
        // Nothing rebuilds the mixer, so the silence lasts for the life of this object.
        mixer_.reset();
    }
    if (mixer_ && mixer_->music) {
        mixer_->music->update(!music_paused_, music_volume_);
    }
}

} // namespace moss
