// Design-time loader of a production rate table from a CSV sheet: column 1 the
// rate, column 2 the cost (columns from 0).
#pragma once

#include <filesystem>
#include <string>

#include "idle_engine/IdleUnitData.hpp"
#include "platform/core/Result.hpp"

namespace Dovrak::IdleGameEngine {

class PopulateStaminaData {
public:
    std::string fileName;  // under dataFolder + "/_Brawnex/Data/"

    // Replaces target's rows and links them (SetUpToNext). A failure
    // names the sheet when it cannot be read or has no data line; `target` is
    // then unchanged.
    Platform::Result<void> SetUp(const std::filesystem::path& dataFolder,
                                 IdleUnitData& target) const;
};

}  // namespace Dovrak::IdleGameEngine
