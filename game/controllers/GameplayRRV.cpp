// The floating offer's reward side: taking it for diamonds, and what a claim
// pays (the boosts themselves are read where they act, while `isRRVOn`).
#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/controllers/GameplayController.hpp"

namespace Brawnex::Scripts::ControllerRelated {

using Dovrak::Engine::Core::Mode;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;
using Dovrak::IdleGameEngine::IdleCurrency;
namespace Data = Brawnex::Scripts::Data;

void GameplayController::OnRRVClaimDiamond(Param) {
    auto* app = App();
    auto* data = app->GetLevelData();
    // Only an offer open in its pop-up can be bought: with none (or one
    // already claimed) the press would pay a price of nothing for a boost.
    if (!data->isRRVClicked || data->isRRVOn ||
        data->currentRRVValues.type == Data::RRVType::None) {
        Dovrak::Utilities::D::LogWarning(
            "a diamond claim of the floating offer, but none is "
            "open; ignored",
            this);
        return;
    }
    const std::int32_t price = data->currentRRVValues.diamondPrice;
    if (!CanPay(data->Diamonds(), IdleCurrency(price), "the floating offer",
                Notification::NotEnoughDiamondsShow)) {
        return;
    }
    data->SetDiamonds(data->Diamonds() - IdleCurrency(price));
    NotificationParam spend(Mode::stringData);
    spend.stringData.Add(std::to_string(price));
    spend.stringData.Add("RRV Diamonds Claimed");
    app->Notify(Notification::HardCurrencyAnalytics, &spend);
    app->Notify(Notification::DiamondsChanged);
    app->Notify(Notification::RRVClaimed);
}

void GameplayController::OnRRVClaimed(Param) {
    auto* data = App()->GetLevelData();
    if (data->currentRRV == Data::RRVType::Diamonds) {
        AddDiamonds(IdleCurrency(data->currentRRVValue));
    } else if (data->currentRRV == Data::RRVType::TimeTravel) {
        StartFloatingRewardTimeTravel();
    }
}

}  // namespace Brawnex::Scripts::ControllerRelated
