// The client's figure in the muscle-building game: each muscle group's blend
// shape follows that group's mass against its cap.
#pragma once

#include <string>
#include <vector>

#include "engine/core/GameElement.hpp"
#include "game/views/BodyViews.hpp"
#include "idle_engine/IdleEnums.hpp"

namespace Brawnex::Scripts::ViewRelated {

struct PlayerMuscleInfo {
    Dovrak::IdleGameEngine::IdleLevelClientType type{};
    Dovrak::IdleGameEngine::IdleUnitType exerciseType{};
    ViewCurve curve;
    std::vector<PlayerMeshInfo> meshInfo;
    std::string id;  // "<client type>-<unit type>", for reading the scene data
};

struct PlayerMuscleInfoCollected {
    Dovrak::IdleGameEngine::IdleLevelClientType type{};
    std::vector<PlayerMuscleInfo> exerciseInfo;
    std::string id;
};

class PlayerMuscleView : public Dovrak::Engine::Core::GameElement {
public:
    std::vector<PlayerMuscleInfoCollected> playerBodyInfosCollected;

    // Weight 100 × curve(value / maxMuscleIndividualWeight), within 0..100, on
    // every mesh of the group; a client or group without an entry changes nothing.
    void ShowPlayerBody(Dovrak::IdleGameEngine::IdleLevelClientType type, float value,
                        Dovrak::IdleGameEngine::IdleUnitType unitType);
};

}  // namespace Brawnex::Scripts::ViewRelated
