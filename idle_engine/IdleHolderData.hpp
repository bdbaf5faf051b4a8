// The read-only tables of the idle economy: production rates, starting values
// of male and female clients, one step table per exercise, offline upgrades.
// Filled from the assets before play; the game only reads them.
#pragma once

#include "engine/editable/CommonData.hpp"
#include "idle_engine/IdleEnums.hpp"
#include "idle_engine/IdleInfoData.hpp"
#include "idle_engine/IdleLevelData.hpp"
#include "idle_engine/IdleOfflineUpgradeData.hpp"
#include "idle_engine/IdleUnitData.hpp"

namespace Dovrak::IdleGameEngine {

class IdleHolderData : public Engine::Editable::CommonData {
public:
    IdleHolderData() { type = Engine::Editable::DataType::IdleHolderData; }

    IdleUnitData unitData;        // stamina rates
    IdleUnitData muscleUnitData;  // energy rates
    IdleLevelData maleData;
    IdleLevelData femaleData;
    IdleInfoData treadmillData;
    IdleInfoData crossTrainingData;
    IdleInfoData cyclingData;
    IdleInfoData skippingData;
    IdleInfoData stairClimbingData;
    IdleInfoData armsData;
    IdleInfoData legsData;
    IdleInfoData chestData;
    IdleInfoData absData;
    IdleInfoData backData;
    IdleInfoData shoulderData;
    IdleOfflineUpgradeData offlineStaminaData;
    IdleOfflineUpgradeData offlineProductionData;

    // The step table of an exercise (Treadmill to Shoulders); null for the
    // production units and None.
    IdleInfoData* GetCorrectInfoData(IdleUnitType unitType);
    const IdleInfoData* GetCorrectInfoData(IdleUnitType unitType) const {
        return const_cast<IdleHolderData*>(this)->GetCorrectInfoData(unitType);
    }
};

}  // namespace Dovrak::IdleGameEngine
