#include "engine/core/Helpers.hpp"

#include "engine/core/D.hpp"
#include "platform/core/SceneObject.hpp"

namespace Dovrak::Engine::Core {

void Show(Platform::SceneObject* object) {
    if (object == nullptr) {
        Utilities::D::LogError("the object to show is null");
        return;
    }
    object->SetActive(true);
}

void Hide(Platform::SceneObject* object) {
    if (object == nullptr) {
        Utilities::D::LogError("the object to hide is null");
        return;
    }
    object->SetActive(false);
}

}  // namespace Dovrak::Engine::Core
