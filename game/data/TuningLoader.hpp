// Loads the designers' tuning from the JSON files under assets/ into the data
// components, with validation. A problem is an error naming the file and the
// key; nothing throws out of here.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/JsonRecord.hpp"
#include "platform/core/Result.hpp"

namespace Dovrak::IdleGameEngine {
class IdleCommonData;
}  // namespace Dovrak::IdleGameEngine

namespace Dovrak::Engine::Editable {
class LevelCommonData;
}

namespace Brawnex::Scripts::Data {

class MusicData;
class ObjectiveData;
class DailyRewardData;
class AccessoriesData;
class AccessoriesViewData;
class IdleCardioBodyScoreData;
class IdleMuscleBodyScoreData;
class TutorialData;

// The assets of this build: $BRAWNEX_ASSETS when set, else the source tree's assets/.
std::filesystem::path DefaultAssetsFolder();

// The parsed file, or an error naming the file and why it cannot be used.
Platform::Result<Dovrak::Engine::Core::ReadJson> ReadJsonAsset(const std::filesystem::path& file);

// Every tuning value of the level data, from tuning/level_common.json.
Platform::Result<void> LoadLevelCommonTuning(const std::filesystem::path& assetsFolder,
                                             Dovrak::Engine::Editable::LevelCommonData& level);

// The music tracks, from tuning/music.json: one track of each type, the Default one first.
Platform::Result<void> LoadMusicTuning(const std::filesystem::path& assetsFolder, MusicData& music);

// The daily-reward catalogue and calendar days, from tuning/daily_rewards.json,
// with their labels built and a first calendar laid out. On failure the data
// is left as it was.
Platform::Result<void> LoadDailyRewardsTuning(const std::filesystem::path& assetsFolder,
                                              DailyRewardData& rewards);

// The accessories and their prices, from tuning/accessories.json.
Platform::Result<void> LoadAccessoriesTuning(const std::filesystem::path& assetsFolder,
                                             AccessoriesData& accessories);
// The accessories' pictures, the "images" list of tuning/accessories.json.
Platform::Result<void> LoadAccessoryImages(const std::filesystem::path& assetsFolder,
                                           AccessoriesViewData& view);

// The tutorial steps, their sequential and event lists and the three pauses,
// from tuning/tutorial.json. The steps' scene objects are authored as paths in
// the scene and kept in `elementPaths`; the references stay null until
// TutorialData::ResolveSceneObjects runs on the built scene. On failure the
// data is left as it was.
Platform::Result<void> LoadTutorialTuning(const std::filesystem::path& assetsFolder,
                                          TutorialData& tutorial);

// The body-score tables, from tuning/body_scores.json; each record's slopes are
// computed from its bands. Every record needs as many score bands as input
// bands, and the two body-score tables the same number of bands.
Platform::Result<void> LoadBodyScoreTuning(const std::filesystem::path& assetsFolder,
                                           IdleCardioBodyScoreData& cardio,
                                           IdleMuscleBodyScoreData& muscle);

// The unlock price an exercise shows (its record in tuning/idle_common.json)
// must be the price the unlock charges (tuning/level_common.json); an error
// names both when a level's record disagrees.
Platform::Result<void> CheckUnlockPrices(const Dovrak::Engine::Editable::LevelCommonData& level,
                                         const Dovrak::IdleGameEngine::IdleCommonData& idle);

// The exercise order (cardioExerciseOrder then muscleExerciseOrder of
// tuning/level_common.json) fills the exercise slots by position, so it must
// list the exercise records of every client of tuning/idle_common.json, in
// their order; an error names the file and both lists when one does not.
Platform::Result<void> CheckExerciseOrder(const Dovrak::Engine::Editable::LevelCommonData& level,
                                          const Dovrak::IdleGameEngine::IdleCommonData& idle);

// The client a new game starts with (`currentLevelDefault` of
// tuning/level_common.json) must be one of the clients of
// tuning/idle_common.json; an error names both files when it is not.
Platform::Result<void> CheckCurrentLevel(const Dovrak::Engine::Editable::LevelCommonData& level,
                                         const Dovrak::IdleGameEngine::IdleCommonData& idle);

// The catalogue of objectives, from tuning/objectives.json, with every
// mission's index, containingExercise, id and name derived; refused when an
// id cannot be formed or two missions share one.
Platform::Result<void> LoadObjectiveTuning(const std::filesystem::path& assetsFolder,
                                           ObjectiveData& objectives);

// The catalogue must fill a set of three objectives in every state a client
// reaches: with only the exercises it starts with, in each mode, after every
// one-time mission is claimed; and the Treadmill set must hold the Tutorial
// mission the first objective names while the tutorials run.
Platform::Result<void> CheckObjectivePools(const ObjectiveData& objectives,
                                           const Dovrak::IdleGameEngine::IdleCommonData& idle);

}  // namespace Brawnex::Scripts::Data
