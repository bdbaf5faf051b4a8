/*
 * Turns notifications into the next step of start-up, into rewarded-video payouts and into changes
 * of client. Start-up is a relay, where each reply handled here requests the following stage. For
 * a video, the requester leaves its purpose and placement in the level data, AdRewarded raises a
 * flag there, and the close handler pays through a constant table only if that flag is up. The
 * client notifications all pass through ChooseClient, which finishes by sending LevelChanged. The
 * state shared between these steps lives in the level data, not in the controller.
 */
#include "game/controllers/MainController.hpp"

#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "idle_engine/IdleCommonData.hpp"

namespace Brawnex::Scripts::ControllerRelated {

using Dovrak::Engine::Core::Mode;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;
namespace Data = Brawnex::Scripts::Data;

namespace {

// What a completion notification carries besides itself.
enum class CompletionParam { None, RewardDay, Accessory };

// One row of the table below. A row that leaves out `param` gets None and its notification is sent
// without data.
struct RewardVideoCompletion {
    Data::RVType rvType;
    Notification notification;
    CompletionParam param = CompletionParam::None;
};

// The notification each purpose's requester pays on. The purposes without a
// requester (Stamina2x, CaloryBurn2x, ClaimMissionReward, RefreshDailyMission)
// and None are counted but pay nothing.
constexpr RewardVideoCompletion kCompletions[] = {
    {Data::RVType::StaminaOfflineRV, Notification::OfflineRVComplete},
    {Data::RVType::FreeDiamonds, Notification::DiamondsRVComplete},
    {Data::RVType::FreeTimeTravel, Notification::TimeTravelStarted},
    {Data::RVType::HydrationFill, Notification::HydrationRefilled},
    {Data::RVType::UnlockMuscleGame, Notification::MuscleGameAdViewed},
    {Data::RVType::ClaimWeekRV, Notification::WeekClaimed5x},
    {Data::RVType::TapperCoolDown, Notification::TapperCoolDownComplete},
    {Data::RVType::RefreshObjectives, Notification::RefreshObjectives},
    {Data::RVType::ClaimObjective, Notification::ObjectiveClaimed},
    {Data::RVType::ClaimMusic, Notification::MusicAcquired},
    {Data::RVType::ClaimRRV, Notification::RRVClaimed},
    {Data::RVType::ClaimRewardVideo, Notification::ClaimRewardWatchedVideo,
     CompletionParam::RewardDay},
    {Data::RVType::ClaimAccessoryVideo, Notification::AccessoryClaimVideoSuccessful,
     CompletionParam::Accessory},
    {Data::RVType::MultiplyTriviaVideo, Notification::RewardMultiplyForTrivia},
};

// The result points into a constant table, so it stays valid for the whole run. Null means the
// purpose has no row, and HandleRV then skips the payout but still does the counting.
const RewardVideoCompletion* CompletionOf(Data::RVType rvType) {
    for (const RewardVideoCompletion& completion : kCompletions) {
        if (completion.rvType == rvType) {
            return &completion;
        }
    }
    return nullptr;
}

}  // namespace

void MainController::Start() {
    App()->Notify(Notification::LoadGame);
}

void MainController::ChooseClient(Notification notification,
                                  const Dovrak::Engine::Core::NotificationParam* param) {
    namespace Idle = Dovrak::IdleGameEngine;
    auto* app = App();
    auto* data = app->GetLevelData();
    auto* idle = app->GetIdleData();
    // A null param reads as client type None, so the lookups below decide what happens instead of
    // a null being dereferenced.
    const auto clientOf = [param] {
        return param != nullptr ? static_cast<Idle::IdleLevelClientType>(param->intData[0])
                                : Idle::IdleLevelClientType::None;
    };
    // A client type with no level is refused: the current level stays as it is.
    const auto select = [&](Idle::IdleLevelClientType clientType) {
        // A negative index is the answer for a type that no level has. It must be ruled out before
        // the value is used as a position in idleLevels.
        const std::int32_t index = idle->GetLevel(clientType);
        if (index < 0) {
            Dovrak::Utilities::D::LogError(
                "no client of type " + std::to_string(static_cast<int>(clientType)), this);
            return false;
        }
        data->SetCurrentLevel(index);
        return true;
    };
    switch (notification) {
        case Notification::ClientSelected:
            if (select(clientOf())) {
                app->Notify(Notification::CloseAllPopUp);
            }
            break;
        case Notification::ClientLockedPressed: {
            const std::int32_t index = idle->GetLevel(clientOf());
            if (index >= 0) {
                Idle::IdleLevel& level = idle->idleLevels[static_cast<std::size_t>(index)];
                // Popularity equal to the cost is enough: 500 against a cost of 500 unlocks the
                // client and leaves 0. The price is taken, the lock opened and the level changed
                // before any notification goes out, so receivers see the finished state.
                if (data->Popularity() >= level.costToUnlock) {
                    data->SetPopularity(data->Popularity() - level.costToUnlock);
                    level.isLocked = false;
                    data->SetCurrentLevel(index);
                    app->Notify(Notification::PopularityChanged);
                    app->Notify(Notification::CloseAllPopUp);
                    // The LevelChanged below starts the unlocked client's game, once.
                } else {
                    app->Notify(Notification::NotEnoughPopularityShow);
                }
            }
            break;
        }
        case Notification::ChangeToFemale:
            select(Idle::IdleLevelClientType::Female);
            break;
        case Notification::ChangeToMale:
            select(Idle::IdleLevelClientType::Male);
            break;
        case Notification::ChooseClientInitially: {
            data->SetIsCharacterChosen(true);
            const std::int32_t index = idle->GetLevel(clientOf());
            if (index < 0) {
                return;  // a type no level has changes nothing else and sends nothing
            }
            Idle::IdleLevel& level = idle->idleLevels[static_cast<std::size_t>(index)];
            // The first client is free: the lock opens without the popularity price that
            // ClientLockedPressed takes.
            level.isLocked = false;
            // The level's own index field is passed here, while the other cases pass its position
            // in idleLevels. The two must agree for the right level to become current.
            data->SetCurrentLevel(level.index);
            app->Notify(Notification::CloseAllPopUp);
            break;
        }
        // A notification without a case of its own leaves at once and must not restart play
        // through the LevelChanged below.
        default:
            return;
    }
    app->Notify(Notification::LevelChanged);
}

Dovrak::Engine::Core::HandlerTable MainController::Handlers() const {
    using C = MainController;
    using N = Notification;
    using Dovrak::Engine::Core::Handle;
    // A handler receives only the param, not the notification that called it. The client rows
    // therefore bind the notification as a template argument of OnClient, which passes it on to
    // ChooseClient. The rows are static so that they outlive this call.
    static constexpr auto kRows = Dovrak::Engine::Core::HandlerRows<C>({
        {N::GameLoaded, Handle<&C::OnGameLoaded>},
        {N::VersionUpdated, Handle<&C::OnVersionUpdated>},
        {N::RemoteConfigSet, Handle<&C::OnRemoteConfigSet>},
        {N::AdRewarded, Handle<&C::OnAdRewarded>},
        {N::RewardAdClosed, Handle<&C::OnRewardAdClosed>},
        {N::ShowingRewardAd, Handle<&C::OnShowingRewardAd>},
        {N::InterstitialClosed, Handle<&C::OnInterstitialClosed>},
        {N::NoAdsAvailable, Handle<&C::OnNoAdsAvailable>},
        {N::ClientSelected, Handle<&C::OnClient<N::ClientSelected>>},
        {N::ClientLockedPressed, Handle<&C::OnClient<N::ClientLockedPressed>>},
        {N::ChangeToFemale, Handle<&C::OnClient<N::ChangeToFemale>>},
        {N::ChangeToMale, Handle<&C::OnClient<N::ChangeToMale>>},
        {N::ChooseClientInitially, Handle<&C::OnClient<N::ChooseClientInitially>>},
    });
    return kRows;
}

// The chain runs GameLoaded, CheckVersion, VersionUpdated, SetUpRemoteConfig, RemoteConfigSet,
// PlayGame. Each request waits for the reply before it, so play cannot begin ahead of the version
// check or the remote values.
void MainController::OnGameLoaded(Param) {
    App()->Notify(Notification::CheckVersion);
}

void MainController::OnVersionUpdated(Param) {
    App()->Notify(Notification::SetUpRemoteConfig);
}

void MainController::OnRemoteConfigSet(Param) {
    App()->Notify(Notification::PlayGame);
}

// Only records the grant. Payment waits for RewardAdClosed, so the completion notification goes
// out after the video has closed.
void MainController::OnAdRewarded(Param) {
    App()->GetLevelData()->isAdRewarded = true;
}

void MainController::OnRewardAdClosed(Param) {
    auto* data = App()->GetLevelData();
    // Closed before the reward: nothing is paid and the purpose stays, so the
    // next video that is watched to the end pays it.
    if (!data->isAdRewarded) {
        return;
    }
    // The flag is used up before the payout, so a second close notice for the same video finds it
    // down and pays nothing.
    data->isAdRewarded = false;
    // The placement has to be read before HandleRV runs, because that method resets it at its end.
    HandleRV(data->rvPlacementType == Data::RewardPlacementType::ClaimRRV);
}

void MainController::OnShowingRewardAd(Param) {
    auto* data = App()->GetLevelData();
    data->isAppBackFromRewardAd = true;
    // A reward reported after the close of an earlier video belongs to that
    // video: it must not pay when this one closes unrewarded.
    data->isAdRewarded = false;
}

// The order matters: pay, count, report, then clear. The payout and the analytics both need the
// purpose or placement that the last two lines erase.
void MainController::HandleRV(bool isRRV) {
    auto* app = App();
    auto* data = app->GetLevelData();
    if (const RewardVideoCompletion* completion = CompletionOf(data->rvType)) {
        NotificationParam param(Mode::intData);
        switch (completion->param) {
            case CompletionParam::None:
                app->Notify(completion->notification);
                break;
            case CompletionParam::RewardDay:
                // The receiver finds its subject in intData[0]: a claimRewardDay of 3 is sent as
                // 3. The param lives on this stack frame, so it is valid only while Notify runs.
                param.intData.Add(data->claimRewardDay);
                app->Notify(completion->notification, &param);
                break;
            case CompletionParam::Accessory:
                param.intData.Add(static_cast<std::int32_t>(data->currentRelevantAccessory));
                app->Notify(completion->notification, &param);
                break;
        }
    }
    data->SetNumberOfRewardedVideoSeen(data->NumberOfRewardedVideoSeen() + 1);
    if (isRRV) {
        NotificationParam seen(Mode::intData);
        seen.intData.Add(static_cast<std::int32_t>(data->currentRRV));
        app->Notify(Notification::RRVSeenAnalytics, &seen);
    } else {
        // The analytics read the placement while handling this, so it is reset after.
        app->Notify(Notification::RewardVideoSeenAnalytics);
    }
    // The test is for equality after the increment, so a milestone is reported on the video that
    // reaches it: going from 19 to 20 sends RV20Analytics, and going on to 21 sends nothing.
    if (data->NumberOfRewardedVideoSeen() == 20) {
        app->Notify(Notification::RV20Analytics);
    } else if (data->NumberOfRewardedVideoSeen() == 30) {
        app->Notify(Notification::RV30Analytics);
    }
    // A purpose left behind would be paid again by the next rewarded video. Anything written to
    // these two fields while the notifications above are handled is erased as well, so a receiver
    // must not set up a new video request there.
    data->rvType = Data::RVType::None;
    data->rvPlacementType = Data::RewardPlacementType::None;
}

void MainController::OnInterstitialClosed(Param) {
    App()->Notify(Notification::InterstitialSeenAnalytics);
}

void MainController::OnNoAdsAvailable(Param) {
    App()->Notify(Notification::NoAdsShow);
}

}  // namespace Brawnex::Scripts::ControllerRelated
