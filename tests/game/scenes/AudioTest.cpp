// Sound and vibration of the composed scene, heard through the recording
// devices: the settings switches (effects off still vibrates, music off and
// on again), which entry of a type plays, the heartbeat following the heart
// rate, the one-shot copies and the music tracks.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/NotificationParam.hpp"
#include "engine/editable/AudioController.hpp"
#include "engine/editable/ButtonType.hpp"
#include "engine/editable/HapticFeedbackController.hpp"
#include "game/GameFixture.hpp"
#include "idle_engine/UpdateElement.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/audio/RecordingAudio.hpp"

namespace {

using namespace TestSupport;
using Brawnex::Scripts::Data::MusicType;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Editable::AudioController;
using Dovrak::Engine::Editable::AudioType;
using Kind = Platform::AudioEvent::Kind;

// Boots the composed scene for each test, sends notifications through scene.app and compares what
// the recording devices logged with the expected text or kinds. Setup and the step under test
// write to the same logs, so a test calls Clear between them wherever the setup itself could leave
// events. The logs are history, while Playing shows the voices sounding at that moment. Tests of
// timed work, such as the heartbeat pitch and the removal of one-shot copies, also step frames
// before they compare.
class Audio : public GameFixture {
protected:
    // Boot needs the base set-up first. The logs are emptied last so that no test counts events
    // from the boot, but voices already sounding stay in Playing.
    void SetUp() override {
        GameFixture::SetUp();
        Boot();
        Sounds().ClearEvents();
        Haptics().ClearEvents();
    }

