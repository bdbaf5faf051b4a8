// Publishes its object's position under a name, so that views elsewhere can
// ask where it is (for example where a reward should fly to).
#pragma once

#include <optional>
#include <string>

#include "engine/core/GameElement.hpp"
#include "platform/core/Math.hpp"

namespace Dovrak::Engine::Core {

class PositionRecorder : public GameElement {
public:
    std::string objectName;
    bool storeLocalPosition = false;

protected:
    // Starts once every component exists, so the registry is there to hear it.
    void Start() override;
    void Update() override;

private:
    Platform::Vector3 CurrentPosition() const;
    void Send(Platform::Vector3 position);

    std::optional<Platform::Vector3> lastSent_;
};

}  // namespace Dovrak::Engine::Core
