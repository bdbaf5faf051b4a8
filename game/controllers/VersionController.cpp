/*
 * Brings a loaded save up to the build's version. On CheckVersion the saved version is compared
 * with the build's; if they differ, the migration steps whose version test the save meets run in
 * table order on the live records, and the build's version is then stored. VersionUpdated is sent
 * whether or not anything was migrated, so listeners can wait for it in both cases. The same table
 * answers which steps a given version would run, without running them.
 */
#include "game/controllers/VersionController.hpp"

#include <array>
#include <charconv>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/data/AccessoriesData.hpp"
#include "game/data/MusicData.hpp"
#include "idle_engine/DateTimeUtility.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "idle_engine/IdleHolderData.hpp"

namespace Brawnex::Scripts::ControllerRelated {

using namespace Dovrak::Engine::Core;
using Dovrak::Engine::Editable::LevelCommonData;
namespace Idle = Dovrak::IdleGameEngine;
namespace Data = Brawnex::Scripts::Data;

namespace {

// Keeps empty parts: an empty text gives one empty part, and a trailing dot adds one at the end.
// Numbers() relies on this to keep each number in its position.
std::vector<std::string> Split(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = text.find('.', start);
        parts.emplace_back(text.substr(start, dot == std::string_view::npos ? dot : dot - start));
        if (dot == std::string_view::npos) {
            return parts;
        }
        start = dot + 1;
    }
}

// Returns the weights from highest to lowest, none reported yet; a level that receives the list
// loses the reports it had.
std::vector<Idle::WeightMilestone> NineMilestones() {
    std::vector<Idle::WeightMilestone> milestones;
    for (float weight : {490.f, 480.f, 450.f, 400.f, 350.f, 300.f, 250.f, 200.f, 150.f}) {
        Idle::WeightMilestone m;
        m.weight = weight;
        m.isReported = false;
        milestones.push_back(m);
    }
    return milestones;
}

// Each tapper starts with its full number of taps and no cooldown running.
std::vector<Idle::TapperData> FourTappers(std::int32_t maxTaps) {
    std::vector<Idle::TapperData> tappers;
    for (auto type : {Idle::TapperType::Stamina, Idle::TapperType::Speed, Idle::TapperType::Energy,
                      Idle::TapperType::Power}) {
        Idle::TapperData t;
        t.tapperType = type;
        t.tapperValue = static_cast<float>(maxTaps);
        t.tapperCoolDownValue = 0;
        t.isCoolingDown = false;
        tappers.push_back(t);
    }
    return tappers;
}

}  // namespace

std::vector<int> VersionController::Numbers(std::string_view version) {
    std::vector<int> numbers;
    for (const std::string& part : Split(version)) {
        int n = 0;
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), n);
        // A part counts only if all of it was read as a number that fits an int, otherwise it
        // becomes 0 and still holds its place: 1.2b.3 gives 1, 0, 3.
        numbers.push_back(ec == std::errc{} && end == part.data() + part.size() ? n : 0);
    }
    return numbers;
}

bool VersionController::AreDifferent(std::string_view saved, std::string_view build) {
    std::vector<int> a = Numbers(saved);
    std::vector<int> b = Numbers(build);
    a.resize(3, 0);
    b.resize(3, 0);
    return a[0] != b[0] || a[1] != b[1] || a[2] != b[2];
}

bool VersionController::IsLower(std::string_view saved, std::string_view threshold) {
    std::vector<int> a = Numbers(saved);
    std::vector<int> b = Numbers(threshold);
    const std::size_t length = std::max(a.size(), b.size());
    a.resize(length, 0);
    b.resize(length, 0);
    for (std::size_t i = 0; i < length; ++i) {
        if (a[i] != b[i]) {
            return a[i] < b[i];
        }
    }
    return false;
}

bool VersionController::IsLowerOrEqual(std::string_view saved, std::string_view threshold) {
    return !IsLower(threshold, saved);
}

Dovrak::Engine::Core::HandlerTable VersionController::Handlers() const {
    using C = VersionController;
    using Dovrak::Engine::Core::Handle;
    static constexpr auto kRows = Dovrak::Engine::Core::HandlerRows<C>({
        {Notification::CheckVersion, Handle<&C::OnCheckVersion>},
    });
    return kRows;
}

