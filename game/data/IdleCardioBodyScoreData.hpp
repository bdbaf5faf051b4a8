// Body-score tables of the fat-burning game: the bands that turn the client's
// weight into body fat, BMI, visceral fat, water and a body score.
#pragma once

#include "engine/editable/CommonData.hpp"
#include "idle_engine/BodyScoreDataInfo.hpp"

namespace Brawnex::Scripts::Data {

class IdleCardioBodyScoreData : public Dovrak::Engine::Editable::CommonData {
public:
    IdleCardioBodyScoreData() {
        type = Dovrak::Engine::Editable::DataType::IdleCardioBodyScoreData;
    }

    using BodyScoreDataInfo = Dovrak::IdleGameEngine::BodyScoreDataInfo;

    BodyScoreDataInfo maleBodyFat;
    BodyScoreDataInfo maleBmi;
    BodyScoreDataInfo maleVisceralFat;
    BodyScoreDataInfo maleWaterData;
    BodyScoreDataInfo maleBodyScoreData;
};

}  // namespace Brawnex::Scripts::Data
