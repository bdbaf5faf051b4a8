// A sound source on a scene object, heard through the runtime's recording
// device: play restarts, pitch and volume reach the playing voice, playOnAwake
// plays at activation, and destroying the object stops its voice.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Runtime.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/audio/AudioSource.hpp"
#include "platform/core/audio/RecordingAudio.hpp"

namespace {

using Platform::AudioEvent;

// Gives each test a runtime that plays into a recording device, which the test keeps a handle to.
// Tests drive a source and then compare what the device heard, as text and in order.
class AudioSourceTest : public ::testing::Test {
protected:
    std::shared_ptr<Platform::RecordingAudio> audio = std::make_shared<Platform::RecordingAudio>();
    // The lambda runs at once and reads audio, so audio must stay declared above the runtime:
    // members are initialised in declaration order.
    Platform::Runtime runtime{[this] {
        Platform::RuntimeOptions options;
        options.audio = audio;
        return options;
    }()};
    Platform::ClipRef clip = std::make_shared<const Platform::SoundClip>(
        Platform::SoundClip{"beep", 100, std::vector<float>(10, 0.5f)});

    // One line of text per event, so a single comparison checks the calls, their values and their
    // order.
    std::vector<std::string> Heard() const {
        std::vector<std::string> heard;
        for (const auto& event : audio->Events()) {
            heard.push_back(Platform::Describe(event));
        }
        return heard;
    }
};

TEST_F(AudioSourceTest, PlayRestartsAndSettingsReachTheVoice) {
    Platform::Scene& scene = runtime.NewScene("s");
    auto& source = scene.CreateObject("Beeper").AddComponent<Platform::AudioSource>();
    source.clip = clip;
    scene.Activate();
    source.Play();
    // Changes the voice that is already playing and also stays with the source, so the next play
    // starts at 1.50.
    source.SetPitch(1.5f);
    // Playing while a voice is still active stops that voice first, which is the first of the two
    // "stop Beeper" entries.
    source.Play();
    source.SetVolume(0.25f);
    EXPECT_TRUE(source.IsPlaying());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    source.Stop();  // stopping twice asks nothing more
    EXPECT_EQ(Heard(),
              (std::vector<std::string>{"play Beeper clip=beep pitch=1.00", "pitch Beeper 1.50",
                                        "stop Beeper", "play Beeper clip=beep pitch=1.50",
                                        "volume Beeper 0.25", "stop Beeper"}));
}

TEST_F(AudioSourceTest, WithoutAClipNothingPlays) {
    Platform::Scene& scene = runtime.NewScene("s");
    auto& source = scene.CreateObject("Silent").AddComponent<Platform::AudioSource>();
    scene.Activate();
    // Without a clip this is a silent no-op: the device is not asked for anything, not even a
    // stop.
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(audio->Events().empty());
}

TEST_F(AudioSourceTest, PlayOnAwakeAndDestroyStops) {
    Platform::Scene& scene = runtime.NewScene("s");
    Platform::SceneObject& object = scene.CreateObject("Loop");
    auto& source = object.AddComponent<Platform::AudioSource>();
    source.clip = clip;
    source.loop = true;
    source.playOnAwake = true;
    // The scene is not activated by hand here; the first frame does it, and that is when
    // playOnAwake starts the voice.
    runtime.Frame(0.02);
    EXPECT_EQ(audio->Playing().size(), 1u);
    // The test looks again only after another frame. As the voice loops, it would not end by
    // itself, so the stop comes from the destruction.
    scene.Destroy(object);
    runtime.Frame(0.02);
    EXPECT_TRUE(audio->Playing().empty());
    EXPECT_EQ(Heard(),
              (std::vector<std::string>{"play Loop clip=beep pitch=1.00 loop", "stop Loop"}));
}

TEST_F(AudioSourceTest, TheRuntimeRecordsWhenGivenNoDevices) {
    Platform::Runtime plain;
    // A pointer dynamic_cast gives null for any other type, so this checks which device the
    // runtime made by default.
    EXPECT_NE(dynamic_cast<Platform::RecordingAudio*>(&plain.GetAudio()), nullptr);
    EXPECT_NE(dynamic_cast<Platform::RecordingHaptics*>(&plain.GetHaptics()), nullptr);
}

}  // namespace

namespace {

TEST(RecordingAudio, AListenerHearsWhatIsNotKept) {
    Platform::RecordingAudio audio;
    // Turns off just the stored list; the listener is still called for each event.
    audio.KeepEvents(false);
    std::vector<std::string> told;
    audio.SetListener([&](const Platform::AudioEvent& e) { told.push_back(Describe(e)); });
    const auto clip = std::make_shared<const Platform::SoundClip>(
        Platform::SoundClip{"beep", 100, std::vector<float>(10, 0.5f)});
    const auto voice = audio.Play(clip, {}, "Beeper");
    audio.SetPitch(voice, 1.0f);  // no change: kept if asked, not told
    audio.SetPitch(voice, 2.0f);
    EXPECT_TRUE(audio.Events().empty());
    // Three calls but two entries: setting the pitch to the 1.00 it already had tells the listener
    // nothing.
    EXPECT_EQ(told,
              (std::vector<std::string>{"play Beeper clip=beep pitch=1.00", "pitch Beeper 2.00"}));
}

}  // namespace
