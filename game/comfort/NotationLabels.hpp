// The number notation as the running game shows it: the player's choice becomes the notation of
// the game's thread (every label writer reads it there), and the labels that are written only
// when their value changes are written again so that the screen follows the choice at once.
#pragma once

#include "game/comfort/ComfortSettings.hpp"
#include "idle_engine/NumberNotation.hpp"

namespace Platform {
class Scene;
}

namespace Brawnex::Scripts::Comfort {

Dovrak::IdleGameEngine::NumberNotation EngineNotation(Notation notation);

// Makes `notation` the thread's, on behalf of `owner` (the scene's comfort controller), and
// rewrites the number labels of `scene` when the notation changed and the screens are built.
void UseNotation(Platform::Scene& scene, Notation notation, const void* owner);
// The owner's scene is going: the thread goes back to the suffixes unless a newer owner has
// taken over meanwhile (a scene replaced by one that started first).
void ReleaseNotation(const void* owner);

}  // namespace Brawnex::Scripts::Comfort
