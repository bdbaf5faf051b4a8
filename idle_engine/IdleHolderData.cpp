#include "idle_engine/IdleHolderData.hpp"

namespace Dovrak::IdleGameEngine {

IdleInfoData* IdleHolderData::GetCorrectInfoData(IdleUnitType unitType) {
    switch (unitType) {
        case IdleUnitType::Treadmill:
            return &treadmillData;
        case IdleUnitType::CrossTraining:
            return &crossTrainingData;
        case IdleUnitType::Cycling:
            return &cyclingData;
        case IdleUnitType::Skipping:
            return &skippingData;
        case IdleUnitType::StairClimbing:
            return &stairClimbingData;
        case IdleUnitType::Arms:
            return &armsData;
        case IdleUnitType::Legs:
            return &legsData;
        case IdleUnitType::Abs:
            return &absData;
        case IdleUnitType::Chest:
            return &chestData;
        case IdleUnitType::Back:
            return &backData;
        case IdleUnitType::Shoulders:
            return &shoulderData;
        default:
            return nullptr;
    }
}

}  // namespace Dovrak::IdleGameEngine
