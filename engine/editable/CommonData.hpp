// Base of every data component of the hub. The label says what it holds;
// nothing looks components up by it.
#pragma once

#include <cstdint>

#include "engine/core/GameElement.hpp"

namespace Dovrak::Engine::Editable {

enum class DataType : std::int32_t {
    None = 0,
    GameData = 1,
    LevelData = 2,
    CameraData = 3,
    TimerData = 4,
    IdleCommonData = 5,
    IdleHolderData = 6,
    IdleCardioBodyScoreData = 7,
    ImageData = 8,
    TutorialData = 9,
    UiElementsHolder = 10,
    ElementsHolder = 11,
    AnimationData = 12,
    AnalyticsData = 13,
    MusicData = 14,
    RRVData = 15,
    ObjectiveData = 16,
    DailyReward = 17,
    AccessoriesData = 18,
    AccessoriesViewData = 19,
    IdleMuscleBodyScoreData = 20,
};

class CommonData : public Core::GameElement {
public:
    DataType type = DataType::None;
    DataType GetData() const { return type; }
};

}  // namespace Dovrak::Engine::Editable
