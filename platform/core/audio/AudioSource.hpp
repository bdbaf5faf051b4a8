// A sound source on a scene object: a clip with its loop, volume and pitch,
// played through the runtime's audio device. Changing the pitch or volume of
// a playing source changes its voice at once; destroying the source stops it.
#pragma once

#include "platform/core/Component.hpp"
#include "platform/core/audio/AudioDevice.hpp"

namespace Platform {

class AudioSource : public Component {
public:
    ClipRef clip;
    bool loop = false;
    bool playOnAwake = false;

    // Restarts the clip from its beginning; nothing without a clip.
    void Play();
    void Stop();
    bool IsPlaying() const;

    float GetVolume() const { return volume_; }
    void SetVolume(float volume);
    float GetPitch() const { return pitch_; }
    void SetPitch(float pitch);

    // Copies what is played and how (not whether it plays).
    void CopySettingsFrom(const AudioSource& other);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    VoiceId voice_ = kNoVoice;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
};

}  // namespace Platform
