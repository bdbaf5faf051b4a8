// Starts the consent flow when the loading scene starts, through the consent
// element beside it.
#pragma once

#include "platform/core/Component.hpp"

namespace Brawnex::Scripts::LoadingSceneRelated {

class IGDPRElement;

class GDPRController : public Platform::Component {
public:
    IGDPRElement* _gdprElement = nullptr;  // found on the same object at start

protected:
    void Start() override;
};

}  // namespace Brawnex::Scripts::LoadingSceneRelated
