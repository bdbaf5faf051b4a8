// `brawnex-cli audio --out DIR`: synthesises every sound of the game, as the
// game does at start-up, and writes each as DIR/<name>.wav (16-bit mono).
#pragma once

#include <filesystem>
#include <iosfwd>

namespace Brawnex::Cli {

struct AudioOptions {
    std::filesystem::path out;
};

// 0 when every file is written; 1 when the folder or a file cannot be written.
int RunAudio(const AudioOptions& options, std::ostream& out, std::ostream& err);

}  // namespace Brawnex::Cli
