// A music track and its status, as saved.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "engine/core/JsonRecord.hpp"

namespace Brawnex::Scripts::Data {

// Each track needs its own type and the Default one has to come first in the tuning list:
// LoadMusicTuning rejects a file that breaks either rule.
enum class MusicType : std::int32_t {
    None = 0,
    Default = 1,
    EDM = 2,
    PowerDrive = 3,
    Tropical = 4
};
enum class MusicStatus : std::int32_t { NotAcquired = 0, Trying = 1, Acquired = 2, Selected = 3 };

struct Music {
    std::string name;
    MusicType musicType = MusicType::None;
    MusicStatus status = MusicStatus::NotAcquired;
    // Stored apart from status under its own key, and nothing in this struct ties the two
    // together.
    bool isAcquired = false;
};

constexpr auto JsonFieldsOf(const Music*) {
    using Dovrak::Engine::Core::JsonField;
    return std::make_tuple(
        JsonField("name", &Music::name), JsonField("musicType", &Music::musicType),
        JsonField("status", &Music::status), JsonField("isAcquired", &Music::isAcquired));
}

}  // namespace Brawnex::Scripts::Data
