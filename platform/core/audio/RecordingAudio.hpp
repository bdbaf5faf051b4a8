// The audio device of headless runs and tests: nothing is heard, every
// request is kept in order (and handed to a listener, so `run --trace` can
// print it as it happens). A voice counts as playing until it is stopped.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/audio/AudioDevice.hpp"

namespace Platform {

struct AudioEvent {
    enum class Kind { Play, Stop, Volume, Pitch, MasterVolume };
    Kind kind = Kind::Play;
    VoiceId voice = kNoVoice;
    std::string source;  // who asked for the voice
    std::string clip;    // the clip's name
    bool loop = false;
    float value = 0;  // the volume, or the pitch (the pitch for Play)
};

// "play Button clip=button pitch=1.00 volume=1.00", "stop BackgroundMusic", ...
std::string Describe(const AudioEvent& event);

class RecordingAudio final : public AudioDevice {
public:
    VoiceId Play(const ClipRef& clip, const VoiceSettings& settings,
                 std::string_view source) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetMasterVolume(float volume) override;
    float GetMasterVolume() const override { return master_; }

    // Long runs that only listen (the simulator plays for weeks) keep nothing.
    void KeepEvents(bool keep) { keep_ = keep; }
    const std::vector<AudioEvent>& Events() const { return events_; }
    void ClearEvents() { events_.clear(); }
    // Pitch changes come every frame while a pitch follows something; they are
    // kept (tests read them) but handed to the listener only when they change the value.
    void SetListener(std::function<void(const AudioEvent&)> listener) {
        listener_ = std::move(listener);
    }

    // The voices playing now, with what they play.
    struct Voice {
        VoiceId id = kNoVoice;
        std::string source;
        std::string clip;
        VoiceSettings settings;
    };
    const std::vector<Voice>& Playing() const { return playing_; }

private:
    Voice* Find(VoiceId voice);
    void Record(AudioEvent event, bool tell = true);

    std::vector<AudioEvent> events_;
    std::vector<Voice> playing_;
    std::function<void(const AudioEvent&)> listener_;
    VoiceId next_ = 1;
    float master_ = 1.0f;
    bool keep_ = true;
};

}  // namespace Platform
