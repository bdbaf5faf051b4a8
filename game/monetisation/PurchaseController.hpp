// Starts the purchase package, buys and restores products, pays the diamond
// packs and acknowledges permanent items (PurchaseNonConsumableIap grants
// them). Everything it grants is written to the save at once: a purchase is
// real money, and the next background save may never come.
//
// Restores are counted: each starts with `_hasRestoredYet` cleared and its own
// 5-second check, and only answers to the latest restore count as its
// answer, so a late answer to an earlier one cannot hide the next one's
// failure. A restore shows its failure once, however many failures come.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Controller.hpp"
#include "game/data/InAppPurchaseData.hpp"
#include "platform/core/services/PurchaseService.hpp"

namespace Brawnex::Scripts::Monetisation {

class PurchaseController : public Dovrak::Engine::Core::Controller {
public:
    // Real seconds.
    static constexpr double kPurchaseTimeout = 60;
    static constexpr double kRestoreWait = 5;

    // The purchase package; null runs the game without a store (every
    // purchase and restore then fails, and says so).
    std::shared_ptr<Platform::PurchaseService> purchaseService;

    Dovrak::Engine::Core::HandlerTable Handlers() const override;

    bool _hasRestoredYet = false;      // an answer to the latest restore arrived
    bool _isPurchaseComplete = false;  // the purchase the loading indicator shows has ended

private:
    using Param = const Dovrak::Engine::Core::NotificationParam*;
    void OnUiSet(Param);
    template <std::size_t I>
    void OnBuy(Param) {
        Buy(I);
    }
    void OnRestorePurchase(Param);
    void OnUpdate(Param);

    void Buy(std::size_t index);
    void ShowLoading();
    void HideLoading();
    void Acknowledge(const std::string& id, Data::PurchaseStatus status);
    void PurchaseAnswered(Platform::PurchaseResult result, const std::string& message,
                          const Platform::StoreProduct& product,
                          const Platform::PurchaseRecord& record);
    void ProductRestored(std::uint64_t restore, Platform::PurchaseResult result,
                         const std::string& message, const Platform::StoreProduct& product);
    void RestoreFailed(std::uint64_t restore);
    void ShowRestoreFailed();
    double Now() const;

    struct RestoreCheck {
        double due;
        std::uint64_t restore;
    };
    std::vector<double> loadingTimeouts_;  // when each shown loading indicator gives up
    std::vector<RestoreCheck> restoreChecks_;
    std::uint64_t restore_ = 0;                     // the number of the latest restore
    bool restoreFailureShown_ = false;              // the latest restore has shown its failure
    std::map<std::string, std::size_t> positions_;  // in the store's list, from its start
};

}  // namespace Brawnex::Scripts::Monetisation
