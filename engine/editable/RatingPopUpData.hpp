// One showing of the rating prompt and the goals that allow it.
#pragma once

#include <cstdint>
#include <tuple>

#include "engine/core/JsonRecord.hpp"

namespace Dovrak::Engine::Editable {

struct RatingPopUpData {
    std::int32_t popUpIndex = 0;  // which showing it is for, from 0
    float weightGoal = 0;
    std::int32_t secondsGoal = 0;
    std::int32_t sessionSecondsGoal = 0;
    bool isWeightGoalReached = false;
    bool isSecondsGoalReached = false;
    bool isSessionSecondsGoalReached = false;
};

constexpr auto JsonFieldsOf(const RatingPopUpData*) {
    using Core::JsonField;
    using R = RatingPopUpData;
    return std::make_tuple(
        JsonField("popUpIndex", &R::popUpIndex), JsonField("weightGoal", &R::weightGoal),
        JsonField("secondsGoal", &R::secondsGoal),
        JsonField("sessionSecondsGoal", &R::sessionSecondsGoal),
        JsonField("isWeightGoalReached", &R::isWeightGoalReached),
        JsonField("isSecondsGoalReached", &R::isSecondsGoalReached),
        JsonField("isSessionSecondsGoalReached", &R::isSessionSecondsGoalReached));
}

}  // namespace Dovrak::Engine::Editable
