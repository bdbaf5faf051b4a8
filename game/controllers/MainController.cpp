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

void MainController::ChooseClient(Notification notification,
                                  const Dovrak::Engine::Core::NotificationParam* param) {
    namespace Idle = Dovrak::IdleGameEngine;
    auto* app = App();
    auto* data = app->GetLevelData();
    auto* idle = app->GetIdleData();
    const auto clientOf = [param] {
        return param != nullptr ? static_cast<Idle::IdleLevelClientType>(param->intData[0])
                                : Idle::IdleLevelClientType::None;
    };
    // A client type with no level is refused: the current level stays as it is.
    const auto select = [&](Idle::IdleLevelClientType clientType) {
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
            level.isLocked = false;
            data->SetCurrentLevel(level.index);
            app->Notify(Notification::CloseAllPopUp);
            break;
        }
        default:
            return;
    }
    app->Notify(Notification::LevelChanged);
}

void MainController::OnNotificationReceived(Notification notification,
                                            const Dovrak::Engine::Core::NotificationParam* param) {
    auto* app = App();
    switch (notification) {
        case Notification::GameLoaded:
            app->Notify(Notification::CheckVersion);
            break;
        case Notification::VersionUpdated:
            app->Notify(Notification::SetUpRemoteConfig);
            break;
        case Notification::RemoteConfigSet:
            app->Notify(Notification::PlayGame);
            break;
        case Notification::AdRewarded:
            app->GetLevelData()->isAdRewarded = true;
            break;
        case Notification::RewardAdClosed:
            // Without a preceding AdRewarded nothing is paid. The payouts per
            // placement arrive with the rewarded videos.
            if (app->GetLevelData()->isAdRewarded) {
                app->GetLevelData()->isAdRewarded = false;
            }
            break;
        case Notification::ShowingRewardAd:
            app->GetLevelData()->isAppBackFromRewardAd = true;
            break;
        case Notification::InterstitialClosed:
            app->Notify(Notification::InterstitialSeenAnalytics);
            break;
        case Notification::NoAdsAvailable:
            app->Notify(Notification::NoAdsShow);
            break;
        case Notification::ClientSelected:
        case Notification::ClientLockedPressed:
        case Notification::ChangeToFemale:
        case Notification::ChangeToMale:
        case Notification::ChooseClientInitially:
            ChooseClient(notification, param);
            break;
        default:
            break;
    }
}

}  // namespace Brawnex::Scripts::ControllerRelated