void VersionController::OnCheckVersion(const NotificationParam*) {
    LevelCommonData* level = App()->GetLevelData();
    // A save without a version becomes 0.0.0, the one value at which the IntegrateMuscleGame step
    // applies to a save.
    if (level->Version().empty()) {
        level->SetVersion("0.0.0");
    }
    // Taken before Migrate() stores the build's version, so these stay the parts of the saved one.
    versionString = Split(level->Version());
    // Version() is the saved text and the field version the build's. A save newer than the build
    // differs as well: its version is then set back to the build's, even if no step applies.
    if (AreDifferent(level->Version(), level->version)) {
        Migrate();
    } else {
        App()->Notify(Notification::VersionUpdated);
    }
}

namespace {

// What a step changes: the live records the save was loaded into.
struct MigrationTarget {
    ApplicationGame& app;
    LevelCommonData& level;
    Idle::IdleCommonData* idle;
    Idle::IdleHolderData* holder;
    std::vector<Idle::IdleLevel>& levels;
};

// The muscle-building game arrives: its gauges, muscles and tutorial start afresh.
void IntegrateMuscleGame(MigrationTarget& t) {
    t.level.SetIsTutorialOver(false);
    t.level.SetIsMuscleIntroOver(false);
    t.level.isMuscleGameIntegrated = true;
    for (Idle::IdleLevel& l : t.levels) {
        // Without holder data the energy currency and its rate keep their loaded values, while the
        // rest of the level is still reset.
        if (t.holder != nullptr) {
            l.energyUnit = t.holder->maleData.defaultUnit;
            l.energyUnitPerSecond = t.holder->maleData.defaultUnitPerSecond;
        }
        l.muscleOfPlayer = 0;
        l.energyValue = Idle::IdleLevel::kFullGauge;
        l.currentIndexOfEnergyUnit = 0;
        l.armsMuscle = l.legsMuscle = l.chestMuscle = 0;
        l.absMuscle = l.backMuscle = l.shoulderMuscle = 0;
        for (Idle::IdleInfo& info : l.idleInfos) {
            // An exercise that is neither cardio nor muscle keeps the mode it has.
            if (Idle::IsCardioExercise(info.unitType)) {
                info.mode = Idle::IdleLevelType::FatBurning;
            } else if (Idle::IsMuscleExercise(info.unitType)) {
                info.mode = Idle::IdleLevelType::MuscleBuilding;
            }
        }
    }
}

void ResetRewardedVideoCount(MigrationTarget& t) {
    t.level.SetNumberOfRewardedVideoSeen(0);
}

void AddWeightMilestones(MigrationTarget& t) {
    t.level.SetIsFemaleAccessed(false);
    for (Idle::IdleLevel& l : t.levels) {
        l.milestones = NineMilestones();
        l.isDefaultWeightExerciseUnlocked = false;
        l.isDefaultMuscleExerciseUnlocked = false;
    }
}

// Clients, popularity, music, objectives and tappers arrive together.
void AddClientsAndPopularity(MigrationTarget& t) {
    LevelCommonData& level = t.level;
    for (Idle::IdleLevel& l : t.levels) {
        // A client type that is already set is kept; for the others it follows from the player
        // type, and stays None if that is neither male nor female.
        if (l.playerClientType == Idle::IdleLevelClientType::None) {
            if (l.playerType == Idle::IdleLevelPlayerType::Male) {
                l.playerClientType = Idle::IdleLevelClientType::Male;
            } else if (l.playerType == Idle::IdleLevelPlayerType::Female) {
                l.playerClientType = Idle::IdleLevelClientType::Female;
            }
        }
        l.lastObjectiveTime = Idle::DateTimeUtility::NowText();
    }
    level.SetPopularity(level.defaultPopularity);
    std::vector<Data::Music> music;
    if (Data::MusicData* musicData = t.app.GetMusicData(); musicData != nullptr) {
        for (Data::Music& track : musicData->musicData) {
            // The default track is marked in the live music data before the list is copied, so the
            // saved copy carries the mark too. Without music data an empty list is saved.
            if (track.musicType == Data::MusicType::Default) {
                track.isAcquired = true;
                track.status = Data::MusicStatus::Selected;
            }
        }
        music = musicData->musicData;
    }
    level.SetMusic(std::move(music));
    for (Idle::IdleLevel& l : t.levels) {
        for (Idle::IdleInfo& info : l.idleInfos) {
            info.currentLifeTimeValue = Idle::IdleCurrency();
            if (info.unitType == Idle::IdleUnitType::Treadmill ||
                info.unitType == Idle::IdleUnitType::Arms) {
                info.isUnlocked = true;
            }
        }
        l.indicesOfOneTimeCompletedObjectives.clear();
        // Levels left without objectives are filled by AddSecondClientPair, which runs later for
        // the same save, since a version below 1.11.1 is also below 1.14.1.
        l.objectives.clear();
        l.numberOfTimeTravels = 0;
        // Each level is locked here, whatever its state was, and gets the common popularity price.
        l.isLocked = true;
        l.costToUnlock = level.defaultPopularityPriceForClients;
    }
    level.SetDiamondsEarnedFromVideo(Idle::IdleCurrency());
    level.SetPopularityEarned(Idle::IdleCurrency());
    for (Idle::IdleLevel& l : t.levels) {
        l.tapperData = FourTappers(level.maxTaps);
    }
    level.SetNumberOfTimeRatingPopUpShown(0);
    level.SetHasPlayerRated(false);
    level.SetIsCharacterChosen(false);
}

// The second pair of clients arrives, and the muscle game is unlocked by videos or diamonds.
void AddSecondClientPair(MigrationTarget& t) {
    LevelCommonData& level = t.level;
    std::vector<Idle::IdleLevel>& levels = t.levels;
    for (auto clientType :
         {Idle::IdleLevelClientType::BlackMale, Idle::IdleLevelClientType::BlackFemale}) {
        const std::int32_t index = t.idle != nullptr ? t.idle->GetLevel(clientType) : -1;
        // The index is -1 without idle data; testing the sign first keeps the cast from turning a
        // negative number into a huge one.
        if (index >= 0 && static_cast<std::size_t>(index) < levels.size()) {
            levels[static_cast<std::size_t>(index)].tapperData = FourTappers(level.maxTaps);
            levels[static_cast<std::size_t>(index)].milestones = NineMilestones();
        }
    }
    // Walks by index because SetObjectives gets the level's position as integer 0. Levels that
    // already have objectives are left alone.
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i].objectives.empty()) {
            NotificationParam param(Mode::intData);
            param.intData.Add(static_cast<std::int32_t>(i));
            t.app.Notify(Notification::SetObjectives, &param);
        }
    }
    level.SetIsBlackMaleAccessed(false);
    level.SetIsBlackFemaleAccessed(false);
    for (Idle::IdleLevel& l : levels) {
        l.isMuscleUnlocked = false;
        l.muscleVideosUnlock = level.videosForMuscleGame;
        l.currentAdsWatchedForMuscleGame = 0;
        l.diamondsForMuscleGame = level.diamondsForMuscleGame;
    }
}

