// The twin of WrongWayInclude.cpp, compiled the same way: what the engine
// may include (its own headers, the records it links, platform_core) builds.
#include "engine/core/ApplicationGame.hpp"
#include "game/data/SaveGame.hpp"
#include "platform/core/Runtime.hpp"

namespace {
[[maybe_unused]] const Brawnex::Scripts::Data::SaveGame kSave{};
}  // namespace
