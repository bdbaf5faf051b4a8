#include "game/controllers/MainController.hpp"

#include "engine/core/ApplicationGame.hpp"
#include "engine/editable/LevelCommonData.hpp"

namespace Brawnex::Scripts::ControllerRelated {

using Dovrak::Engine::Core::Notification;

void MainController::Start() {
    App()->Notify(Notification::LoadGame);
}

void MainController::OnNotificationReceived(
    Notification notification, const Dovrak::Engine::Core::NotificationParam* /*param*/) {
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
        default:
            break;
    }
}

}  // namespace Brawnex::Scripts::ControllerRelated
