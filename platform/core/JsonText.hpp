// Reading JSON text that comes from outside the build (scene data, layouts,
// remote values): the nesting is bounded while the text is read, so a hostile
// file cannot exhaust the stack of anything that walks the document later, and
// every refusal of the library ends here as an error naming the key path.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

// Deep enough for every file the game authors; a document nested deeper is refused.
inline constexpr std::size_t kJsonDepthLimit = 64;

struct JsonParseResult {
    std::optional<nlohmann::json> value;  // the document; empty on a problem
    std::string error;                    // why there is no document; empty on success
    bool syntaxError = false;             // the text is not JSON at all
    std::size_t byte = 0;                 // where the problem was found
    std::string path;                     // its key path ("a.b[2]"); empty at the top
    bool Ok() const { return value.has_value(); }
    // "<path>: <error>", or the error alone at the top of the document.
    std::string Describe() const { return path.empty() ? error : path + ": " + error; }
};

// Parses `text` as one document. Refused: text that is not JSON; lists and
// objects nested deeper than `maxDepth`; anything else the library rejects
// (a number past the range of a double, such as 1e999). Never throws the
// library's exceptions. Reading is linear in the size of the text.
JsonParseResult ParseJsonText(std::string_view text, std::size_t maxDepth = kJsonDepthLimit);

}  // namespace Platform
