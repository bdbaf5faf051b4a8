// A whole save as one line of text that a player can paste elsewhere:
// "brawnex-save-1:" followed by the save's JSON, compressed with zlib and
// written in base64. Reading it back is bounded (the unpacked size and the
// nesting), so a hostile text costs little and loads nothing.
#pragma once

#include <cstddef>
#include <string>

#include "platform/core/Result.hpp"

namespace Brawnex::Cli {

inline constexpr const char* kSaveTransferPrefix = "brawnex-save-";
inline constexpr int kSaveTransferVersion = 1;
// Far above any save (a few tens of kilobytes), far below harm.
inline constexpr std::size_t kMaxUnpackedSaveBytes = 4u << 20;

std::string EncodeSaveTransfer(const std::string& saveText);

// The save's JSON text, or why the line holds none.
Platform::Result<std::string> DecodeSaveTransfer(const std::string& line);

}  // namespace Brawnex::Cli
