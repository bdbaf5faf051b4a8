// Plays the background music and the sound effects as notifications pass,
// and keeps to the music and sound-effect settings of the level data, read
// afresh at every DataChanged so a switch takes effect at once.
#pragma once

#include <vector>

#include "engine/core/Controller.hpp"
#include "engine/editable/AudioType.hpp"
#include "game/data/Music.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Subscription.hpp"
#include "platform/core/audio/AudioSource.hpp"

namespace Dovrak::Engine::Editable {

struct AudioInfo {
    AudioType type = AudioType::None;
    Platform::Ref<Platform::AudioSource> source;
};

struct BGAudio {
    Brawnex::Scripts::Data::MusicType type = Brawnex::Scripts::Data::MusicType::None;
    Platform::ClipRef music;
};

class AudioController : public Core::Controller {
public:
    AudioController() { type = Core::ControllerType::AudioController; }

    // Scene data.
    std::vector<AudioInfo> audios;
    std::vector<BGAudio> bgAudios;
    // Played by a copy made under its holder, so bursts overlap.
    Platform::Ref<Platform::AudioSource> tringSource;
    Platform::Ref<Platform::SceneObject> tringHolder;
    Platform::Ref<Platform::AudioSource> hydrationSource;
    Platform::Ref<Platform::SceneObject> hydrationSoundHolder;
    // The heartbeat clip is one beat at this rate; its pitch is the client's
    // heart rate over it, so the loop beats with the heart.
    float heartbeatClipBeatsPerMinute = 60;

    // The last entry of that type, or nothing.
    AudioInfo* GetAudioInfoAsPerType(AudioType audioType);
    // The first clip of that track type, or nothing.
    Platform::ClipRef GetCorrectClip(Brawnex::Scripts::Data::MusicType musicType) const;
    // Muted: the music stops. Unmuted after a mute: it plays again.
    void PlayPauseBGAsPerSavedData();
    // Starts the heartbeat and makes its pitch follow the heart rate every frame.
    void RunHeartbeatSound();

    bool IsSfxMute() const { return sfxMute_; }
    bool IsMusicMute() const { return musicMute_; }
    bool IsHeartbeatRunning() const { return isHeartbeatRunning_; }

    Core::HandlerTable Handlers() const override;

private:
    using Param = const Core::NotificationParam*;
    void OnSettings(Param);
    template <AudioType Type>
    void OnEffect(Param);
    void OnTring(Param);
    void OnHydrationTapped(Param);
    void OnStartHeartBeatSound(Param);
    void OnPlayMusic(Param);
    void OnPlayMusicTrial(Param);

    // Unless effects are muted, the source of that type starts.
    void PlayEffect(AudioType audioType);
    void PlayTrack(Brawnex::Scripts::Data::MusicType musicType);
    // `count` copies of `source` under `holder`, each gone a second later.
    void PlayCopies(const Platform::Ref<Platform::AudioSource>& source,
                    const Platform::Ref<Platform::SceneObject>& holder, int count);
    float HeartbeatPitch() const;

    bool sfxMute_ = false;
    bool musicMute_ = false;
    bool wasMusicMute_ = false;
    bool isHeartbeatRunning_ = false;
    Platform::Subscription heartbeatTempoCheck_;
};

}  // namespace Dovrak::Engine::Editable
