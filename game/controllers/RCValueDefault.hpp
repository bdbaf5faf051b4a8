// The authored entries of remote configuration: which game value each remote
// key sets, and the default it has when no remote value is in force.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/JsonRecord.hpp"
#include "platform/core/Result.hpp"

namespace Brawnex::Scripts::ControllerRelated {

// Which game value a remote entry sets.
enum class RCType : std::int32_t {
    None = 0,
    FSTimerAfterRV = 1,
    FSFrquency = 2,
    FSLaunchDelay = 3,
    FloatingRVFrequency = 4,
    DayTimerDuration = 5,
    TappersLimit = 6,
    AbTest = 7,
    TriviaURL = 8,
    TriviaOn = 9,
    TriviaInterval = 10,
    OfflineRC = 11,
};
inline constexpr std::int32_t kFirstRCType = static_cast<std::int32_t>(RCType::FSTimerAfterRV);
inline constexpr std::int32_t kLastRCType = static_cast<std::int32_t>(RCType::OfflineRC);

enum class TypeOfValue : std::int32_t {
    None = 0,
    Integer = 1,
    Float = 2,
    String = 3,
    Bool = 4,
};

struct RCValueDefault {
    RCType type = RCType::None;
    std::string nameOfField;                    // the key of the entry in the remote configuration
    TypeOfValue valueType = TypeOfValue::None;  // which member below holds the default
    std::int32_t intValue = 0;
    float floatValue = 0;
    std::string stringValue;
    bool boolValue = false;
};

constexpr auto JsonFieldsOf(const RCValueDefault*) {
    using Dovrak::Engine::Core::JsonField;
    return std::make_tuple(JsonField("type", &RCValueDefault::type),
                           JsonField("nameOfField", &RCValueDefault::nameOfField),
                           JsonField("valueType", &RCValueDefault::valueType),
                           JsonField("intValue", &RCValueDefault::intValue),
                           JsonField("floatValue", &RCValueDefault::floatValue),
                           JsonField("stringValue", &RCValueDefault::stringValue),
                           JsonField("boolValue", &RCValueDefault::boolValue));
}

// The kind of value the entry's target takes (Integer, String or Bool).
TypeOfValue ValueTypeFor(RCType type);

// The entries of the document's "rcDefaultValues" list, checked: each kind
// 1 to 11 once, keys unique and not empty, the default in the member its
// target reads, durations and limits in range, the offline table readable.
// A problem is reported as {`source`, "<key>: <reason>"}.
Platform::Result<std::vector<RCValueDefault>> ReadRCDefaultValues(
    const Dovrak::Engine::Core::ReadJson& document, const std::string& source);

// The same from the file tuning/remote_config.json under `assetsFolder`.
Platform::Result<std::vector<RCValueDefault>> LoadRemoteConfigTuning(
    const std::filesystem::path& assetsFolder);

}  // namespace Brawnex::Scripts::ControllerRelated
