// The values a remote-configuration entry may take. The authored defaults and
// the values fetched at launch meet the same rules: a remote value comes from
// outside the build and reaches the same game values as the authored tuning.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/controllers/RCValueDefault.hpp"
#include "game/data/OfflineWeightInfo.hpp"

namespace Brawnex::Scripts::ControllerRelated {

// An inclusive range of whole numbers.
struct RCIntegerRange {
    std::int64_t min = 0;
    std::int64_t max = 0;
    bool Holds(std::int64_t value) const { return value >= min && value <= max; }
};

// The range of an entry whose target is a whole number; nothing for the others.
std::optional<RCIntegerRange> IntegerRangeFor(RCType type);

// "a whole number from <min> to <max>".
std::string RangeText(const RCIntegerRange& range);

// The first rule an offline weight table breaks, as "Items[i].<member>: reason",
// or empty. Every band covers a range of weights (0 ≤ lower ≤ upper), adds a
// weight that is not negative and stands for a length of time of at least a
// second; a band outside that would take the weight past what a save can hold.
std::string CheckOfflineWeightBands(const std::vector<Data::OfflineWeightInfo>& bands);

}  // namespace Brawnex::Scripts::ControllerRelated
