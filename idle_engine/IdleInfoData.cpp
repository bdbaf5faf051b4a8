/*
 * Builds the upgrade steps of one exercise in rising order, since each row after the first takes
 * its speed and calories from the row before and its cost from row 0. PopulateData starts an empty
 * table and hands over to PopulateDataAfterIndex, which cuts the list and appends what GetNewData
 * returns. SetupToNext is a separate pass to run once the rows are final, because generated rows
 * carry no speed difference yet.
 */
#include "idle_engine/IdleInfoData.hpp"

#include <algorithm>

#include "engine/core/D.hpp"
#include "idle_engine/GeneratorMath.hpp"

namespace Dovrak::IdleGameEngine {

using Utilities::D;

void IdleInfoData::PopulateData() {
    if (!idleInfoDataList.empty() || numberOfUpdates <= 0) {
        return;
    }
    PopulateDataAfterIndex(0);
}

InfoData IdleInfoData::GetNewData(std::int32_t index) const {
    InfoData row;
    if (index <= 0) {
        row.speed = defaultSpeed;
        row.cost = defaultCost;
        row.caloriesBurnt = defaultCaloriesBurnt;
        return row;
    }
    // An index equal to the size is accepted, as it is the row about to be appended: with two
    // rows, index 2 reads row 1, while index 3 is refused.
    if (static_cast<std::size_t>(index) > idleInfoDataList.size()) {
        D::LogError("Idle Info row " + std::to_string(index) + " needs the rows before it");
        return row;
    }
    const InfoData& previous = idleInfoDataList[static_cast<std::size_t>(index) - 1];
    row.speed = previous.speed + speedIncrement;
    const float power = GeneratorMath::Power(costMultiplier, index + 1);
    // The price scales the cost stored in row 0, not defaultCost, so an edited first row changes
    // the rows generated after it.
    row.cost = GeneratorMath::WholeAmount(power) * idleInfoDataList.front().cost;
    // The added 1 lets calories grow even from 0. With 9 before and a multiplier of 0.25, base is
    // 10 and 12.5 goes to the rounding.
    const float base = previous.caloriesBurnt + 1.0f;
    row.caloriesBurnt = GeneratorMath::RoundHalfToEven(base + base * caloriesMultiplier);
    return row;
}

void IdleInfoData::PopulateDataAfterIndex(std::int32_t index) {
    // A negative index keeps nothing and one past the end keeps the whole list. With five rows,
    // index 3 and numberOfUpdates 6, rows 0 to 2 stay and 3 to 5 are made anew.
    const auto keep = static_cast<std::size_t>(
        std::clamp<std::int64_t>(index, 0, static_cast<std::int64_t>(idleInfoDataList.size())));
    idleInfoDataList.resize(keep);
    for (auto i = static_cast<std::int32_t>(keep); i < numberOfUpdates; ++i) {
        idleInfoDataList.push_back(GetNewData(i));
    }
}

void IdleInfoData::SetupToNext() {
    for (std::size_t i = 0; i < idleInfoDataList.size(); ++i) {
        idleInfoDataList[i].increaseToNext =
            i + 1 < idleInfoDataList.size()
                ? idleInfoDataList[i + 1].speed - idleInfoDataList[i].speed
                : -1.0f;
    }
}

}  // namespace Dovrak::IdleGameEngine
