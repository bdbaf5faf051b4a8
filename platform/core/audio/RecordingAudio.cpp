/*
 * Stands in for a sound card by keeping a list of playing voices and a log of requests. The calls
 * that act on a voice look it up by id, update the list, then build an event that Record hands to
 * the listener and the log. Requests for an unknown voice leave no event.
 */
#include "platform/core/audio/RecordingAudio.hpp"

#include <algorithm>
#include <cstdio>

namespace Platform {

std::string Describe(const AudioEvent& event) {
    char number[32];
    std::snprintf(number, sizeof number, "%.2f", static_cast<double>(event.value));
    switch (event.kind) {
        case AudioEvent::Kind::Play:
            return "play " + event.source + " clip=" + event.clip + " pitch=" + number +
                   (event.loop ? " loop" : "");
        case AudioEvent::Kind::Stop:
            return "stop " + event.source;
        case AudioEvent::Kind::Volume:
            return "volume " + event.source + " " + number;
        case AudioEvent::Kind::Pitch:
            return "pitch " + event.source + " " + number;
        case AudioEvent::Kind::MasterVolume:
            return std::string("master volume ") + number;
    }
    // Reached only by a value outside the enumeration.
    return {};
}

RecordingAudio::Voice* RecordingAudio::Find(VoiceId voice) {
    const auto found = std::find_if(playing_.begin(), playing_.end(),
                                    [&](const Voice& v) { return v.id == voice; });
    return found != playing_.end() ? &*found : nullptr;
}

// With `tell` false the event is still logged but the listener is skipped. The listener runs first
// because logging moves the event away.
void RecordingAudio::Record(AudioEvent event, bool tell) {
    if (tell && listener_) {
        listener_(event);
    }
    if (keep_) {
        events_.push_back(std::move(event));
    }
}

VoiceId RecordingAudio::Play(const ClipRef& clip, const VoiceSettings& settings,
                             std::string_view source) {
    if (!clip || clip->samples.empty()) {
        return kNoVoice;
    }
    const VoiceId id = next_++;
    // Added before the event is recorded, so a listener that looks at Playing() already finds the
    // voice.
    playing_.push_back({id, std::string(source), clip->name, settings});
    Record({AudioEvent::Kind::Play, id, std::string(source), clip->name, settings.loop,
            settings.pitch});
    return id;
}

void RecordingAudio::Stop(VoiceId voice) {
    if (Voice* v = Find(voice); v != nullptr) {
        // Copied out before the erase, which leaves `v` invalid.
        AudioEvent event{AudioEvent::Kind::Stop, voice, v->source, v->clip, v->settings.loop, 0};
        std::erase_if(playing_, [&](const Voice& p) { return p.id == voice; });
        Record(std::move(event));
    }
}

void RecordingAudio::SetVolume(VoiceId voice, float volume) {
    if (Voice* v = Find(voice); v != nullptr) {
        // Compared before the old value is overwritten. Setting the volume to 0.5 twice on a voice
        // that started at 1 logs two events but tells the listener once.
        const bool changed = v->settings.volume != volume;
        v->settings.volume = volume;
        Record({AudioEvent::Kind::Volume, voice, v->source, v->clip, v->settings.loop, volume},
               changed);
    }
}

void RecordingAudio::SetPitch(VoiceId voice, float pitch) {
    if (Voice* v = Find(voice); v != nullptr) {
        // The same rule as for the volume: every call is logged, only a real change is told.
        const bool changed = v->settings.pitch != pitch;
        v->settings.pitch = pitch;
        Record({AudioEvent::Kind::Pitch, voice, v->source, v->clip, v->settings.loop, pitch},
               changed);
    }
}

bool RecordingAudio::IsPlaying(VoiceId voice) const {
    return std::any_of(playing_.begin(), playing_.end(),
                       [&](const Voice& v) { return v.id == voice; });
}

void RecordingAudio::SetMasterVolume(float volume) {
    master_ = volume;
    // Belongs to no voice, hence kNoVoice and the empty names. The listener is told even when the
    // value stays the same.
    Record({AudioEvent::Kind::MasterVolume, kNoVoice, {}, {}, false, volume});
}

}  // namespace Platform
