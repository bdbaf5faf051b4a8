// Whether the current client's guided start is over: the sequential tutorial
// in the fat-burning game, the intro in the muscle game. Offers, prompts and
// interstitials all wait for it, so they share this one answer.
#pragma once

#include "engine/core/ApplicationGame.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "idle_engine/IdleCommonData.hpp"

namespace Brawnex::Scripts::ControllerRelated {

inline bool IsGuidedStartOver(const Dovrak::Engine::Core::ApplicationGame& app) {
    const auto* idle = app.GetIdleData();
    const auto* data = app.GetLevelData();
    const auto* level = idle == nullptr ? nullptr : idle->GetCurrentLevel();
    if (level == nullptr || data == nullptr) {
        return false;
    }
    switch (level->mode) {
        case Dovrak::IdleGameEngine::IdleLevelType::FatBurning:
            return data->IsSequentialTutorialsOver();
        case Dovrak::IdleGameEngine::IdleLevelType::MuscleBuilding:
            return data->IsMuscleIntroOver();
    }
    return false;
}

}  // namespace Brawnex::Scripts::ControllerRelated
