// The synthesised sounds: each one sounds (not silent), never clips, and has
// the length the game relies on (the heartbeat one beat at 60 per minute, the
// music loops whole bars); and the vibration tuning is refused when it is wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include "game/data/HapticTuning.hpp"
#include "game/data/SoundBank.hpp"
#include "support/TempFolder.hpp"

namespace {

using Brawnex::Scripts::Data::kSoundSampleRate;
using Brawnex::Scripts::Data::MusicType;
using Brawnex::Scripts::Data::SoundBank;
using Brawnex::Scripts::Data::SynthesiseSounds;
using Dovrak::Engine::Editable::AudioType;

// The largest distance from zero on either side, so a clip that swings only downwards counts too.
// An empty clip gives 0 and fails the audibility check.
float Peak(const Platform::SoundClip& clip) {
    float peak = 0;
    for (float s : clip.samples) {
        peak = std::max(peak, std::abs(s));
    }
    return peak;
}

// The average loudness, summed in double so that a long clip does not lose its small squares. The
// test for an empty clip avoids dividing zero by zero.
double Rms(const Platform::SoundClip& clip) {
    double sum = 0;
    for (float s : clip.samples) {
        sum += static_cast<double>(s) * s;
    }
    return clip.samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(clip.samples.size()));
}

TEST(SoundBank, EverySoundIsAudibleAndBelowFullScale) {
    const SoundBank bank = SynthesiseSounds();
    // Pins the number of sounds, so one dropped from All fails here and does not merely go
    // unchecked.
    ASSERT_EQ(bank.All().size(), 13u);
    for (const auto& clip : bank.All()) {
        // Stops here on a null entry, since the next lines read through it.
        ASSERT_TRUE(clip) << "a sound is missing";
        SCOPED_TRACE(clip->name);
        EXPECT_EQ(clip->sampleRate, kSoundSampleRate);
        EXPECT_GT(Peak(*clip), 0.1f);
        EXPECT_LT(Peak(*clip), 1.0f);
        // Peak alone would accept a single click in a silent clip; the average asks for sound over
        // its length.
        EXPECT_GT(Rms(*clip), 0.005);
        // Peak can pass over a NaN, because std::max keeps its first argument when the comparison
        // is false. This looks at every sample.
        EXPECT_TRUE(std::all_of(clip->samples.begin(), clip->samples.end(),
                                [](float s) { return std::isfinite(s); }));
    }
}

struct LengthCase {
    MusicType type;
    double bpm;
};

// A loop even slightly too long or short would drift from the beat at each repeat. Eight beats at
// 128 per minute last 8 * 60 / 128 = 3.75 seconds, and at 100 per minute 4.8 seconds. The product
// with the sample rate is cut down to whole samples.
TEST(SoundBank, LoopsHaveTheirExactLength) {
    const SoundBank bank = SynthesiseSounds();
    EXPECT_EQ(bank.Effect(AudioType::Heartbeat)->samples.size(),
              static_cast<std::size_t>(kSoundSampleRate));
    for (const LengthCase& c :
         {LengthCase{MusicType::Default, 112}, LengthCase{MusicType::EDM, 128},
          LengthCase{MusicType::PowerDrive, 140}, LengthCase{MusicType::Tropical, 100}}) {
        const auto clip = bank.Track(c.type);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->samples.size(),
                  static_cast<std::size_t>(8 * 60.0 / c.bpm * kSoundSampleRate))
            << clip->name;
    }
}

// Walks both enums by number, so they must stay without gaps, and a value added after the last one
// named here needs the bound moved. The hydration sound is a field of its own, outside both walks.
TEST(SoundBank, EveryEffectAndTrackTypeHasASound) {
    const SoundBank bank = SynthesiseSounds();
    for (int t = static_cast<int>(AudioType::Button);
         t <= static_cast<int>(AudioType::TriviaWrongAnswer); ++t) {
        EXPECT_TRUE(bank.Effect(static_cast<AudioType>(t))) << t;
    }
    for (int t = static_cast<int>(MusicType::Default); t <= static_cast<int>(MusicType::Tropical);
         ++t) {
        EXPECT_TRUE(bank.Track(static_cast<MusicType>(t))) << t;
    }
    EXPECT_TRUE(bank.hydration);
}

