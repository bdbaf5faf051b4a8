/*
 * Holds at most one device voice for a scene object and passes setting changes on to it, with
 * kNoVoice meaning that none is held.
 */
#include "platform/core/audio/AudioSource.hpp"

#include "platform/core/Runtime.hpp"
#include "platform/core/SceneObject.hpp"

namespace Platform {

void AudioSource::Play() {
    AudioDevice& audio = GetRuntime().GetAudio();
    if (voice_ != kNoVoice) {
        audio.Stop(voice_);
        // Cleared before the clip is tested, so a source whose clip was taken away keeps no stale
        // id.
        voice_ = kNoVoice;
    }
    if (clip) {
        voice_ = audio.Play(clip, VoiceSettings{loop, volume_, pitch_}, GetSceneObject().name);
    }
}

void AudioSource::Stop() {
    if (voice_ != kNoVoice) {
        GetRuntime().GetAudio().Stop(voice_);
        voice_ = kNoVoice;
    }
}

bool AudioSource::IsPlaying() const {
    // A one-shot that has run out leaves its id here, so the device must be asked too.
    return voice_ != kNoVoice && GetRuntime().GetAudio().IsPlaying(voice_);
}

void AudioSource::SetVolume(float volume) {
    // Stored even without a voice, because the next Play reads it.
    volume_ = volume;
    if (voice_ != kNoVoice) {
        GetRuntime().GetAudio().SetVolume(voice_, volume);
    }
}

void AudioSource::SetPitch(float pitch) {
    pitch_ = pitch;
    if (voice_ != kNoVoice) {
        GetRuntime().GetAudio().SetPitch(voice_, pitch);
    }
}

void AudioSource::CopySettingsFrom(const AudioSource& other) {
    clip = other.clip;
    loop = other.loop;
    playOnAwake = other.playOnAwake;
    volume_ = other.volume_;
    pitch_ = other.pitch_;
}

void AudioSource::Awake() {
    if (playOnAwake) {
        Play();
    }
}

void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace Platform
