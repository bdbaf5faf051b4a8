// Feeds arbitrary bytes to the save reader: it must refuse them cleanly or
// read a record that writes and reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/JsonRecord.hpp"
#include "game/data/SaveGame.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Brawnex::Scripts::Data::SaveGame record;
    try {
        Dovrak::Engine::Core::FromJsonText(text, record);
    } catch (const Dovrak::Engine::Core::JsonRecordError&) {
        return 0;
    }
    const std::string written = Dovrak::Engine::Core::ToJsonText(record);
    Brawnex::Scripts::Data::SaveGame again;
    Dovrak::Engine::Core::FromJsonText(written, again);  // must not throw
    if (Dovrak::Engine::Core::ToJsonText(again) != written) {
        __builtin_trap();
    }
    return 0;
}
