/*
 * Generates an offline upgrade table by compound growth, each row from the one before.
 */
#include "idle_engine/IdleOfflineUpgradeData.hpp"

namespace Dovrak::IdleGameEngine {

void IdleOfflineUpgradeData::Populate() {
    // Built aside and moved in at the end, so the old table stays until the new one is complete.
    std::vector<OfflineUpgradeData> rows;
    if (maxPopulation > 0) {
        // The guard matters because a negative count cast to size_t would ask for an enormous
        // reservation.
        rows.reserve(static_cast<std::size_t>(maxPopulation));
    }
    for (std::int32_t i = 0; i < maxPopulation; ++i) {
        OfflineUpgradeData row;
        if (i == 0) {
            row.offlineValue = defaultValue;
            row.upgradeCost = defaultCost;
        } else {
            const OfflineUpgradeData& previous = rows.back();
            // A share of 0.1 turns 100 into 110 and then 121.
            row.offlineValue =
                previous.offlineValue * percentageToIncreaseNextValue + previous.offlineValue;
            row.upgradeCost =
                previous.upgradeCost * percentageToIncreaseNextCost + previous.upgradeCost;
        }
        rows.push_back(row);
    }
    idleOfflineUpgradeData = std::move(rows);
}

}  // namespace Dovrak::IdleGameEngine
