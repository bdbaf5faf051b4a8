// One upgrade step of an exercise: what it runs at, what reaching it costs and
// the calories it burns per second.
#pragma once

#include <tuple>

#include "engine/core/JsonRecord.hpp"
#include "idle_engine/IdleCurrency.hpp"

namespace Dovrak::IdleGameEngine {

struct InfoData {
    float speed = 0;  // cardio: the machine's speed; muscle: seconds per repetition
    IdleCurrency cost;
    float caloriesBurnt = 0;
    float increaseToNext = 0;  // speed gained by the next step; -1 on the last step
};

constexpr auto JsonFieldsOf(const InfoData*) {
    using Engine::Core::JsonField;
    return std::make_tuple(JsonField("speed", &InfoData::speed), JsonField("cost", &InfoData::cost),
                           JsonField("caloriesBurnt", &InfoData::caloriesBurnt),
                           JsonField("increaseToNext", &InfoData::increaseToNext));
}

}  // namespace Dovrak::IdleGameEngine
