// What a save may hold beyond the types of its fields. A save that parses
// but holds values the game cannot run on (a current client that does not
// exist, an unknown mode, a negative balance, an exponent the arithmetic
// cannot carry, no clients at all) is refused like a broken file, so the
// recovery keeps it aside instead of loading it into a half-reset game. A
// value that can be mended without losing anything is clamped, with a log.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace Brawnex::Scripts::Data {
struct SaveGame;
}

namespace Dovrak::Engine::Core {

// Deeper nesting than any save has; a text beyond it is hostile or broken.
inline constexpr std::size_t kMaxSaveJsonDepth = 32;
// Exponents of amounts stay within this, so sums of two never leave 32 bits.
inline constexpr std::int32_t kMaxSavedExponent = 1 << 30;

// Nothing when `text` is JSON nested at most `maxDepth` deep with no key twice
// in one object; otherwise the reason, naming the key path. Reads no values.
std::optional<std::string> CheckJsonShape(const std::string& text,
                                          std::size_t maxDepth = kMaxSaveJsonDepth);

// Nothing when `record` can be loaded (after mending what can be mended, each
// mend logged with its key path); otherwise the reason, naming the key path.
std::optional<std::string> ValidateSave(Brawnex::Scripts::Data::SaveGame& record);

}  // namespace Dovrak::Engine::Core
