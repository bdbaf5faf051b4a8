// Design-time loader of a cardio exercise's step table from a CSV sheet:
// column 1 speed, column 2 cost, column 3 calories, column 6 of the first data
// line the speed increment (columns from 0).
#pragma once

#include <filesystem>
#include <string>

#include "idle_engine/IdleInfoData.hpp"
#include "platform/core/Result.hpp"

namespace Dovrak::IdleGameEngine {

class PopulateExerciseData {
public:
    std::string fileName;  // under dataFolder + "/_Brawnex/Data/"

    // Replaces target's rows and takes its defaults from the first data line.
    // A failure names the sheet when it cannot be read or has no
    // data line; `target` is then unchanged.
    Platform::Result<void> SetUp(const std::filesystem::path& dataFolder,
                                 IdleInfoData& target) const;
};

}  // namespace Dovrak::IdleGameEngine
