// The synthesiser's parts: the envelope's shape, a note placed and cut at the
// buffer's end, and a render scaled below full scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/core/audio/Synth.hpp"
#include "platform/core/audio/Wav.hpp"

namespace {

using namespace Platform::Synth;

// Checks the synthesiser from its smallest part upwards: the envelope's level at a given time, the
// frequency of a note number, one note added to a buffer and a whole render, and finally the bytes
// of a WAV made from a clip. The expected numbers are worked out by hand from round inputs.
TEST(Synth, EnvelopeRisesDecaysHoldsAndReleases) {
    const Envelope e{0.1f, 0.1f, 0.5f, 0.2f};
    struct Row {
        double t;
        float level;
    };
    // Attack peaks at 0.1, decay reaches the held 0.5 at 0.2, and the note is let go at 1.0 and
    // silent at 1.2. At 0.15 the decay is half done, giving 0.75; at 1.1 the release is half done,
    // giving 0.25.
    for (const Row& r :
         {Row{-0.1, 0.0f}, Row{0.0, 0.0f}, Row{0.05, 0.5f}, Row{0.1, 1.0f}, Row{0.15, 0.75f},
          Row{0.3, 0.5f}, Row{1.0, 0.5f}, Row{1.1, 0.25f}, Row{1.2, 0.0f}, Row{5.0, 0.0f}}) {
        EXPECT_NEAR(EnvelopeLevel(e, r.t, 1.0), r.level, 1e-5) << "t=" << r.t;
    }
    // A note let go during its attack releases from where it got to.
    EXPECT_NEAR(EnvelopeLevel(e, 0.05 + 0.1, 0.05), 0.25f, 1e-5);
}

TEST(Synth, NoteFrequenciesAreEqualTempered) {
    EXPECT_FLOAT_EQ(NoteFrequency(69), 440.0f);
    // Twelve note numbers up double the frequency.
    EXPECT_NEAR(NoteFrequency(81), 880.0f, 1e-3);
    EXPECT_NEAR(NoteFrequency(60), 261.626f, 1e-2);
}

TEST(Synth, ANoteSoundsOnlyInItsSpanAndIsCutAtTheEnd) {
    std::vector<float> samples(100, 0.0f);
    // At rate 100 the start of 0.5 s is sample 50, and a second of sound would run to 150, past
    // the 100 samples there are. Sample 50 itself is left out of both checks below.
    AddNote(samples, 100, {0.5, 1.0, 10, 0, 0.5f, Wave::Square, {0, 0, 1, 0}});
    EXPECT_TRUE(std::all_of(samples.begin(), samples.begin() + 50, [](float s) { return s == 0; }));
    EXPECT_TRUE(std::all_of(samples.begin() + 51, samples.end(),
                            [](float s) { return std::abs(s) == 0.5f; }));
    EXPECT_EQ(samples.size(), 100u);
}

TEST(Synth, ARenderHasItsLengthAndStaysBelowFullScale) {
    std::vector<Note> loud;
    for (int i = 0; i < 6; ++i) {
        // Six equal notes in step would add up to far more than full scale, so a peak of 0.9 shows
        // the render scaled down.
        loud.push_back({0, 1.0, 220, 0, 0.9f, Wave::Saw, {}});
    }
    const auto clip = Render("loud", 8000, 0.5, loud);
    EXPECT_EQ(clip.samples.size(), 4000u);
    float peak = 0;
    for (float s : clip.samples) {
        peak = std::max(peak, std::abs(s));
    }
    EXPECT_NEAR(peak, 0.9f, 1e-4);
}

TEST(Wav, HeaderAndSamples) {
    const Platform::SoundClip clip{"two", 8000, {1.0f, -1.0f, 0.0f, 2.0f}};
    const std::string bytes = Platform::WavBytes(clip);
    ASSERT_EQ(bytes.size(), 44u + 8u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(bytes.substr(36, 4), "data");
    // WAV numbers are little-endian: low byte first.
    const auto u16 = [&](std::size_t at) {
        return static_cast<int>(static_cast<unsigned char>(bytes[at]) |
                                (static_cast<unsigned char>(bytes[at + 1]) << 8));
    };
    EXPECT_EQ(u16(22), 1);  // mono
    EXPECT_EQ(u16(24), 8000 & 0xffff);
    EXPECT_EQ(u16(34), 16);  // bits
    EXPECT_EQ(u16(44), 32767);
    // -32767 as 16-bit two's complement, read back unsigned.
    EXPECT_EQ(u16(46), 65536 - 32767);
    EXPECT_EQ(u16(48), 0);
    EXPECT_EQ(u16(50), 32767);  // clamped
}

}  // namespace
