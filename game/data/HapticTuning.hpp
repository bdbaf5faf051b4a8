// How each vibration kind feels, from tuning/haptics.json: one entry per kind
// name ("selection", "light", ... "vibration"), each a strength from 0 to 1
// and a duration of 1 to 2000 milliseconds. Every kind must be there; an
// unknown name is an error, so a misspelt kind is not silently ignored.
#pragma once

#include <filesystem>

#include "engine/editable/HapticPulse.hpp"
#include "platform/core/Result.hpp"

namespace Brawnex::Scripts::Data {

Platform::Result<Dovrak::Engine::Editable::HapticPulses> LoadHapticTuning(
    const std::filesystem::path& assetsFolder);

}  // namespace Brawnex::Scripts::Data