// Compares two runs sample by sample, so any noise in the synthesis has to start from the same
// state each time.
TEST(SoundBank, TheSameSoundsAtEveryStart) {
    const SoundBank a = SynthesiseSounds();
    const SoundBank b = SynthesiseSounds();
    for (std::size_t i = 0; i < a.All().size(); ++i) {
        EXPECT_EQ(a.All()[i]->samples, b.All()[i]->samples) << a.All()[i]->name;
    }
}

TEST(HapticTuning, TheAuthoredFileLoads) {
    const auto pulses = Brawnex::Scripts::Data::LoadHapticTuning(BRAWNEX_TEST_ASSETS_DIR);
    ASSERT_TRUE(pulses) << pulses.error().Text();
    EXPECT_FLOAT_EQ((*pulses)[3].strength, 0.9f);  // heavy
    EXPECT_EQ((*pulses)[3].milliseconds, 35);
}

// One way to spoil the tuning: the text that takes the place of the "heavy" entry, and a part of
// the message that must come back.
struct RefusalCase {
    const char* name;
    std::string replace;  // the "heavy" entry's text
    std::string expected;
};

class HapticRefusal : public ::testing::TestWithParam<RefusalCase> {};

// Spoils one entry of the authored file and loads the result from a temporary folder, so the other
// entries stay valid and the message can only be about this one.
TEST_P(HapticRefusal, NamesTheKeyAndWhy) {
    const RefusalCase& c = GetParam();
    std::ifstream in(std::string(BRAWNEX_TEST_ASSETS_DIR) + "/tuning/haptics.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The trailing comma belongs to the match, so replacing it all with nothing still leaves valid
    // JSON. The match is exact, down to the blanks, so changing this entry in the asset means
    // changing it here.
    const std::string heavy = R"("heavy": {"strength": 0.9, "milliseconds": 35},)";
    const auto at = text.find(heavy);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, heavy.size(), c.replace);
    const auto folder = TestSupport::MakeTestFolder(std::string("haptics-") + c.name);
    std::filesystem::create_directories(folder / "tuning");
    // The stream is a temporary and closes at the end of this statement, so the text is on disk
    // before it is loaded.
    std::ofstream(folder / "tuning" / "haptics.json") << text;
    const auto loaded = Brawnex::Scripts::Data::LoadHapticTuning(folder);
    // Removed before the checks, since a failed ASSERT leaves the function at once and would leave
    // the folder behind.
    TestSupport::RemoveTestFolder(folder);
    ASSERT_FALSE(loaded);
    EXPECT_NE(loaded.error().Text().find(c.expected), std::string::npos) << loaded.error().Text();
}

// The strengths 1.5 and -0.1 lie on either side of the range from 0 to 1, and 0 milliseconds is
// just below the shortest pulse allowed. 3.5 is refused, not rounded to 3. A misspelt kind is
// reported under the name it was written with. Each name also becomes part of the test's name and
// its folder's name, so it must be unique and plain letters.
INSTANTIATE_TEST_SUITE_P(
    Rows, HapticRefusal,
    ::testing::Values(RefusalCase{"missing", "", "heavy: missing"},
                      RefusalCase{"misspelt", R"("haevy": {"strength": 0.9, "milliseconds": 35},)",
                                  "haevy: not a vibration kind"},
                      RefusalCase{"strong", R"("heavy": {"strength": 1.5, "milliseconds": 35},)",
                                  "heavy.strength: must be from 0 to 1"},
                      RefusalCase{"negative", R"("heavy": {"strength": -0.1, "milliseconds": 35},)",
                                  "heavy.strength: must be from 0 to 1"},
                      RefusalCase{"instant", R"("heavy": {"strength": 0.9, "milliseconds": 0},)",
                                  "heavy.milliseconds: must be from 1 to 2000"},
                      RefusalCase{"fraction", R"("heavy": {"strength": 0.9, "milliseconds": 3.5},)",
                                  "heavy.milliseconds: missing or not a whole number"},
                      RefusalCase{"text", R"("heavy": {"strength": "high", "milliseconds": 35},)",
                                  "heavy.strength: missing or not a number"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
