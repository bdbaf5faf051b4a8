#include "engine/core/GameElement.hpp"

#include "engine/core/ApplicationGame.hpp"
#include "platform/core/Runtime.hpp"

namespace Dovrak::Engine::Core {
namespace {

// One cache per thread, like the object table: each thread runs its own game.
thread_local Platform::Ref<ApplicationGame> tApp;

}  // namespace

ApplicationGame* GameElement::App() {
    if (ApplicationGame* cached = tApp.Get(); cached != nullptr) {
        return cached;
    }
    Platform::Runtime* runtime = Platform::Runtime::Current();
    Platform::Scene* scene = runtime != nullptr ? runtime->GetScene() : nullptr;
    if (scene == nullptr) {
        return nullptr;
    }
    ApplicationGame* found = scene->FindObjectOfType<ApplicationGame>();
    tApp = Platform::Ref<ApplicationGame>(found);
    return found;
}

}  // namespace Dovrak::Engine::Core
