// Where sounds are heard: the voices that play clips and the master volume.
// The runtime holds one; a headless run records what would have played
// (RecordingAudio), the desktop mixes into the sound card (platform/sdl).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/audio/SoundClip.hpp"

namespace Platform {

using VoiceId = std::uint32_t;
inline constexpr VoiceId kNoVoice = 0;

struct VoiceSettings {
    bool loop = false;
    float volume = 1.0f;  // 0 to 1
    float pitch = 1.0f;   // playback speed; 2 is an octave up
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Starts `clip` on a new voice; `source` names who asked (for records and
    // logs). kNoVoice when there is nothing to play.
    virtual VoiceId Play(const ClipRef& clip, const VoiceSettings& settings,
                         std::string_view source) = 0;
    // Ends the voice; an ended or unknown voice is ignored.
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    // A one-shot voice ends when its clip has played through.
    virtual bool IsPlaying(VoiceId voice) const = 0;

    virtual void SetMasterVolume(float volume) = 0;
    virtual float GetMasterVolume() const = 0;
};

}  // namespace Platform
