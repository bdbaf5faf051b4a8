/*
 * Reads the vibration tuning from JSON into an array of pulses, one for each known kind. Keys are
 * checked first, then each kind's strength and duration; the first problem ends the load with an
 * error naming the file and key, so a partly filled array is never returned.
 */
#include "game/data/HapticTuning.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/data/TuningLoader.hpp"

namespace Brawnex::Scripts::Data {

using Dovrak::Engine::Editable::HapticPulse;
using Dovrak::Engine::Editable::HapticPulses;
using Dovrak::Engine::Editable::kHapticKindNames;

namespace {

constexpr int kLongestPulseMilliseconds = 2000;

}  // namespace

// The order of the result follows kHapticKindNames, not the order in the file, so a pulse is found
// by its kind's position in that list.
Platform::Result<HapticPulses> LoadHapticTuning(const std::filesystem::path& assetsFolder) {
    const auto file = (assetsFolder / "tuning" / "haptics.json").string();
    const auto j = ReadJsonAsset(assetsFolder / "tuning" / "haptics.json");
    if (!j) {
        return j.error();
    }
    if (!j->is_object()) {
        return Platform::Error{file, "the file must hold an object of vibration kinds"};
    }
    // Done before the search for missing kinds, so a misspelt "ligth" is reported under its own
    // name rather than as "light: missing".
    for (const auto& [key, value] : j->items()) {
        if (std::find(kHapticKindNames.begin(), kHapticKindNames.end(), key) ==
            kHapticKindNames.end()) {
            return Platform::Error{file, key + ": not a vibration kind"};
        }
    }
    HapticPulses pulses{};
    for (std::size_t i = 0; i < kHapticKindNames.size(); ++i) {
        const std::string name(kHapticKindNames[i]);
        const auto entry = j->find(name);
        if (entry == j->end()) {
            return Platform::Error{file, name + ": missing"};
        }
        const auto strength = entry->find("strength");
        const auto milliseconds = entry->find("milliseconds");
        // An entry that is not an object, such as a bare number, is reported here as a missing
        // strength.
        if (!entry->is_object() || strength == entry->end() || !strength->is_number()) {
            return Platform::Error{file, name + ".strength: missing or not a number"};
        }
        // A duration written as 20.0 is refused, since JSON reads it as a floating-point number.
        if (milliseconds == entry->end() || !milliseconds->is_number_integer()) {
            return Platform::Error{file, name + ".milliseconds: missing or not a whole number"};
        }
        const double s = strength->get<double>();
        if (!std::isfinite(s) || s < 0 || s > 1) {
            return Platform::Error{file, name + ".strength: must be from 0 to 1"};
        }
        const auto ms = milliseconds->get<long long>();
        // The range is tested on the wide type, before the value is narrowed to int.
        if (ms < 1 || ms > kLongestPulseMilliseconds) {
            return Platform::Error{file, name + ".milliseconds: must be from 1 to " +
                                             std::to_string(kLongestPulseMilliseconds)};
        }
        pulses[i] = HapticPulse{static_cast<float>(s), static_cast<int>(ms)};
    }
    return pulses;
}

}  // namespace Brawnex::Scripts::Data
