// Design-time loader of a muscle exercise's step table from a CSV sheet:
// column 2 cost, column 3 seconds per repetition, column 6 of the first data
// line the muscle gained per repetition and the speed increment (columns from 0).
#pragma once

#include <filesystem>
#include <string>

#include "idle_engine/IdleInfoData.hpp"
#include "platform/core/Result.hpp"

namespace Dovrak::IdleGameEngine {

class PopulateMuscleExerciseData {
public:
    std::string fileName;  // under dataFolder + "/_Brawnex/Data/"

    // Replaces target's rows, takes its defaults from the first data line and
    // links the rows (SetupToNext). A failure names the sheet when it
    // cannot be read or has no data line; `target` is then unchanged.
    Platform::Result<void> SetUp(const std::filesystem::path& dataFolder,
                                 IdleInfoData& target) const;
};

}  // namespace Dovrak::IdleGameEngine
