// Small data components that only utilities read: the player's transform for
// the camera, the camera's zoom limit, and an unused word-puzzle level.
#pragma once

#include <string>
#include <vector>

#include "engine/editable/CommonData.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/SceneObject.hpp"

namespace Dovrak::Engine::Editable {

class GameCommonData : public CommonData {
public:
    GameCommonData() { type = DataType::GameData; }
    Platform::Ref<Platform::SceneObject> player;
};

class CameraCommonData : public CommonData {
public:
    CameraCommonData() { type = DataType::CameraData; }
    float cameraZoomInMaxValue = 0;
};

class LevelDataHandler : public CommonData {
public:
    LevelDataHandler() { type = DataType::LevelData; }
    std::vector<std::string> lines;
    std::vector<std::string> letters;
    std::string answer;
};

}  // namespace Dovrak::Engine::Editable
