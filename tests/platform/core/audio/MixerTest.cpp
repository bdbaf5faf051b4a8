// The mixer the desktop's audio callback runs: voices summed with their
// volume and the master volume, read at their pitch, looped or ended, and
// the sum kept within full scale.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "platform/core/audio/Mixer.hpp"

namespace {

using Platform::ClipRef;
using Platform::Mixer;
using Platform::SoundClip;
using Platform::VoiceSettings;

// Plays short made-up clips through a Mixer and compares the samples that come out. In a Ramp,
// sample i holds i / 10, so an output value tells which clip position was read; a Constant gives a
// flat level for checking gain. The Mix helper pulls samples, and each pull carries on where the
// previous one stopped, so the order of Play, the setters and Mix matters within a test. Clip and
// mixer mostly share a rate of 100, which makes one output sample one clip sample at pitch 1.
ClipRef Ramp(int length, int rate = 100) {
    SoundClip clip{"ramp", rate, {}};
    for (int i = 0; i < length; ++i) {
        clip.samples.push_back(static_cast<float>(i) / 10.0f);
    }
    return std::make_shared<const SoundClip>(std::move(clip));
}

ClipRef Constant(float value, int length) {
    return std::make_shared<const SoundClip>(
        SoundClip{"constant", 100, std::vector<float>(static_cast<std::size_t>(length), value)});
}

std::vector<float> Mix(Mixer& mixer, std::size_t count) {
    // Filled with 9, far outside full scale, so a sample the mixer skipped or only added to would
    // fail the comparison.
    std::vector<float> out(count, 9.0f);
    mixer.Mix(out);
    return out;
}

TEST(Mixer, AOneShotPlaysOnceAndEnds) {
    Mixer mixer(100);
    const auto voice = mixer.Play(Ramp(4), {});
    EXPECT_EQ(Mix(mixer, 6), (std::vector<float>{0.0f, 0.1f, 0.2f, 0.3f, 0.0f, 0.0f}));
    EXPECT_FALSE(mixer.IsPlaying(voice));
    EXPECT_EQ(mixer.VoiceCount(), 0u);
}

TEST(Mixer, ALoopWrapsAroundAndKeepsPlaying) {
    Mixer mixer(100);
    const auto voice = mixer.Play(Ramp(3), {.loop = true});
    // Seven samples over a clip of three: two full rounds, then the first sample of the third.
    EXPECT_EQ(Mix(mixer, 7), (std::vector<float>{0.0f, 0.1f, 0.2f, 0.0f, 0.1f, 0.2f, 0.0f}));
    EXPECT_TRUE(mixer.IsPlaying(voice));
    mixer.Stop(voice);
    EXPECT_FALSE(mixer.IsPlaying(voice));
}

TEST(Mixer, PitchTwoReadsEverySecondSampleAndHalfInterpolates) {
    Mixer fast(100);
    fast.Play(Ramp(8), {.pitch = 2.0f});
    const auto twice = Mix(fast, 4);
    // Output n reads clip position 2n, so output 3 is position 6, or 0.6.
    EXPECT_FLOAT_EQ(twice[1], 0.2f);
    EXPECT_FLOAT_EQ(twice[3], 0.6f);
    Mixer slow(100);
    slow.Play(Ramp(8), {.pitch = 0.5f});
    const auto half = Mix(slow, 4);
    // Position 0.5 lies halfway between 0.0 and 0.1.
    EXPECT_FLOAT_EQ(half[1], 0.05f);
    EXPECT_FLOAT_EQ(half[2], 0.1f);
}

TEST(Mixer, AClipOfAnotherRateIsReadAtItsOwnSpeed) {
    Mixer mixer(200);
    mixer.Play(Ramp(8, 100), {});
    const auto out = Mix(mixer, 4);
    // A clip of rate 100 in a mixer of rate 200 advances half a sample per output, so output 2 is
    // position 1.
    EXPECT_FLOAT_EQ(out[2], 0.1f);
}

TEST(Mixer, VolumesMultiplyAndTheSumIsClamped) {
    Mixer mixer(100);
    const auto quiet = mixer.Play(Constant(0.5f, 10), {.volume = 0.5f});
    mixer.SetMasterVolume(0.5f);
    // Sample, voice volume and master volume multiply: 0.5 * 0.5 * 0.5.
    EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0.125f);
    mixer.SetVolume(quiet, 1.0f);
    mixer.SetMasterVolume(1.0f);
    mixer.Play(Constant(0.8f, 10), {});
    EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 1.0f);  // 0.5 + 0.8, held at full scale
}

TEST(Mixer, BadSettingsAreMadeSafe) {
    Mixer mixer(100);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const auto voice = mixer.Play(Ramp(4), {.volume = nan, .pitch = -3.0f});
    mixer.SetPitch(voice, std::numeric_limits<float>::infinity());
    for (float s : Mix(mixer, 8)) {
        EXPECT_TRUE(std::isfinite(s));
    }
    mixer.SetMasterVolume(7.0f);
    EXPECT_EQ(mixer.GetMasterVolume(), 1.0f);
    // A null clip and a clip without samples start no voice.
    EXPECT_EQ(mixer.Play(nullptr, {}), Platform::kNoVoice);
    EXPECT_EQ(mixer.Play(Constant(0.1f, 0), {}), Platform::kNoVoice);
}

}  // namespace
