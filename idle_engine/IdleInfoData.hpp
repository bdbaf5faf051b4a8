// The step table of one exercise and the constants it is generated from. The
// game only reads idleInfoDataList; the generators run when assets are prepared.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/JsonRecord.hpp"
#include "idle_engine/IdleCurrency.hpp"
#include "idle_engine/InfoData.hpp"

namespace Dovrak::IdleGameEngine {

struct IdleInfoData {
    std::vector<InfoData> idleInfoDataList;  // one row per upgrade step
    float defaultSpeed = 0;
    float speedIncrement = 0;
    IdleCurrency defaultCost;
    float defaultCaloriesBurnt = 0;
    float defaultIncrementOfMusclePerRep = 0;
    std::string speedText;  // unit shown after a speed
    // Design-time settings of the generator.
    float costMultiplier = 0;
    float caloriesMultiplier = 0;
    std::int32_t numberOfUpdates = 0;  // rows to generate

    // Fills an empty list with the rows 0 to numberOfUpdates - 1; a list that
    // already has rows, or numberOfUpdates <= 0, is left alone.
    void PopulateData();
    // Row `index`: row 0 from the defaults; row i > 0 from row i - 1 and row 0,
    // which must be in the list already (otherwise an error is logged and an
    // empty row returned).
    InfoData GetNewData(std::int32_t index) const;
    // Keeps the first `index` rows (clamped to the list) and regenerates the
    // rest up to numberOfUpdates - 1.
    void PopulateDataAfterIndex(std::int32_t index);
    // increaseToNext of every row but the last = next speed - own speed; the
    // last row gets -1.
    void SetupToNext();
    float GetSpeedIncrement() const { return speedIncrement; }
    void Setup() {}
};

constexpr auto JsonFieldsOf(const IdleInfoData*) {
    using Engine::Core::JsonField;
    using T = IdleInfoData;
    return std::make_tuple(
        JsonField("idleInfoDataList", &T::idleInfoDataList),
        JsonField("defaultSpeed", &T::defaultSpeed),
        JsonField("speedIncrement", &T::speedIncrement), JsonField("defaultCost", &T::defaultCost),
        JsonField("defaultCaloriesBurnt", &T::defaultCaloriesBurnt),
        JsonField("defaultIncrementOfMusclePerRep", &T::defaultIncrementOfMusclePerRep),
        JsonField("speedText", &T::speedText), JsonField("costMultiplier", &T::costMultiplier),
        JsonField("caloriesMultiplier", &T::caloriesMultiplier),
        JsonField("numberOfUpdates", &T::numberOfUpdates));
}

}  // namespace Dovrak::IdleGameEngine