    // A cast to a reference throws std::bad_cast when the runtime holds another kind of device, so
    // a wrong set-up fails at once.
    Platform::RecordingAudio& Sounds() {
        return dynamic_cast<Platform::RecordingAudio&>(runtime->GetAudio());
    }
    Platform::RecordingHaptics& Haptics() {
        return dynamic_cast<Platform::RecordingHaptics&>(runtime->GetHaptics());
    }
    // Finds the controller by its type, so its place in the app's list does not matter. Throwing
    // when there is none lets callers use the reference without a null check.
    AudioController& Controller() {
        for (const auto& controller : scene.app->GetAllControllers()) {
            if (auto* audio = dynamic_cast<AudioController*>(controller.Get()); audio != nullptr) {
                return *audio;
            }
        }
        throw std::logic_error("the scene has no audio controller");
    }
    // The settings as the switches write them: each write sends DataChanged.
    void Settings(bool music, bool sfx, bool vibration) {
        // The three writes are announced one by one, so the audio controller can react to the
        // music setting before the other two are in place.
        Level().SetIsMusicOn(music);
        Level().SetIsSfxOn(sfx);
        Level().SetIsVibrationOn(vibration);
    }
    // What was asked of the audio device, as text, in order.
    std::vector<std::string> Heard(bool withPitch = false) {
        std::vector<std::string> heard;
        for (const auto& event : Sounds().Events()) {
            // Pitch writes are hidden unless asked for, because a running heartbeat writes one
            // each frame and they would swamp the plays and stops.
            if (withPitch || event.kind != Kind::Pitch) {
                heard.push_back(Platform::Describe(event));
            }
        }
        return heard;
    }
    std::vector<std::string> Felt() {
        std::vector<std::string> felt;
        for (const auto& event : Haptics().Events()) {
            // Only the kind is kept. Strength and length are checked on the raw events in the
            // pulse test.
            felt.push_back(event.kind);
        }
        return felt;
    }
    // Empties the history only: a voice that is still sounding remains in Playing.
    void Clear() {
        Sounds().ClearEvents();
        Haptics().ClearEvents();
    }
};

// A press plays the click (unless effects are off) and vibrates heavily
// (unless vibration is off): the two settings are independent.
struct PressCase {
    // Becomes the last part of the test's name, so it must be unique among the rows and hold only
    // letters, digits or underscores.
    const char* name;
    bool sfx;
    bool vibration;
    std::vector<std::string> heard;
    std::vector<std::string> felt;
};

// Audio already brings in the test base class, so only the parameter interface is added here.
// TestWithParam would bring in a second one.
class PressFeedback : public Audio, public ::testing::WithParamInterface<PressCase> {};

// Music stays on in every row, so rows differ only in the two settings under test. With sfx false
// and vibration true, for example, Heard is empty while Felt still holds one "heavy".
TEST_P(PressFeedback, FollowsItsOwnSetting) {
    const PressCase& c = GetParam();
    Settings(true, c.sfx, c.vibration);
    Clear();
    // The button controller answers every press with a heavy haptic.
    scene.app->Notify(Notification::ButtonPressed);
    EXPECT_EQ(Heard(), c.heard);
    EXPECT_EQ(Felt(), c.felt);
}

// Makes four tests, with names such as Rows/PressFeedback.FollowsItsOwnSetting/effectsOff.
INSTANTIATE_TEST_SUITE_P(
    Rows, PressFeedback,
    ::testing::Values(
        PressCase{"both", true, true, {"play Button clip=button pitch=1.00"}, {"heavy"}},
        PressCase{"effectsOff", false, true, {}, {"heavy"}},
        PressCase{"vibrationOff", true, false, {"play Button clip=button pitch=1.00"}, {}},
        PressCase{"neither", false, false, {}, {}}),
    [](const auto& row) { return std::string(row.param.name); });

// Enters with PressedButton and a button type instead of sending ButtonPressed directly. Effects
// are off, so the test expects silence and exactly one heavy pulse.
TEST_F(Audio, APressThroughTheButtonControllerClicksAndVibrates) {
    Settings(true, false, true);
    Clear();
    Dovrak::Engine::Core::NotificationParam param(0);
    // The button type travels as a plain integer in intData, hence the cast.
    param.intData.Add(static_cast<std::int32_t>(Dovrak::Engine::Editable::ButtonType::Coin1));
    scene.app->Notify(Notification::PressedButton, &param);
    EXPECT_TRUE(Heard().empty());
    EXPECT_EQ(Felt(), std::vector<std::string>{"heavy"});
}

TEST_F(Audio, EveryHapticNotificationHasItsKindAndTunedPulse) {
    Settings(true, true, true);
    Clear();
    // The order of the rows matters: pulse i in the log is compared with row i.
    const std::vector<std::pair<Notification, std::string>> rows = {
        {Notification::HapticSelectionChange, "selection"},
        {Notification::HapticImpactLight, "light"},
        {Notification::HapticImpactMedium, "medium"},
        {Notification::HapticImpactHeavy, "heavy"},
        {Notification::HapticSuccess, "success"},
        {Notification::HapticWarning, "warning"},
        {Notification::HapticFailure, "failure"},
        {Notification::HapticSoft, "soft"},
        {Notification::HapticRigid, "rigid"}};
    for (const auto& [notification, kind] : rows) {
        scene.app->Notify(notification);
    }
    // One notification must give exactly one pulse. This stops the test on a mismatch, because the
    // loop below indexes the log by row.
    ASSERT_EQ(Haptics().Events().size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& pulse = Haptics().Events()[i];
        EXPECT_EQ(pulse.kind, rows[i].second);
        // Strength must lie above 0 and at most 1. The exact figures are left open, so retuning
        // within that range does not break the test.
        EXPECT_GT(pulse.strength, 0.0f);
        EXPECT_LE(pulse.strength, 1.0f);
        EXPECT_GT(pulse.milliseconds, 0);
    }
}

TEST_F(Audio, MusicOffStopsItAndOnAgainRestartsItOnce) {
    Settings(true, true, true);
    // Music has to be sounding first, or switching it off would have nothing to stop.
    scene.app->Notify(Notification::PlayMusic);
    Clear();
    Level().SetIsMusicOn(false);
    EXPECT_EQ(Heard(), std::vector<std::string>{"stop BackgroundMusic"});
    Clear();
    Level().SetIsMusicOn(true);
    EXPECT_EQ(Heard(), std::vector<std::string>{"play BackgroundMusic clip=music_default "
                                                "pitch=1.00 loop"});
    Clear();
    // On, then on again (any other write sends DataChanged too): nothing restarts.
    Level().SetIsMusicOn(true);
    // Writing an unrelated setting checks that the controller looks for a change in the music
    // setting and does not restart on every DataChanged.
    Level().SetIsSfxOn(true);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(Audio, ATrackChosenWhileMutedIsSetAndPlaysWhenUnmuted) {
    Settings(false, true, true);
    // A plain field, not a setter, so this write announces nothing. The track is picked up by
    // PlayMusicTrial below.
    Level().trialMusic = MusicType::EDM;
    Clear();
    scene.app->Notify(Notification::PlayMusicTrial);
    EXPECT_TRUE(Heard().empty());
    // No second PlayMusicTrial is sent, so music_edm in the next event shows that the muted
    // request had already set the clip.
    Level().SetIsMusicOn(true);
    EXPECT_EQ(Heard(), std::vector<std::string>{"play BackgroundMusic clip=music_edm "
                                                "pitch=1.00 loop"});
}

TEST_F(Audio, EachTrackTypeHasItsOwnLoop) {
    Settings(true, true, true);
    for (const auto& [type, clip] :
         {std::pair{MusicType::Default, "music_default"}, std::pair{MusicType::EDM, "music_edm"},
          std::pair{MusicType::PowerDrive, "music_power_drive"},
          std::pair{MusicType::Tropical, "music_tropical"}}) {
        // PlayMusic reads the track from here, so it has to be set before the notification.
        Level().lastSelectedMusic = type;
        Clear();
        scene.app->Notify(Notification::PlayMusic);
        // Calling back() on an empty list is undefined, so the test stops here if nothing plays.
        ASSERT_FALSE(Sounds().Playing().empty());
        EXPECT_EQ(Sounds().Playing().back().clip, clip);
        EXPECT_TRUE(Sounds().Playing().back().settings.loop);
    }
}

TEST_F(Audio, AnUnknownTrackTypeLeavesTheMusicAsItIs) {
    Settings(true, true, true);
    // 42 stands for a type without a track. The request must then cause neither a stop nor a play.
    Level().lastSelectedMusic = static_cast<MusicType>(42);
    Clear();
    scene.app->Notify(Notification::PlayMusic);
    EXPECT_TRUE(Heard().empty());
}

TEST_F(Audio, OfTwoEntriesOfOneTypeTheLaterPlays) {
    Settings(true, true, true);
    AudioController& audio = Controller();
    Platform::SceneObject& extra = runtime->GetScene()->CreateObject("SecondButton");
    auto& second = extra.AddComponent<Platform::AudioSource>();
    // Borrowing the achievement clip makes the new entry differ from the normal click in both
    // source and clip, so the event shows which entry was used.
    second.clip = audio.GetAudioInfoAsPerType(AudioType::Achievement)->source->clip;
    // Added at the end, behind the scene's own Button entry, which must now stay silent.
    audio.audios.push_back({AudioType::Button, &second});
    Clear();
    scene.app->Notify(Notification::ButtonPressed);
    EXPECT_EQ(Heard(), std::vector<std::string>{"play SecondButton clip=achievement pitch=1.00"});
}

TEST_F(Audio, TwoHeartbeatStartsLeaveOneActionWhosePitchFollowsTheHeartRate) {
    Settings(true, true, true);
    auto& level = *Idle().GetCurrentLevel();
    level.playerHeartBeat = 90;
    scene.app->Notify(Notification::StartHeartBeatSound);
    scene.app->Notify(Notification::StartHeartBeatSound);
    EXPECT_TRUE(Controller().IsHeartbeatRunning());
    EXPECT_TRUE(scene.app->GetUpdater()->DoesIdExist("heartbeatTempoCheck"));
    const auto playing = Sounds().Playing();
    // Counted by source name because the music is in the list as well.
    EXPECT_EQ(std::count_if(playing.begin(), playing.end(),
                            [](const auto& v) { return v.source == "Heartbeat"; }),
              1);
    // Lets the pitch for 90 be written before the log is emptied, so the next frame's log can hold
    // only the write for 120.
    Frames(1);
    Sounds().ClearEvents();
    level.playerHeartBeat = 120;
    Frames(1);
    // One pitch write a frame: a second action would write twice.
    EXPECT_EQ(Heard(true), std::vector<std::string>{"pitch Heartbeat 2.00"});
    // The expected pitches fit the rate divided by 60: 120 gives 2.00 and 60 gives 1.00. Changing
    // the level's field is enough, as the running action reads it again on the next frame.
    level.playerHeartBeat = 60;
    Frames(1);
    EXPECT_EQ(Sounds().Playing().back().settings.pitch, 1.0f);
}

TEST_F(Audio, NoHeartbeatWithEffectsOff) {
    Settings(true, false, true);
    scene.app->Notify(Notification::StartHeartBeatSound);
    EXPECT_FALSE(Controller().IsHeartbeatRunning());
    // The start is refused outright: no action is left in the updater that could sound later.
    EXPECT_FALSE(scene.app->GetUpdater()->DoesIdExist("heartbeatTempoCheck"));
    EXPECT_TRUE(Heard().empty());
}

TEST_F(Audio, TringAndHydrationCopiesPlayAndGoASecondLater) {
    Settings(true, true, true);
    AudioController& audio = Controller();
    scene.app->Notify(Notification::StaminaReached);
    scene.app->Notify(Notification::HydrationTapperTapped);
    // Copies are children of their holder, so the child counts show both their start and their
    // removal. Stamina makes one copy and a hydration tap five, which gives the 6 below.
    EXPECT_EQ(audio.tringHolder->GetChildren().size(), 1u);
    EXPECT_EQ(audio.hydrationSoundHolder->GetChildren().size(), 5u);
    EXPECT_EQ(Sounds().Playing().size(), 6u + 1u);  // and the music
    // These frames must outlast the copies' life, or the holders would not be empty yet.
    Frames(35);
    EXPECT_TRUE(audio.tringHolder->GetChildren().empty());
    EXPECT_TRUE(audio.hydrationSoundHolder->GetChildren().empty());
    EXPECT_EQ(Sounds().Playing().size(), 1u);
}

TEST_F(Audio, TheOneShotTemplatesNeverPlayThemselves) {
    // SetUp clears the log but not the voices, so a template that started itself during the boot
    // would still be listed here.
    for (const auto& voice : Sounds().Playing()) {
        EXPECT_NE(voice.source, "Tring");
        EXPECT_NE(voice.source, "Hydration");
    }
}

TEST_F(Audio, EffectsOffSilenceEveryEffect) {
    Settings(true, false, true);
    Clear();
    for (Notification n :
         {Notification::ButtonPressed, Notification::StaminaReached, Notification::OnePoundLost,
          Notification::HydrationTapperTapped, Notification::OpenBodyScoreSection,
          Notification::FatThinned, Notification::TriviaTimerComplete,
          Notification::AnsweredCorrect, Notification::AnsweredWrong}) {
        scene.app->Notify(n);
    }
    // One check after all the notifications is enough, since a sound from any of them would be
    // left in the log. Music is on, so it also shows that none of them restarts or stops the
    // track.
    EXPECT_TRUE(Heard().empty());
}

TEST_F(Audio, EachEffectPlaysItsClip) {
    Settings(true, true, true);
    Clear();
    const std::vector<std::pair<Notification, std::string>> rows = {
        {Notification::OpenBodyScoreSection, "body_score"},
        {Notification::FatThinned, "achievement"},
        {Notification::TriviaTimerComplete, "trivia_ready"},
        {Notification::AnsweredCorrect, "trivia_right"},
        {Notification::AnsweredWrong, "trivia_wrong"},
        {Notification::OnePoundLost, "tring"}};
    for (const auto& [notification, clip] : rows) {
        Clear();
        scene.app->Notify(notification);
        // Looks at the raw log, so unlike Heard it counts pitch writes too: each effect must cause
        // exactly one event of any kind.
        ASSERT_EQ(Sounds().Events().size(), 1u);
        EXPECT_EQ(Sounds().Events()[0].clip, clip);
    }
}

}  // namespace