void AddAccessories(MigrationTarget& t) {
    using A = Data::AccessoriesType;
    const Data::AccessoriesData* accessories = t.app.GetAccessoriesData();
    for (Idle::IdleLevel& l : t.levels) {
        // Clearing first gives exactly one entry per type listed below, so earlier accessory
        // progress of the level is dropped.
        l.accessoriesData.clear();
        for (A type :
             {A::Belt, A::Earphone, A::Gloves, A::Headband, A::Headphone, A::Watch, A::GymCap,
              A::HydroSleeve, A::RunningBelt, A::RunningShoes, A::StarterShoes, A::TankTop}) {
            Idle::AccessorySaveData a;
            a.type = type;
            a.status = Data::AccessoryMode::Locked;
            const Data::Accessory* authored =
                accessories != nullptr ? accessories->Find(type) : nullptr;
            // A type without an authored accessory gets a remaining price of 0 but is still added
            // as locked.
            a.remainingPrice = authored != nullptr ? authored->price : 0;
            l.accessoriesData.push_back(a);
        }
    }
    t.level.SetObjectivesCompleted(0);
    t.level.SetNumberOfTimeTravels(0);
    // A test group that is already stored is kept; an empty one becomes A.
    if (t.level.ABTest().empty()) {
        t.level.SetABTest("A");
    }
}

