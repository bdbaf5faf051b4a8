// The marker the loading scene leaves when it found the cloud suite ready,
// so that the game scene does not check readiness again.
#pragma once

#include "platform/core/Component.hpp"

namespace Brawnex::Scripts::LoadingSceneRelated {

class RemoteConfigDataHolder : public Platform::Component {
public:
    bool isRemoteConfigSet = false;

    bool IsRemoteConfigSet() const { return isRemoteConfigSet; }
    void SetIsRemoteConfigSet(bool value) { isRemoteConfigSet = value; }
};

}  // namespace Brawnex::Scripts::LoadingSceneRelated
