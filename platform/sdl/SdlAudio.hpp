// The desktop's sound: an SDL2 audio device whose callback mixes the voices
// (Platform::Mixer) on SDL's audio thread. Where no device opens (CI, a
// machine without sound, SDL_AUDIODRIVER naming nothing usable) the sounds
// are recorded instead, with a log line saying so.
#pragma once

#include <memory>

#include "platform/core/audio/AudioDevice.hpp"
#include "platform/core/audio/Haptics.hpp"

namespace Platform {

// The SDL device, or the recording one when no device can be opened.
std::shared_ptr<AudioDevice> OpenSdlAudio();

// Rumble on the first game controller that has it, or a log line per pulse
// when none is plugged in.
std::shared_ptr<HapticDevice> OpenSdlHaptics();

}  // namespace Platform
