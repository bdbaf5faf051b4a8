#include "game/controllers/VersionController.hpp"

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
    if (level->Version().empty()) {
        level->SetVersion("0.0.0");
    }
    versionString = Split(level->Version());
    if (AreDifferent(level->Version(), level->version)) {
        Migrate();
    } else {
        App()->Notify(Notification::VersionUpdated);
    }
}

void VersionController::Migrate() {
    ApplicationGame* app = App();
    LevelCommonData* level = app->GetLevelData();
    Idle::IdleCommonData* idle = app->GetIdleData();
    Idle::IdleHolderData* holder = app->GetIdleHolderData();
    std::vector<Idle::IdleLevel> none;
    std::vector<Idle::IdleLevel>& levels = idle != nullptr ? idle->idleLevels : none;
    // Every step tests the version as it was saved, before any step ran.
    const std::string saved = level->Version();

    if (IsLowerOrEqual(saved, "0.0.0")) {
        level->SetIsTutorialOver(false);
        level->SetIsMuscleIntroOver(false);
        level->isMuscleGameIntegrated = true;
        for (Idle::IdleLevel& l : levels) {
            if (holder != nullptr) {
                l.energyUnit = holder->maleData.defaultUnit;
                l.energyUnitPerSecond = holder->maleData.defaultUnitPerSecond;
            }
            l.muscleOfPlayer = 0;
            l.energyValue = 100;
            l.currentIndexOfEnergyUnit = 0;
            l.armsMuscle = l.legsMuscle = l.chestMuscle = 0;
            l.absMuscle = l.backMuscle = l.shoulderMuscle = 0;
            for (Idle::IdleInfo& info : l.idleInfos) {
                if (Idle::IsCardioExercise(info.unitType)) {
                    info.mode = Idle::IdleLevelType::FatBurning;
                } else if (Idle::IsMuscleExercise(info.unitType)) {
                    info.mode = Idle::IdleLevelType::MuscleBuilding;
                }
            }
        }
    }
    if (IsLower(saved, "1.8.2")) {
        level->SetNumberOfRewardedVideoSeen(0);
    }
    if (IsLower(saved, "1.9.1")) {
        level->SetIsFemaleAccessed(false);
        for (Idle::IdleLevel& l : levels) {
            l.milestones = NineMilestones();
            l.isDefaultWeightExerciseUnlocked = false;
            l.isDefaultMuscleExerciseUnlocked = false;
        }
    }
    if (IsLower(saved, "1.11.1")) {
        for (Idle::IdleLevel& l : levels) {
            if (l.playerClientType == Idle::IdleLevelClientType::None) {
                if (l.playerType == Idle::IdleLevelPlayerType::Male) {
                    l.playerClientType = Idle::IdleLevelClientType::Male;
                } else if (l.playerType == Idle::IdleLevelPlayerType::Female) {
                    l.playerClientType = Idle::IdleLevelClientType::Female;
                }
            }
            l.lastObjectiveTime = Idle::DateTimeUtility::NowText();
        }
        level->SetPopularity(level->defaultPopularity);
        std::vector<Data::Music> music;
        if (Data::MusicData* musicData = app->GetMusicData(); musicData != nullptr) {
            for (Data::Music& track : musicData->musicData) {
                if (track.musicType == Data::MusicType::Default) {
                    track.isAcquired = true;
                    track.status = Data::MusicStatus::Selected;
                }
            }
            music = musicData->musicData;
        }
        level->SetMusic(std::move(music));
        for (Idle::IdleLevel& l : levels) {
            for (Idle::IdleInfo& info : l.idleInfos) {
                info.currentLifeTimeValue = Idle::IdleCurrency();
                if (info.unitType == Idle::IdleUnitType::Treadmill ||
                    info.unitType == Idle::IdleUnitType::Arms) {
                    info.isUnlocked = true;
                }
            }
            l.indicesOfOneTimeCompletedObjectives.clear();
            l.objectives.clear();
            l.numberOfTimeTravels = 0;
            l.isLocked = true;
            l.costToUnlock = level->defaultPopularityPriceForClients;
        }
        level->SetDiamondsEarnedFromVideo(Idle::IdleCurrency());
        level->SetPopularityEarned(Idle::IdleCurrency());
        for (Idle::IdleLevel& l : levels) {
            l.tapperData = FourTappers(level->maxTaps);
        }
        level->SetNumberOfTimeRatingPopUpShown(0);
        level->SetHasPlayerRated(false);
        level->SetIsCharacterChosen(false);
    }
    if (IsLower(saved, "1.14.1")) {
        for (auto clientType :
             {Idle::IdleLevelClientType::BlackMale, Idle::IdleLevelClientType::BlackFemale}) {
            const std::int32_t index = idle != nullptr ? idle->GetLevel(clientType) : -1;
            if (index >= 0 && static_cast<std::size_t>(index) < levels.size()) {
                levels[static_cast<std::size_t>(index)].tapperData = FourTappers(level->maxTaps);
                levels[static_cast<std::size_t>(index)].milestones = NineMilestones();
            }
        }
        for (std::size_t i = 0; i < levels.size(); ++i) {
            if (levels[i].objectives.empty()) {
                NotificationParam param(Mode::intData);
                param.intData.Add(static_cast<std::int32_t>(i));
                app->Notify(Notification::SetObjectives, &param);
            }
        }
        level->SetIsBlackMaleAccessed(false);
        level->SetIsBlackFemaleAccessed(false);
        for (Idle::IdleLevel& l : levels) {
            l.isMuscleUnlocked = false;
            l.muscleVideosUnlock = level->videosForMuscleGame;
            l.currentAdsWatchedForMuscleGame = 0;
            l.diamondsForMuscleGame = level->diamondsForMuscleGame;
        }
    }
    if (IsLower(saved, "1.15.1")) {
        using A = Data::AccessoriesType;
        const Data::AccessoriesData* accessories = app->GetAccessoriesData();
        for (Idle::IdleLevel& l : levels) {
            l.accessoriesData.clear();
            for (A t :
                 {A::Belt, A::Earphone, A::Gloves, A::Headband, A::Headphone, A::Watch, A::GymCap,
                  A::HydroSleeve, A::RunningBelt, A::RunningShoes, A::StarterShoes, A::TankTop}) {
                Idle::AccessorySaveData a;
                a.type = t;
                a.status = Data::AccessoryMode::Locked;
                const Data::Accessory* authored =
                    accessories != nullptr ? accessories->Find(t) : nullptr;
                a.remainingPrice = authored != nullptr ? authored->price : 0;
                l.accessoriesData.push_back(a);
            }
        }
        level->SetObjectivesCompleted(0);
        level->SetNumberOfTimeTravels(0);
        if (level->ABTest().empty()) {
            level->SetABTest("A");
        }
    }
    if (IsLower(saved, "1.15.3")) {
        level->SetIsFirstAppLaunchTriggered(false);
    }
    if (IsLower(saved, "1.20.5")) {
        level->SetQuestionsAnswered(0);
        level->SetQuestionsCorrectlyAnswered(0);
        level->SetQuestionsWronglyAnswered(0);
    }
    level->SetVersion(level->version);
    app->Notify(Notification::VersionUpdated);
}

}  // namespace Brawnex::Scripts::ControllerRelated
