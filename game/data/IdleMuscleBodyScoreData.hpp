// Body-score tables of the muscle-building game: a score per body part and the
// bands of the muscle body score.
#pragma once

#include "engine/editable/CommonData.hpp"
#include "idle_engine/BodyScoreDataInfo.hpp"

namespace Brawnex::Scripts::Data {

class IdleMuscleBodyScoreData : public Dovrak::Engine::Editable::CommonData {
public:
    IdleMuscleBodyScoreData() {
        type = Dovrak::Engine::Editable::DataType::IdleMuscleBodyScoreData;
    }

    using BodyScoreDataInfo = Dovrak::IdleGameEngine::BodyScoreDataInfo;

    float carryOverBodyScore = 0;
    float maxBodyScorePerMuscle = 0;
    float maxScorePerMuscle = 0;
    BodyScoreDataInfo maleArmsMuscle;
    BodyScoreDataInfo maleLegsMuscle;
    BodyScoreDataInfo maleChestMuscle;
    BodyScoreDataInfo maleAbsMuscle;
    BodyScoreDataInfo maleBackMuscle;
    BodyScoreDataInfo maleShoulderMuscle;
    BodyScoreDataInfo maleEnergyData;
    BodyScoreDataInfo maleBodyScoreData;
};

}  // namespace Brawnex::Scripts::Data
