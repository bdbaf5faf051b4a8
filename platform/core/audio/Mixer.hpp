// Sums the playing voices into one buffer: each voice reads its clip at its
// pitch (linear interpolation), scaled by its volume and the master volume,
// and the sum is clamped to [-1, 1]. Not locked: the owner serialises calls
// (the SDL device locks its audio thread around them).
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/core/audio/AudioDevice.hpp"

namespace Platform {

class Mixer {
public:
    explicit Mixer(int sampleRate) : sampleRate_(sampleRate) {}

    VoiceId Play(const ClipRef& clip, const VoiceSettings& settings);
    void Stop(VoiceId voice);
    void SetVolume(VoiceId voice, float volume);
    void SetPitch(VoiceId voice, float pitch);
    bool IsPlaying(VoiceId voice) const;
    void SetMasterVolume(float volume);
    float GetMasterVolume() const { return master_; }

    // Fills `out` (mono) and moves every voice on; ended one-shots go away.
    void Mix(std::span<float> out);

    std::size_t VoiceCount() const { return voices_.size(); }
    int SampleRate() const { return sampleRate_; }

private:
    struct Voice {
        VoiceId id = kNoVoice;
        ClipRef clip;
        VoiceSettings settings;
        double position = 0;  // in clip samples
    };
    Voice* Find(VoiceId voice);
    const Voice* Find(VoiceId voice) const;

    int sampleRate_;
    float master_ = 1.0f;
    VoiceId next_ = 1;
    std::vector<Voice> voices_;
};

}  // namespace Platform
