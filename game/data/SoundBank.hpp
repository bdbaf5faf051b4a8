// Every sound of the game, made by the synthesiser at start-up: the effects
// by their audio type, the one-shots of the tring and the hydration tapper,
// and one music loop per track type.
#pragma once

#include <utility>
#include <vector>

#include "engine/editable/AudioType.hpp"
#include "game/data/Music.hpp"
#include "platform/core/audio/SoundClip.hpp"

namespace Brawnex::Scripts::Data {

inline constexpr int kSoundSampleRate = 22050;

struct SoundBank {
    std::vector<std::pair<Dovrak::Engine::Editable::AudioType, Platform::ClipRef>> effects;
    Platform::ClipRef hydration;  // the splash of a hydration refill
    std::vector<std::pair<MusicType, Platform::ClipRef>> music;

    Platform::ClipRef Effect(Dovrak::Engine::Editable::AudioType type) const;
    Platform::ClipRef Track(MusicType type) const;
    // Every clip once, effects first, then the music in track order.
    std::vector<Platform::ClipRef> All() const;
};

// Synthesises every sound afresh.
SoundBank SynthesiseSounds(int sampleRate = kSoundSampleRate);

// The sounds of this process, synthesised at the first call and then shared
// (read-only) by every scene on every thread.
const SoundBank& GameSounds();

}  // namespace Brawnex::Scripts::Data
