/*
 * Turns game notifications into sound through the sources set up in the scene. The handler table
 * leads each notification to a small handler; settings changes refresh the mute flags that the
 * other handlers test before playing. Effects either restart one shared source or, for sounds that
 * must overlap, play short-lived copies of it. Music goes through a single source whose clip is
 * swapped per track, and the heartbeat keeps a per-frame action that retunes its pitch.
 */
#include "engine/editable/AudioController.hpp"

#include <cmath>
#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "idle_engine/UpdateElement.hpp"
#include "platform/core/Routine.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneObject.hpp"

namespace Dovrak::Engine::Editable {

using Brawnex::Scripts::Data::MusicType;
using Core::Notification;
using Utilities::D;

namespace {

// The per-frame pitch action is added and removed under this one name, which lets a new heartbeat
// replace the earlier action instead of adding to it.
constexpr const char* kHeartbeatTempoCheck = "heartbeatTempoCheck";

// The copy goes a second after it started, whether or not it still sounds.
Platform::Routine DestroyLater(Platform::Ref<Platform::SceneObject> copy) {
    co_await Platform::WaitForSeconds{1.0f};
    // The object may be gone by the end of the wait, for instance with its holder, so the
    // reference is resolved only now and not before the wait.
    if (Platform::SceneObject* object = copy.Get(); object != nullptr) {
        object->GetScene().Destroy(*object);
    }
}

}  // namespace

// GameLoaded and DataChanged share OnSettings, so the mute flags are filled from the level data at
// load by the same path that later changes take.
Core::HandlerTable AudioController::Handlers() const {
    using C = AudioController;
    using N = Notification;
    using Core::Handle;
    static constexpr auto kRows = Core::HandlerRows<C>({
        {N::GameLoaded, Handle<&C::OnSettings>},
        {N::DataChanged, Handle<&C::OnSettings>},
        {N::ButtonPressed, Handle<&C::OnEffect<AudioType::Button>>},
        {N::StaminaReached, Handle<&C::OnTring>},
        {N::OnePoundLost, Handle<&C::OnTring>},
        {N::HydrationTapperTapped, Handle<&C::OnHydrationTapped>},
        {N::OpenBodyScoreSection, Handle<&C::OnEffect<AudioType::BodyScore>>},
        {N::StartHeartBeatSound, Handle<&C::OnStartHeartBeatSound>},
        {N::FatThinned, Handle<&C::OnEffect<AudioType::Achievement>>},
        {N::PlayMusic, Handle<&C::OnPlayMusic>},
        {N::PlayMusicTrial, Handle<&C::OnPlayMusicTrial>},
        {N::TriviaTimerComplete, Handle<&C::OnEffect<AudioType::TriviaReady>>},
        {N::AnsweredCorrect, Handle<&C::OnEffect<AudioType::TriviaRightAnswer>>},
        {N::AnsweredWrong, Handle<&C::OnEffect<AudioType::TriviaWrongAnswer>>},
    });
    return kRows;
}

// Searches from the back, so of two entries with one type the later wins. The pointer leads into
// the audios vector and holds only until that vector changes.
AudioInfo* AudioController::GetAudioInfoAsPerType(AudioType audioType) {
    for (auto it = audios.rbegin(); it != audios.rend(); ++it) {
        if (it->type == audioType) {
            return &*it;
        }
    }
    return nullptr;
}

Platform::ClipRef AudioController::GetCorrectClip(MusicType musicType) const {
    for (const BGAudio& entry : bgAudios) {
        if (entry.type == musicType) {
            return entry.music;
        }
    }
    return nullptr;
}

// Works from two flags: musicMute_ is the present setting, wasMusicMute_ remembers a mute not yet
// undone. Muted stops the source; the first call after unmuting plays it.
void AudioController::PlayPauseBGAsPerSavedData() {
    AudioInfo* music = GetAudioInfoAsPerType(AudioType::BackgroundMusic);
    Platform::AudioSource* source = music != nullptr ? music->source.Get() : nullptr;
    if (musicMute_) {
        if (source != nullptr) {
            source->Stop();
        }
    } else if (wasMusicMute_) {
        if (source != nullptr) {
            source->Play();
        }
        // Cleared so that later DataChanged notifications, which also come through here, do not
        // start the track from the beginning again.
        wasMusicMute_ = false;
    }
}

// Without level data both flags keep their earlier values and the music is left as it is.
void AudioController::OnSettings(Param) {
    const LevelCommonData* level = App()->GetLevelData();
    if (level == nullptr) {
        return;
    }
    sfxMute_ = !level->IsSfxOn();
    if (level->IsMusicOn()) {
        musicMute_ = false;
    } else {
        musicMute_ = true;
        wasMusicMute_ = true;
    }
    PlayPauseBGAsPerSavedData();
}

template <AudioType Type>
void AudioController::OnEffect(Param) {
    PlayEffect(Type);
}

void AudioController::PlayEffect(AudioType audioType) {
    if (sfxMute_) {
        return;
    }
    if (AudioInfo* info = GetAudioInfoAsPerType(audioType); info != nullptr) {
        if (Platform::AudioSource* source = info->source.Get(); source != nullptr) {
            source->Play();
        }
    }
}

// The source serves only as a template: its settings go to a new object under the holder, and that
// copy plays. A count of 5 starts five copies in the same call, each with its own removal routine.
void AudioController::PlayCopies(const Platform::Ref<Platform::AudioSource>& source,
                                 const Platform::Ref<Platform::SceneObject>& holder, int count) {
    const Platform::AudioSource* original = source.Get();
    Platform::SceneObject* parent = holder.Get();
    if (original == nullptr || parent == nullptr) {
        D::LogError("a one-shot sound or its holder is missing; not played", this);
        return;
    }
    for (int i = 0; i < count; ++i) {
        Platform::SceneObject& copy = parent->CreateChild(original->GetSceneObject().name);
        auto& played = copy.AddComponent<Platform::AudioSource>();
        played.CopySettingsFrom(*original);
        played.Play();
        StartRoutine(DestroyLater(Platform::Ref<Platform::SceneObject>(&copy)));
    }
}

void AudioController::OnTring(Param) {
    if (!sfxMute_) {
        PlayCopies(tringSource, tringHolder, 1);
    }
}

void AudioController::OnHydrationTapped(Param) {
    if (!sfxMute_) {
        PlayCopies(hydrationSource, hydrationSoundHolder, 5);
    }
}

void AudioController::OnStartHeartBeatSound(Param) {
    if (!sfxMute_) {
        RunHeartbeatSound();
    }
}

float AudioController::HeartbeatPitch() const {
    const IdleGameEngine::IdleCommonData* idle = App()->GetIdleData();
    const IdleGameEngine::IdleLevel* level = idle != nullptr ? idle->GetCurrentLevel() : nullptr;
    // Written as a negated comparison so that a NaN rate is turned away along with zero and
    // negatives; the clip then plays at its natural pitch. With a heart rate of 90 and a clip rate
    // of 60 the result is 1.5.
    if (level == nullptr || !(heartbeatClipBeatsPerMinute > 0) ||
        !std::isfinite(level->playerHeartBeat)) {
        return 1.0f;
    }
    return level->playerHeartBeat / heartbeatClipBeatsPerMinute;
}

void AudioController::RunHeartbeatSound() {
    isHeartbeatRunning_ = true;
    AudioInfo* info = GetAudioInfoAsPerType(AudioType::Heartbeat);
    if (info == nullptr) {
        return;
    }
    IdleGameEngine::UpdateElement* updater = App()->GetUpdater();
    // The earlier action and its subscription go before the new one is added, so a repeated start
    // leaves one action setting the pitch.
    if (updater != nullptr) {
        updater->RemoveAction(kHeartbeatTempoCheck);
    }
    heartbeatTempoCheck_.Reset();
    if (Platform::AudioSource* source = info->source.Get(); source != nullptr) {
        // Set before playing, so the first beat already has the right tempo; without an updater
        // this pitch simply stays.
        source->SetPitch(HeartbeatPitch());
        source->Play();
    }
    if (updater == nullptr) {
        return;
    }
    // The action holds its own copy of the reference and resolves it every frame, so it depends
    // neither on the audios vector nor on the source still existing.
    heartbeatTempoCheck_ = updater->AddAction(
        [this, source = info->source] {
            if (Platform::AudioSource* playing = source.Get(); playing != nullptr) {
                playing->SetPitch(HeartbeatPitch());
            }
        },
        kHeartbeatTempoCheck, IdleGameEngine::UpdateType::Update);
}

void AudioController::PlayTrack(MusicType musicType) {
    AudioInfo* music = GetAudioInfoAsPerType(AudioType::BackgroundMusic);
    Platform::AudioSource* source = music != nullptr ? music->source.Get() : nullptr;
    Platform::ClipRef clip = GetCorrectClip(musicType);
    // Checked before anything changes: when either is missing, the source keeps its present clip
    // and goes on as it was.
    if (source == nullptr || !clip) {
        D::LogWarning("no music source or no clip for music type " +
                          std::to_string(static_cast<int>(musicType)) + "; nothing plays",
                      this);
        return;
    }
    // Set even while muted, so unmuting plays the track chosen meanwhile.
    source->clip = std::move(clip);
    if (!musicMute_) {
        source->Play();
    }
}

void AudioController::OnPlayMusic(Param) {
    if (const LevelCommonData* level = App()->GetLevelData(); level != nullptr) {
        PlayTrack(level->lastSelectedMusic);
    }
}

// The trial track takes over the same source but leaves lastSelectedMusic alone, so a later
// PlayMusic brings the selected track back.
void AudioController::OnPlayMusicTrial(Param) {
    if (const LevelCommonData* level = App()->GetLevelData(); level != nullptr) {
        PlayTrack(level->trialMusic);
    }
}

}  // namespace Dovrak::Engine::Editable
