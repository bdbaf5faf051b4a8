/*
 * Generates a production rate table whose rows after the first depend on the constants and their
 * own index, not on their neighbours. SetUpToNext then fills in the differences, and has to run
 * again after rows change.
 */
#include "idle_engine/IdleUnitData.hpp"

#include <algorithm>

#include "idle_engine/GeneratorMath.hpp"

namespace Dovrak::IdleGameEngine {

void IdleUnitData::PopulateData() {
    if (!idleUnitDataList.empty() || numberOfUpdates <= 0) {
        return;
    }
    PopulateDataAfterIndex(0);
}

UnitData IdleUnitData::GetNewData(std::int32_t index) const {
    UnitData row;
    row.index = index;
    if (index <= 0) {
        row.staminaIncrement = defaultStaminaIncrement;
        row.cost = defaultCost;
        return row;
    }
    // Row 1 passes 2 as the exponent, since index + 1 is used. The rate goes through WholeAmount
    // before the constant is applied, whereas the cost below does not.
    row.staminaIncrement =
        GeneratorMath::WholeAmount(GeneratorMath::Power(staminaMultiplier, index + 1)) *
        staminaConstant;
    row.cost = IdleCurrency(GeneratorMath::Power(costMultiplier, index + 1)) * costConstant;
    return row;
}

void IdleUnitData::PopulateDataAfterIndex(std::int32_t index) {
    const auto keep = static_cast<std::size_t>(
        std::clamp<std::int64_t>(index, 0, static_cast<std::int64_t>(idleUnitDataList.size())));
    idleUnitDataList.resize(keep);
    for (auto i = static_cast<std::int32_t>(keep); i < numberOfUpdates; ++i) {
        idleUnitDataList.push_back(GetNewData(i));
    }
}

void IdleUnitData::SetUpToNext() {
    const std::size_t n = idleUnitDataList.size();
    // Written as i + 1 < n because n - 1 would wrap around for an empty table.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        idleUnitDataList[i].increaseToNext =
            idleUnitDataList[i + 1].staminaIncrement - idleUnitDataList[i].staminaIncrement;
    }
    if (n >= 2) {
        // Rates of 10, 15 and 25 give 5, 10 and again 10.
        idleUnitDataList[n - 1].increaseToNext = idleUnitDataList[n - 2].increaseToNext;
    } else if (n == 1) {
        idleUnitDataList[0].increaseToNext = IdleCurrency();
    }
}

}  // namespace Dovrak::IdleGameEngine
