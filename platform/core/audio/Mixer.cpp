/*
 * Mixes clips of any sample rate into one mono buffer. Play adds a voice to a shared list, the
 * setters change it by id, and Mix reads every voice, moves it forward and drops the one-shots
 * that have ended. Settings are brought into range on the way in, so the mixing loop can use them
 * unchecked.
 */
#include "platform/core/audio/Mixer.hpp"

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

float Clamp01(float value) {
    // std::clamp would let a NaN through and spoil the whole sum, so anything not finite becomes
    // silence.
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : 0.0f;
}

// A pitch of 0, below 0 or not a number would stall or run a voice backwards.
float SafePitch(float pitch) {
    return std::isfinite(pitch) ? std::clamp(pitch, 0.01f, 16.0f) : 1.0f;
}

}  // namespace

VoiceId Mixer::Play(const ClipRef& clip, const VoiceSettings& settings) {
    // Mix relies on this: it takes positions modulo the clip length and reads a sample without
    // testing for an empty clip.
    if (!clip || clip->samples.empty() || clip->sampleRate <= 0) {
        return kNoVoice;
    }
    Voice voice{next_++, clip, settings, 0};
    voice.settings.volume = Clamp01(settings.volume);
    voice.settings.pitch = SafePitch(settings.pitch);
    // After the counter wraps round, 0 is skipped because it means no voice.
    if (next_ == kNoVoice) {
        ++next_;
    }
    voices_.push_back(std::move(voice));
    return voices_.back().id;
}

// The pointer holds only until voices_ next grows or shrinks.
Mixer::Voice* Mixer::Find(VoiceId voice) {
    const auto found =
        std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == voice; });
    return found != voices_.end() ? &*found : nullptr;
}

const Mixer::Voice* Mixer::Find(VoiceId voice) const {
    return const_cast<Mixer*>(this)->Find(voice);
}

void Mixer::Stop(VoiceId voice) {
    std::erase_if(voices_, [&](const Voice& v) { return v.id == voice; });
}

void Mixer::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = Find(voice); v != nullptr) {
        v->settings.volume = Clamp01(volume);
    }
}

void Mixer::SetPitch(VoiceId voice, float pitch) {
    if (Voice* v = Find(voice); v != nullptr) {
        v->settings.pitch = SafePitch(pitch);
    }
}

bool Mixer::IsPlaying(VoiceId voice) const {
    return Find(voice) != nullptr;
}

void Mixer::SetMasterVolume(float volume) {
    master_ = Clamp01(volume);
}

void Mixer::Mix(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    for (Voice& voice : voices_) {
        const std::vector<float>& samples = voice.clip->samples;
        const double length = static_cast<double>(samples.size());
        // Clip samples per output sample: a 22050 Hz clip at pitch 2 in a 44100 Hz mix moves on by
        // 1.0.
        const double step =
            voice.settings.pitch * static_cast<double>(voice.clip->sampleRate) / sampleRate_;
        const float gain = voice.settings.volume * master_;
        for (float& sample : out) {
            if (voice.position >= length) {
                if (!voice.settings.loop) {
                    break;
                }
                // The overshoot is kept so that a loop stays in time: position 101.5 in a clip of
                // 100 samples continues at 1.5.
                voice.position = std::fmod(voice.position, length);
            }
            const auto index = static_cast<std::size_t>(voice.position);
            const double fraction = voice.position - static_cast<double>(index);
            // The last sample blends into the first one when looping, and into itself at the end
            // of a one-shot.
            const std::size_t nextIndex =
                index + 1 < samples.size() ? index + 1 : (voice.settings.loop ? 0 : index);
            const double value = samples[index] * (1.0 - fraction) + samples[nextIndex] * fraction;
            sample += gain * static_cast<float>(value);
            voice.position += step;
        }
    }
    // Done after the loop above, since erasing inside it would invalidate its iterators.
    std::erase_if(voices_, [](const Voice& v) {
        return !v.settings.loop && v.position >= static_cast<double>(v.clip->samples.size());
    });
    for (float& sample : out) {
        sample = std::clamp(sample, -1.0f, 1.0f);
    }
}

}  // namespace Platform
