// Reads the floating-offer table from tuning/floating_rewards.json and checks
// the level data's values the rewarded videos and the offers run on.
#pragma once

#include <filesystem>

#include "platform/core/Result.hpp"

namespace Dovrak::Engine::Editable {
class LevelCommonData;
}

namespace Brawnex::Scripts::Data {

class RRVData;

// The table (`rrvs`, `isPrefixed`, `prefixType`), every key required and the
// table checked by RRVData::Validate; on failure an error naming the file and
// the key, and `rrvData` left as it was.
Platform::Result<void> LoadRRVTuning(const std::filesystem::path& assetsFolder, RRVData& rrvData);

// The waits, the crossing time, the video's time travel and the free diamonds
// of tuning/level_common.json: an error naming the file and the key when one
// would stall or pay nothing.
Platform::Result<void> CheckRRVLevelTuning(const std::filesystem::path& assetsFolder,
                                           const Dovrak::Engine::Editable::LevelCommonData& level);

}  // namespace Brawnex::Scripts::Data
