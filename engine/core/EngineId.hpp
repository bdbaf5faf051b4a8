// An empty marker component: scene data tags objects with it.
#pragma once

#include "platform/core/Component.hpp"

namespace Dovrak::Engine::Core {

class EngineId final : public Platform::Component {};

}  // namespace Dovrak::Engine::Core
