#include "platform/audio/mp3_decoder.h"
#include "tests/support/engine_test.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

namespace moss::testing {
namespace {

constexpr std::size_t samples_per_frame =
    735 * Mp3Decoder::channels; // A sixtieth of a second, in stereo.
constexpr float silence = 1e-4f;

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        for (const char* name : {"bg.mp3", "Button.mp3", "Level complete.mp3"}) {
            copy_resource(name);
        }
    }

    /// What the mixer puts out over that many frames.
    std::vector<float> listen(std::size_t frames, bool update = true) {
        std::vector<float> mix(frames * samples_per_frame);
        ALCdevice* const device = alcGetContextsDevice(alcGetCurrentContext());
        for (std::size_t frame = 0; frame < frames; ++frame) {
            alcRenderSamplesSOFT(device, &mix[frame * samples_per_frame], samples_per_frame / 2);
            if (update) {
                audio.update();
            }
        }
        return mix;
    }

    /// Over a quarter of a second, once the mixer has smoothed the last change away.
    float peak() {
        listen(3);
        const std::vector mix = listen(15);
        return std::abs(*std::max_element(
            mix.begin(), mix.end(), [](float a, float b) { return std::abs(a) < std::abs(b); }));
    }

    Audio& audio = platform.audio;
};

TEST_F(AudioTest, MusicLoopsWithoutLosingOrAddingASample) {
    for (const char* name : {"bg.mp3", "Button.mp3"}) {
        auto decoder = platform.resources.load<Mp3Decoder>(name, Mp3Decoder::open).value();
        std::vector<std::int16_t> loop(decoder.length());
        ASSERT_EQ(decoder.read(loop), loop.size());

        audio.play_music(name);
        const std::vector mix = listen(loop.size() / samples_per_frame + 120);

        // The mixer fades in, and may lag by a few samples; from then on it must be the loop.
        const auto follows_with_lag = [&](std::size_t lag) {
            for (std::size_t i = 4 * samples_per_frame; i < mix.size(); ++i) {
                if (std::abs(mix[i] - static_cast<float>(loop[(i - lag) % loop.size()]) /
                                          32768.0f) > 0.001f) {
                    return false;
                }
            }
            return true;
        };
        std::size_t lag = 0;
        while (lag < samples_per_frame && !follows_with_lag(lag)) {
            lag += 2;
        }
        EXPECT_LT(lag, samples_per_frame) << name;
    }
}

TEST_F(AudioTest, MusicIsSilentAtVolumeZeroAndPausedAndComesBackAfterAStall) {
    audio.play_music("bg.mp3");
    EXPECT_GT(peak(), 0.01f);
    audio.set_music_volume(0.0f);
    EXPECT_LT(peak(), silence);
    audio.pause_music();
    audio.set_music_volume(1.0f);
    EXPECT_LT(peak(), silence);
    audio.resume_music();
    EXPECT_GT(peak(), 0.01f);

    listen(180, false);
    EXPECT_GT(peak(), 0.01f);
}

TEST_F(AudioTest, EffectsOverlapAndPausingHoldsOnlyThoseThatPlay) {
    audio.play_effect("Level complete.mp3");
    audio.play_effect("Button.mp3");
    listen(30);
    EXPECT_GT(peak(), 0.01f); // The short one did not cut the long one off.

    audio.pause_all_effects();
    EXPECT_LT(peak(), silence);
    audio.play_effect("Button.mp3");
    EXPECT_GT(peak(), silence);

    listen(300);
    audio.resume_all_effects();
    EXPECT_GT(peak(), 0.01f);
    listen(300);
    audio.resume_all_effects();
    EXPECT_LT(peak(), silence); // Finished effects stay finished.
}

} // namespace
} // namespace moss::testing
