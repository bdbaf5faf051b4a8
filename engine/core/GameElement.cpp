/*
 * Searches the current scene for the hub and caches the result for this thread; without a runtime
 * or scene it returns null and leaves the cache alone.
 */
#include "engine/core/GameElement.hpp"

#include "engine/core/ApplicationGame.hpp"
#include "platform/core/Runtime.hpp"

namespace Dovrak::Engine::Core {
ApplicationGame* GameElement::FindApp() {
    Platform::Runtime* runtime = Platform::Runtime::Current();
    Platform::Scene* scene = runtime != nullptr ? runtime->GetScene() : nullptr;
    if (scene == nullptr) {
        return nullptr;
    }
    ApplicationGame* found = scene->FindObjectOfType<ApplicationGame>();
    tApp_ = Platform::Ref<ApplicationGame>(found);
    return found;
}

}  // namespace Dovrak::Engine::Core
