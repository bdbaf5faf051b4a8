// A registry of named positions: stores what recorders send and answers
// questions about them with PositionData.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Controller.hpp"
#include "platform/core/Math.hpp"

namespace Dovrak::Engine::Core {

struct LocalPositionRegistry {
    std::unordered_map<std::string, Platform::Vector3> positions;
    // Parallel lists in first-recorded order.
    std::vector<std::string> names;
    std::vector<Platform::Vector3> orderedPositions;

    void Record(const std::string& name, Platform::Vector3 position);
    // The zero vector for an unknown name.
    Platform::Vector3 Get(const std::string& name) const;
};

class PositionRegistryController : public Controller {
public:
    PositionRegistryController() { type = ControllerType::PositionRegistryController; }

    void Init() override;
    HandlerTable Handlers() const override;

    std::optional<LocalPositionRegistry> registry;

private:
    // The name in the first string, the position in the first vector.
    void OnRecordPositionData(const NotificationParam* param);
    // Answers with PositionData: the position of the name in the first string.
    void OnFetchPositionData(const NotificationParam* param);
};

}  // namespace Dovrak::Engine::Core
