// Time travel: a jump that at once pays a fixed number of seconds of
// production. Tiers are chosen for diamonds and confirmed in the pop-up; the
// tutorial, the rewarded video, the deal and the floating reward jump for free.
#include "engine/core/ApplicationGame.hpp"
#include "engine/core/Helpers.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/controllers/GameplayController.hpp"
#include "idle_engine/IdleCommonData.hpp"

namespace Brawnex::Scripts::ControllerRelated {

using Dovrak::Engine::Core::Mode;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;
namespace Idle = Dovrak::IdleGameEngine;
using Idle::IdleCurrency;

// Each of the four tier handlers only picks a pair of seconds and cost; the check and the
// preparation are shared in ChooseTimeTravelTier.
void GameplayController::OnTimeTravelDiamond1(Param) {
    const auto* data = App()->GetLevelData();
    ChooseTimeTravelTier(data->tt1, data->tt1Cost);
}

void GameplayController::OnTimeTravelDiamond2(Param) {
    const auto* data = App()->GetLevelData();
    ChooseTimeTravelTier(data->tt2, data->tt2Cost);
}

void GameplayController::OnTimeTravelDiamond3(Param) {
    const auto* data = App()->GetLevelData();
    ChooseTimeTravelTier(data->tt3, data->tt3Cost);
}

void GameplayController::OnTimeTravelDiamond4(Param) {
    const auto* data = App()->GetLevelData();
    ChooseTimeTravelTier(data->tt4, data->tt4Cost);
}

// Goes through the same pop-up as a paid tier, but with a price of zero, so confirming it costs
// nothing.
void GameplayController::OnSetUpTutorialTimeTravel(Param) {
    PrepareFreeTimeTravel(App()->GetLevelData()->videott);
    App()->Notify(Notification::TimeTravelPopUpShow);
}

void GameplayController::OnClaimDealTT(Param) {
    // The fields must be filled before TimeTravelStarted goes out, because StartTimeTravel takes
    // no arguments and reads them from the level data.
    PrepareFreeTimeTravel(App()->GetLevelData()->dealtt);
    App()->Notify(Notification::TimeTravelStarted);
}

void GameplayController::OnTimeTravelStarted(Param) {
    StartTimeTravel();
}

// On refusal the prepared price, seconds and earning stay untouched. On success they wait in the
// level data until TimeTravelStarted.
void GameplayController::ChooseTimeTravelTier(float seconds, const IdleCurrency& price) {
    auto* app = App();
    auto* data = app->GetLevelData();
    if (data->Diamonds() < price) {
        app->Notify(Notification::NotEnoughDiamondsShow);
        return;
    }
    // Nothing is charged until the player confirms; the earning is fixed now.
    data->currentTTDiamondCost = price;
    data->currenttt = seconds;
    const IdleCurrency* rate = Rate();
    // With a rate of 5 per second, 3600 seconds fix an earning of 18000, and a later change of
    // rate does not alter it. With no rate the earning is zero.
    data->currentEarningFromTT = rate != nullptr ? *rate * seconds : IdleCurrency();
    app->Notify(Notification::TimeTravelPopUpShow);
}

// Fills the same three fields as a chosen tier. Resetting the price matters: otherwise the free
// jump would be charged the cost of the tier chosen last.
void GameplayController::PrepareFreeTimeTravel(float seconds) {
    auto* data = App()->GetLevelData();
    data->currentTTDiamondCost = IdleCurrency();
    data->currenttt = seconds;
    const IdleCurrency* rate = Rate();
    data->currentEarningFromTT = rate != nullptr ? *rate * seconds : IdleCurrency();
}

// Here currentRRVValue is the length of the jump in seconds. It is stored as a float for the
// analytics, while the earning is multiplied by its whole part.
void GameplayController::StartFloatingRewardTimeTravel() {
    auto* data = App()->GetLevelData();
    data->currentTTDiamondCost = IdleCurrency();
    data->currenttt = static_cast<float>(data->currentRRVValue);
    const IdleCurrency* rate = Rate();
    data->currentEarningFromTT =
        rate != nullptr ? *rate * static_cast<int>(data->currentRRVValue) : IdleCurrency();
    App()->Notify(Notification::TimeTravelStarted);
}

// Common end of the paid and the free jumps. It relies on price, seconds and earning having been
// prepared together, and reads the seconds only for the reports, since the earning was worked out
// earlier.
void GameplayController::StartTimeTravel() {
    auto* app = App();
    auto* data = app->GetLevelData();
    // The price was checked when the tier was chosen; diamonds spent since then
    // must not turn the jump into credit.
    if (!CanPay(data->Diamonds(), data->currentTTDiamondCost, "the time travel",
                Notification::NotEnoughDiamondsShow)) {
        // Leaves before the first change, so a refused jump alters neither the balances nor the
        // counters and sends no analytics.
        return;
    }
    // A free jump passes through here too and subtracts zero.
    data->SetDiamonds(data->Diamonds() - data->currentTTDiamondCost);
    app->Notify(Notification::DiamondsChanged);
    if (IdleCurrency* currency = Currency()) {
        *currency = *currency + data->currentEarningFromTT;
    }
    // Counted twice: once in the level data over all levels, once in the current level.
    data->SetNumberOfTimeTravels(data->NumberOfTimeTravels() + 1);
    if (Idle::IdleLevel* level = Level()) {
        level->numberOfTimeTravels += 1;
    }
    NotificationParam seconds(Mode::floatData);
    seconds.floatData.Add(data->currenttt);
    app->Notify(Notification::TimeTravelAnalytics, &seconds);
    // Only a jump that cost diamonds is reported as spending; the free ones carry a zero price and
    // stop at the report above.
    if (data->currentTTDiamondCost > IdleCurrency()) {
        IdleCurrency price = data->currentTTDiamondCost;
        NotificationParam spend(Mode::stringData);
        spend.stringData.Add(price.ToShortString("#.##"));
        spend.stringData.Add(Dovrak::Engine::Core::FloatText(data->currenttt) +
                             " seconds Time Travel");
        app->Notify(Notification::HardCurrencyAnalytics, &spend);
    }
}

}  // namespace Brawnex::Scripts::ControllerRelated
