// Feeds arbitrary bytes to the headless driver's script parser: it must give
// sorted actions or one error naming a line of the text, and never throw.
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "apps/cli/Script.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto parsed = Brawnex::Cli::ParseScript(text);
    if (!parsed) {
        if (parsed.error().line < 1 || parsed.error().what.empty()) {
            __builtin_trap();
        }
        return 0;
    }
    const auto& actions = parsed.value();
    for (std::size_t i = 0; i < actions.size(); ++i) {
        if (i > 0 && actions[i].at < actions[i - 1].at) {
            __builtin_trap();
        }
        (void)Brawnex::Cli::Describe(actions[i].action);
    }
    return 0;
}
