// The kinds of objective reward and the life of an objective, saved by number
// inside each idle level.
#pragma once

#include <cstdint>

namespace Brawnex::Scripts::Data {

enum class ObjectiveRewardType : std::int32_t {
    Popularity = 0,
    Diamonds = 1,
};

enum class ObjectiveStatus : std::int32_t {
    Incomplete = 0,
    Complete = 1,
    Claimed = 2,
};

}  // namespace Brawnex::Scripts::Data
