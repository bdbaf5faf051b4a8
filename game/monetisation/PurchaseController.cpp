/*
 * Carries purchases and restores from a bus notification to the store and turns the answers into
 * grants, analytics, saves and the loading indicator. Buying and restoring both show the indicator
 * and record a due time; store callbacks normally finish the job, while OnUpdate handles waits
 * that run out. Callbacks hold a Ref to the controller and do nothing once it is gone. Restores
 * carry a number that separates answers to the latest one from late answers to earlier ones.
 */
#include "game/monetisation/PurchaseController.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/monetisation/PurchaseProducts.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Time.hpp"

namespace Brawnex::Scripts::Monetisation {

using Dovrak::Engine::Core::Handle;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::TypedHandlerRow;
using Dovrak::Utilities::D;
using Platform::PurchaseResult;

Dovrak::Engine::Core::HandlerTable PurchaseController::Handlers() const {
    using C = PurchaseController;
    // Makes one row for each entry of kPurchaseProducts. The index is a template argument of the
    // handler, because the notification itself does not say which product is meant; a product
    // added to the table gets its handler here without further code.
    static constexpr auto kBuyRows =
        Dovrak::Engine::Core::ExpandRows<C, kPurchaseProducts.size()>([]<std::size_t I>() {
            return std::array<TypedHandlerRow<C>, 1>{
                {{kPurchaseProducts[I].buy, Handle<&C::template OnBuy<I>>}}};
        });
    static constexpr auto kWritten = Dovrak::Engine::Core::HandlerList<C>({
        {Notification::UiSet, Handle<&C::OnUiSet>},
        {Notification::RestorePurchase, Handle<&C::OnRestorePurchase>},
        {Notification::Update, Handle<&C::OnUpdate>},
    });
    static constexpr auto kRows = Dovrak::Engine::Core::JoinHandlerRows(kWritten, kBuyRows);
    return kRows.Table();
}

double PurchaseController::Now() const {
    // Unscaled, so a changed game speed neither stretches nor shortens the time-outs.
    return GetTime().unscaledTime;
}

void PurchaseController::OnUiSet(Param) {
    if (purchaseService == nullptr) {
        D::Log("Error occured no purchase package is set up");
        return;
    }
    Platform::Ref<PurchaseController> self(this);
    purchaseService->Initialise([self](PurchaseResult result, const std::string& message,
                                       const std::vector<Platform::StoreProduct>& products) {
        PurchaseController* controller = self.Get();
        if (controller == nullptr) {
            return;
        }
        if (result == PurchaseResult::Failure) {
            D::Log("Error occured " + message);
            return;
        }
        // Rebuilt from nothing, so a product missing from the new list keeps no old position and
        // Buy falls back to its table index.
        controller->positions_.clear();
        for (std::size_t i = 0; i < products.size(); ++i) {
            controller->positions_[products[i].productName] = i;
        }
        // Permanent items the store reports as active are acknowledged again at each start, marked
        // StartUp so that receivers can tell this from a new purchase.
        for (const Platform::StoreProduct& product : products) {
            if (product.active && product.kind == Platform::ProductKind::NonConsumable) {
                controller->Acknowledge(product.productName, Data::PurchaseStatus::StartUp);
            }
        }
    });
}

void PurchaseController::ShowLoading() {
    // Purchases and restores share this flag; while it is false, a time-out that falls due may
    // hide the indicator.
    _isPurchaseComplete = false;
    App()->Notify(Notification::ShowLoading);
    loadingTimeouts_.push_back(Now() + kPurchaseTimeout);
}

void PurchaseController::HideLoading() {
    _isPurchaseComplete = true;
    App()->Notify(Notification::HideLoading);
}

void PurchaseController::Acknowledge(const std::string& id, Data::PurchaseStatus status) {
    // The parameter carries the product id as its string and the status as its integer. It is a
    // local object, so a handler must not keep the pointer after Notify returns.
    Dovrak::Engine::Core::NotificationParam param(Dovrak::Engine::Core::Mode::stringData |
                                                  Dovrak::Engine::Core::Mode::intData);
    param.stringData.Add(id);
    param.intData.Add(static_cast<std::int32_t>(status));
    App()->Notify(Notification::PurchaseNonConsumable, &param);
}

void PurchaseController::Buy(std::size_t index) {
    const PurchaseProduct& product = kPurchaseProducts[index];
    ShowLoading();
    // The table entry holds a pointer to a member of the level data; following it gives this
    // product's own data, set before the store is asked.
    App()->GetLevelData()->currentProduct = App()->GetLevelData()->*product.data;
    Platform::Ref<PurchaseController> self(this);
    auto answered = [self](PurchaseResult result, const std::string& message,
                           const Platform::StoreProduct& bought,
                           const Platform::PurchaseRecord& record) {
        if (PurchaseController* controller = self.Get()) {
            controller->PurchaseAnswered(result, message, bought, record);
        }
    };
    // Without a store the failure takes the same path as a real answer, so the player is told and
    // the indicator goes away. The made-up product carries the id so that the table lookup still
    // finds its entry.
    if (purchaseService == nullptr) {
        Platform::StoreProduct none;
        none.productName = std::string(product.id);
        PurchaseAnswered(PurchaseResult::Failure, "no purchase package", none, {});
        return;
    }
    // The store's own list decides the position once it has started; the
    // table's order until then.
    const auto found = positions_.find(std::string(product.id));
    purchaseService->Buy(found != positions_.end() ? found->second : index, std::move(answered));
}

void PurchaseController::PurchaseAnswered(PurchaseResult result, const std::string& message,
                                          const Platform::StoreProduct& product,
                                          const Platform::PurchaseRecord& record) {
    D::Log("Product Bought status = " + std::to_string(static_cast<int>(result)) +
           ", message = " + message + ", product = " + product.localizedPriceString);
    auto* app = App();
    auto* data = app->GetLevelData();
    // Null when the store names a product that is not in the table. A permanent item is then still
    // acknowledged, but a consumable has no amount to pay and only logs a warning.
    const PurchaseProduct* entry = FindPurchaseProduct(product.productName);
    // A late answer may come while another product is being bought: the
    // analytics of this one report this one.
    if (entry != nullptr) {
        data->currentProduct = data->*entry->data;
    }
    if (result == PurchaseResult::Failure) {
        app->Notify(Notification::PurchaseFailedShow);
        app->Notify(Notification::IAPAnalyticsNo);
        HideLoading();
        return;
    }
    // Stored before the analytics notification, so its handlers can read the record of this
    // purchase.
    data->args = record;
    app->Notify(Notification::IAPAnalyticsYes);
    bool granted = false;
    if (product.kind == Platform::ProductKind::NonConsumable) {
        Acknowledge(product.productName, Data::PurchaseStatus::Purchase);
        granted = true;
    } else if (product.kind == Platform::ProductKind::Consumable && entry != nullptr &&
               entry->diamonds != nullptr) {
        // The balance and diamondsToBeAdded are both set before the pop-up is notified. With 120
        // diamonds held and a pack of 500, handlers find a balance of 620 and an added amount of
        // 500.
        const Dovrak::IdleGameEngine::IdleCurrency amount = data->*entry->diamonds;
        Dovrak::IdleGameEngine::IdleCurrency diamonds = data->Diamonds();
        diamonds += amount;
        data->SetDiamonds(diamonds);
        data->diamondsToBeAdded = amount;
        app->Notify(entry->popUp);
        app->Notify(Notification::DiamondsChanged);
        granted = true;
    } else {
        D::LogWarning("a purchase of " + product.productName + " pays nothing");
    }
    if (granted) {
        app->Notify(Notification::SaveGame);
    }
    HideLoading();
}

void PurchaseController::OnRestorePurchase(Param) {
    // The callbacks below capture this number. If a second restore starts while the first is
    // unanswered, restore_ becomes 2 and an answer carrying 1 no longer counts as the latest.
    const std::uint64_t restore = ++restore_;
    _hasRestoredYet = false;
    restoreFailureShown_ = false;
    ShowLoading();
    D::Log("Restore purchase");
    // Recorded before the store is asked, so even a store that never answers leads to a failure
    // message. A failure that arrives earlier sets _hasRestoredYet, and the check then stays
    // silent.
    restoreChecks_.push_back({Now() + kRestoreWait, restore});
    if (purchaseService == nullptr) {
        RestoreFailed(restore);
        return;
    }
    Platform::Ref<PurchaseController> self(this);
    purchaseService->Restore(
        [self, restore](PurchaseResult result, const std::string& message,
                        const Platform::StoreProduct& product, const Platform::PurchaseRecord&) {
            if (PurchaseController* controller = self.Get()) {
                controller->ProductRestored(restore, result, message, product);
            }
        },
        [self, restore] {
            if (PurchaseController* controller = self.Get()) {
                controller->RestoreFailed(restore);
            }
        });
}

void PurchaseController::ShowRestoreFailed() {
    // The store can report several failures for one restore, product by product and as a whole;
    // the player sees the first. OnRestorePurchase clears the flag for the next restore.
    if (!restoreFailureShown_) {
        restoreFailureShown_ = true;
        App()->Notify(Notification::RestorePurchaseFailed);
    }
}

void PurchaseController::ProductRestored(std::uint64_t restore, PurchaseResult result,
                                         const std::string& message,
                                         const Platform::StoreProduct& product) {
    D::Log("ProductRestoredCallback , status = " + std::to_string(static_cast<int>(result)) +
           ", message = " + message + ", product = " + product.productName);
    // Marks the restore as answered whether this product succeeded or not, so the 5-second check
    // does not add a failure of its own.
    if (restore == restore_) {
        _hasRestoredYet = true;
    }
    if (result == PurchaseResult::Success) {
        // Even for an earlier restore: what the player owns is granted.
        Acknowledge(product.productName, Data::PurchaseStatus::Restored);
        App()->Notify(Notification::RestorePurchaseSuccessful);
        App()->Notify(Notification::SaveGame);
    } else if (restore == restore_) {
        ShowRestoreFailed();
    }
    HideLoading();
}

void PurchaseController::RestoreFailed(std::uint64_t restore) {
    // Returning here also leaves the indicator alone, as it now belongs to the newer restore.
    if (restore != restore_) {
        D::Log("a failure of an earlier restore, after a newer one began, is not shown");
        return;
    }
    _hasRestoredYet = true;
    HideLoading();
    ShowRestoreFailed();
}

void PurchaseController::OnUpdate(Param) {
    if (loadingTimeouts_.empty() && restoreChecks_.empty()) {
        return;
    }
    const double now = Now();
    // Each shown indicator has its own time-out.
    const auto expired = std::partition(loadingTimeouts_.begin(), loadingTimeouts_.end(),
                                        [now](double due) { return due > now; });
    const auto count = static_cast<std::size_t>(loadingTimeouts_.end() - expired);
    loadingTimeouts_.erase(expired, loadingTimeouts_.end());
    for (std::size_t i = 0; i < count; ++i) {
        // Hiding sets the flag, so two time-outs expiring together normally send one HideLoading.
        // The purchase itself is not cancelled: a later answer still grants what was bought.
        if (!_isPurchaseComplete) {
            HideLoading();
        }
    }
    // Due checks are taken out of the member list first, because RestoreFailed notifies the bus
    // and a handler that starts another restore would append to that list during the loop.
    std::vector<RestoreCheck> due;
    for (auto it = restoreChecks_.begin(); it != restoreChecks_.end();) {
        if (it->due <= now) {
            due.push_back(*it);
            it = restoreChecks_.erase(it);
        } else {
            ++it;
        }
    }
    for (const RestoreCheck& check : due) {
        // A newer restore has its own check.
        if (check.restore != restore_) {
            continue;
        }
        // A restore begun at 20 with no answer is reported as failed from 25 on. A success that
        // arrives after that is still granted by ProductRestored.
        if (!_hasRestoredYet) {
            RestoreFailed(check.restore);
        }
        _hasRestoredYet = false;
    }
}

}  // namespace Brawnex::Scripts::Monetisation