void ReplayFirstLaunch(MigrationTarget& t) {
    t.level.SetIsFirstAppLaunchTriggered(false);
}

void ResetTriviaCounts(MigrationTarget& t) {
    t.level.SetQuestionsAnswered(0);
    t.level.SetQuestionsCorrectlyAnswered(0);
    t.level.SetQuestionsWronglyAnswered(0);
}

// Which saves a step applies to.
enum class SavedBefore {
    Below,      // saved versions lower than the step's version
    UpToAndAt,  // saved versions lower than or equal to it (the saves from before versions)
};

// One row of the migration table. The work is a plain function pointer, which lets the whole table
// be a constant.
struct MigrationStep {
    std::string_view name;
    std::string_view version;
    SavedBefore applies;
    void (*run)(MigrationTarget&);

    // Below leaves out a save at exactly the step's version, which already has that change. The
    // step at 0.0.0 needs UpToAndAt, as a save at 0.0.0 is not lower than it.
    bool AppliesTo(std::string_view saved) const {
        return applies == SavedBefore::UpToAndAt ? VersionController::IsLowerOrEqual(saved, version)
                                                 : VersionController::IsLower(saved, version);
    }
};

// In the order they run; a save runs every step it is older than.
constexpr std::array kMigrationSteps{
    MigrationStep{"IntegrateMuscleGame", "0.0.0", SavedBefore::UpToAndAt, &IntegrateMuscleGame},
    MigrationStep{"ResetRewardedVideoCount", "1.8.2", SavedBefore::Below, &ResetRewardedVideoCount},
    MigrationStep{"AddWeightMilestones", "1.9.1", SavedBefore::Below, &AddWeightMilestones},
    MigrationStep{"AddClientsAndPopularity", "1.11.1", SavedBefore::Below,
                  &AddClientsAndPopularity},
    MigrationStep{"AddSecondClientPair", "1.14.1", SavedBefore::Below, &AddSecondClientPair},
    MigrationStep{"AddAccessories", "1.15.1", SavedBefore::Below, &AddAccessories},
    MigrationStep{"ReplayFirstLaunch", "1.15.3", SavedBefore::Below, &ReplayFirstLaunch},
    MigrationStep{"ResetTriviaCounts", "1.20.5", SavedBefore::Below, &ResetTriviaCounts},
};

}  // namespace

// Uses the same test and order as Migrate(). For 1.15.1 it gives ReplayFirstLaunch and
// ResetTriviaCounts; AddAccessories is left out because its version equals the saved one. For
// 0.0.0 it gives all eight.
std::vector<std::string_view> VersionController::StepsFor(std::string_view saved) {
    std::vector<std::string_view> names;
    for (const MigrationStep& step : kMigrationSteps) {
        if (step.AppliesTo(saved)) {
            names.push_back(step.name);
        }
    }
    return names;
}

std::vector<std::pair<std::string_view, std::string_view>> VersionController::Steps() {
    std::vector<std::pair<std::string_view, std::string_view>> steps;
    for (const MigrationStep& step : kMigrationSteps) {
        steps.emplace_back(step.name, step.version);
    }
    return steps;
}

void VersionController::Migrate() {
    ApplicationGame* app = App();
    LevelCommonData* level = app->GetLevelData();
    Idle::IdleCommonData* idle = app->GetIdleData();
    // Stands in for the level list when there is no idle data, so the loops of the steps find
    // nothing to do. It must outlive target, which holds a reference to it.
    std::vector<Idle::IdleLevel> none;
    MigrationTarget target{*app, *level, idle, app->GetIdleHolderData(),
                           idle != nullptr ? idle->idleLevels : none};
    // Every step tests the version as it was saved, before any step ran.
    const std::string saved = level->Version();
    for (const MigrationStep& step : kMigrationSteps) {
        if (step.AppliesTo(saved)) {
            step.run(target);
        }
    }
    // Stored after the last step, so the next CheckVersion finds equal versions and migrates
    // nothing, and set before the notification so that its handlers read the new version.
    level->SetVersion(level->version);
    app->Notify(Notification::VersionUpdated);
}

}  // namespace Brawnex::Scripts::ControllerRelated
