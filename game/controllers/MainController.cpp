/*
 * Moves the game from launch to play one notification at a time: each handler of the chain answers
 * the end of one step by requesting the next, from LoadGame through CheckVersion and
 * SetUpRemoteConfig to PlayGame. The table from Handlers routes notifications to the members, and
 * the five about clients all end in ChooseClient, which finds the level for a client type, makes
 * it current and announces LevelChanged. The ad handlers do no more than keep two flags in the
 * level data, one of which OfflineTimer reads and clears.
 */
#include "game/controllers/MainController.hpp"

#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "idle_engine/IdleCommonData.hpp"

namespace Brawnex::Scripts::ControllerRelated {

using Dovrak::Engine::Core::Notification;

void MainController::Start() {
    App()->Notify(Notification::LoadGame);
}

// Inside the switch, `break` leads to the LevelChanged at the end and `return` skips it. A new
// case has to choose between them deliberately.
void MainController::ChooseClient(Notification notification,
                                  const Dovrak::Engine::Core::NotificationParam* param) {
    namespace Idle = Dovrak::IdleGameEngine;
    auto* app = App();
    auto* data = app->GetLevelData();
    auto* idle = app->GetIdleData();
    // A notification without a parameter yields None. One with a parameter must carry the client
    // type as its first integer, as the list is read without a length check.
    const auto clientOf = [param] {
        return param != nullptr ? static_cast<Idle::IdleLevelClientType>(param->intData[0])
                                : Idle::IdleLevelClientType::None;
    };
    // A client type with no level is refused: the current level stays as it is.
    const auto select = [&](Idle::IdleLevelClientType clientType) {
        // GetLevel reports a type that no level has with a negative index. It must be caught here,
        // before the index becomes the current level.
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
            // The pop-ups close only when the level really changed; after a refused type they stay
            // open.
            if (select(clientOf())) {
                app->Notify(Notification::CloseAllPopUp);
            }
            break;
        case Notification::ClientLockedPressed: {
            const std::int32_t index = idle->GetLevel(clientOf());
            if (index >= 0) {
                // Held by reference, so that clearing isLocked below changes the stored level and
                // not a copy.
                Idle::IdleLevel& level = idle->idleLevels[static_cast<std::size_t>(index)];
                // A balance equal to the cost is enough: 500 popularity against a cost of 500
                // unlocks the client and leaves 0.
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
            // The type is fixed by the notification itself, so its parameter is not looked at.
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
            // The first client is unlocked without taking popularity, unlike the
            // ClientLockedPressed case.
            level.isLocked = false;
            data->SetCurrentLevel(level.index);
            app->Notify(Notification::CloseAllPopUp);
            break;
        }
        // Any other notification leaves without LevelChanged, so it cannot restart play by
        // accident.
        default:
            return;
    }
    app->Notify(Notification::LevelChanged);
}

// A handler receives only the parameter and not the notification, so the client rows bind theirs
// as a template argument of OnClient. Another client notification needs both a row here and a case
// in ChooseClient; without the case it would end in the default branch and do nothing.
Dovrak::Engine::Core::HandlerTable MainController::Handlers() const {
    using C = MainController;
    using N = Notification;
    using Dovrak::Engine::Core::Handle;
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

void MainController::OnGameLoaded(Param) {
    App()->Notify(Notification::CheckVersion);
}

void MainController::OnVersionUpdated(Param) {
    App()->Notify(Notification::SetUpRemoteConfig);
}

void MainController::OnRemoteConfigSet(Param) {
    App()->Notify(Notification::PlayGame);
}

void MainController::OnAdRewarded(Param) {
    App()->GetLevelData()->isAdRewarded = true;
}

void MainController::OnRewardAdClosed(Param) {
    // Without a preceding AdRewarded nothing is paid. The payouts per
    // placement arrive with the rewarded videos.
    if (App()->GetLevelData()->isAdRewarded) {
        // Cleared on use, so one AdRewarded counts for one closing and the next video starts from
        // false.
        App()->GetLevelData()->isAdRewarded = false;
    }
}

// Leaving for the video and returning looks like an absence to OfflineTimer. This flag makes its
// OnApplicationPause skip the measurement for one return.
void MainController::OnShowingRewardAd(Param) {
    App()->GetLevelData()->isAppBackFromRewardAd = true;
}

void MainController::OnInterstitialClosed(Param) {
    App()->Notify(Notification::InterstitialSeenAnalytics);
}

void MainController::OnNoAdsAvailable(Param) {
    App()->Notify(Notification::NoAdsShow);
}

}  // namespace Brawnex::Scripts::ControllerRelated
