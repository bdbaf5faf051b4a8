// `brawnex-cli save`: a save file for players and designers. `check` tells
// whether a save loads (and the first bad key path when not), `show` sums it
// up, `export` turns it into one line of text to paste elsewhere, `import`
// puts such a line (or a file holding one) in place of the save, validated
// in full first and keeping the replaced save as the backup.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace Brawnex::Cli {

struct SaveToolOptions {
    std::string action;  // check, show, export or import
    std::filesystem::path dataDir = "brawnex-data";
    std::optional<std::filesystem::path> file;  // check, show, export: this file instead
    std::string text;                           // import: the exported line, or a file holding it
};

// Returns the exit code: 0 done, 1 the save (or the import) is refused, 2 bad use.
int RunSaveTool(const SaveToolOptions& options, std::ostream& out, std::ostream& err);

}  // namespace Brawnex::Cli
