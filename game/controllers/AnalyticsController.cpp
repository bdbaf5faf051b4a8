/*
 * Turns each notification listed in Handlers into one or two named events and passes them on
 * through Send. A handler reads what it needs from the payload, logs a warning and stops if an
 * item is missing, and otherwise builds the parameter list. Send then picks the services by bit
 * mask, skipping those that InitializeSDKs has not created yet, so Awake has to run before events
 * can go out. Purchases take a longer path: SendPurchase reports the product held in the level
 * data, and a successful one continues into ValidateReceipt, whose answer arrives by callback and
 * is kept in lastValidation_.
 */
#include "game/controllers/AnalyticsController.hpp"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/Helpers.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/controllers/AnalyticsNames.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/services/AnalyticsReceipt.hpp"
#include "platform/core/services/PurchaseRecord.hpp"

namespace Brawnex::Scripts::ControllerRelated {

using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;
using Dovrak::Utilities::D;
namespace Catalogue = AnalyticsCatalogue;

namespace {

// The describing line of an event. Built only when the debug logger is in:
// a release build spends nothing on it.
template <class Build>
void Describe(const Build& build, const Platform::Object* context) {
    // The text is built inside the discarded branch, so `build` does not run at all when logging
    // is off. A lambda passed here must therefore have no side effect the event depends on.
    if constexpr (Dovrak::Utilities::kDebugLogEnabled) {
        D::Log(build(), context);
    }
}

// The item at `index` of a payload list, or null when the sender left it out.
template <class T>
const T* ItemAt(Dovrak::Engine::Core::ParamList<T> NotificationParam::*list,
                const NotificationParam* param, std::size_t index) {
    // The order matters: the pointer is tested before the list is reached, and presence before
    // size. Handlers can then ask for any index without checking the payload first.
    if (param == nullptr || !(param->*list).IsPresent() || index >= (param->*list).size()) {
        return nullptr;
    }
    // The pointer refers into the sender's payload, so it is good only while that payload lives.
    // Handlers copy the value into strings or parameters instead of keeping the pointer.
    return &(param->*list)[index];
}

const std::int32_t* IntAt(const NotificationParam* param, std::size_t index) {
    return ItemAt(&NotificationParam::intData, param, index);
}
const float* FloatAt(const NotificationParam* param, std::size_t index) {
    return ItemAt(&NotificationParam::floatData, param, index);
}
const std::string* TextAt(const NotificationParam* param, std::size_t index) {
    return ItemAt(&NotificationParam::stringData, param, index);
}

// A notification whose payload lacks what its event needs: nothing is sent,
// and the sender's fault is named.
void Missing(Notification notification, std::string_view what) {
    Platform::Log::Warning("analytics: " + std::string(NotificationName(notification)) +
                           " came without " + std::string(what) + "; no event sent");
}

// A price as the invariant decimal text the receipt check wants ("0.99").
std::string DecimalText(double value) {
    char text[64];
    // to_chars ignores the locale, so the separator is a point even where the system uses a comma.
    // It writes no terminating zero, which is why the string is built from the range ending at
    // result.ptr. The buffer is larger than the shortest text of any double, so the error code
    // needs no test.
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

// A 32-bit price as the double of its shortest text: 1.99f is reported as
// 1.99, not as the 1.9900000095367432 its bits widen to.
double PriceOf(float price) {
    char text[32];
    // The argument must still be a float here. to_chars then picks the fewest digits that read
    // back as the same float, so 0.99f gives "0.99" and from_chars returns the double nearest to
    // 0.99. Widened to double first, the text would carry the float's rounding error into the
    // report.
    const auto written = std::to_chars(text, text + sizeof text, price);
    double value = 0;
    std::from_chars(text, written.ptr, value);
    return value;
}

// Wraps a text value as a parameter. Values that should reach the services as numbers, such as the
// price and the reward day, are built with AnalyticsValue directly instead.
Platform::AnalyticsParam Text(std::string key, std::string value) {
    return {std::move(key), Platform::AnalyticsValue(std::move(value))};
}

}  // namespace

// Joins the handwritten rows with one generated row per catalogue entry, all as compile-time
// constants with static storage. The templated handlers are defined in this source file alone, so
// the rows that name them have to be formed here too. With the present tables the result has 9 +
// 10 + 3 + 3 + 2 + 2 + 2 = 31 rows.
Dovrak::Engine::Core::HandlerTable AnalyticsController::Handlers() const {
    using C = AnalyticsController;
    using N = Notification;
    using Dovrak::Engine::Core::ExpandRows;
    using Dovrak::Engine::Core::Handle;
    using Dovrak::Engine::Core::TypedHandlerRow;
    using Row = std::array<TypedHandlerRow<C>, 1>;
    // These events each need their own reading of the payload or send more than one fixed shape,
    // so they have a handler of their own instead of a catalogue row.
    static constexpr auto kWritten = Dovrak::Engine::Core::HandlerList<C>({
        {N::RewardVideoSeenAnalytics, Handle<&C::OnRewardVideoSeen>},
        {N::RRVSeenAnalytics, Handle<&C::OnRRVSeen>},
        {N::InterstitialSeenAnalytics, Handle<&C::OnInterstitialSeen>},
        {N::ExerciseUnlockedAnalytics, Handle<&C::OnExerciseUnlocked>},
        {N::WeightMilestoneAnalytics, Handle<&C::OnWeightMilestone>},
        {N::OfflineWeightAnalytics, Handle<&C::OnOfflineWeight>},
        {N::HardCurrencyAnalytics, Handle<&C::OnHardCurrency>},
        {N::TimeTravelAnalytics, Handle<&C::OnTimeTravel>},
        {N::ObjectiveCompleted, Handle<&C::OnObjectiveCompleted>},
    });
    // One handler per row of each table, named by the row's notification.
    static constexpr auto kPlain =
        ExpandRows<C, Catalogue::kPlainEvents.size()>([]<std::size_t I>() {
            // The same index picks the notification and the handler, so the two cannot drift apart
            // when rows are added or reordered. For I = 1 the row is DehydratedAnalytics with
            // OnPlainEvent<1>, which sends "dehydrated" with the character.
            constexpr N n = Catalogue::kPlainEvents[I].notification;
            return Row{{{n, Handle<&C::OnPlainEvent<I>>}}};
        });
    static constexpr auto kAccessories =
        ExpandRows<C, Catalogue::kAccessoryEvents.size()>([]<std::size_t I>() {
            constexpr N n = Catalogue::kAccessoryEvents[I].notification;
            return Row{{{n, Handle<&C::OnAccessory<I>>}}};
        });
    static constexpr auto kClaims =
        ExpandRows<C, Catalogue::kDailyRewardClaims.size()>([]<std::size_t I>() {
            constexpr N n = Catalogue::kDailyRewardClaims[I].notification;
            return Row{{{n, Handle<&C::OnDailyReward<I>>}}};
        });
    static constexpr auto kPanels =
        ExpandRows<C, Catalogue::kPanelEvents.size()>([]<std::size_t I>() {
            constexpr N n = Catalogue::kPanelEvents[I].notification;
            return Row{{{n, Handle<&C::OnPanel<I>>}}};
        });
    static constexpr auto kTrivia =
        ExpandRows<C, Catalogue::kTriviaAnswers.size()>([]<std::size_t I>() {
            constexpr N n = Catalogue::kTriviaAnswers[I].notification;
            return Row{{{n, Handle<&C::OnTriviaAnswer<I>>}}};
        });
    static constexpr auto kPurchases =
        ExpandRows<C, Catalogue::kPurchaseOutcomes.size()>([]<std::size_t I>() {
            constexpr N n = Catalogue::kPurchaseOutcomes[I].notification;
            return Row{{{n, Handle<&C::OnPurchase<I>>}}};
        });
    // A new table takes effect once it is listed here; expanding its rows above does not register
    // them.
    static constexpr auto kRows = Dovrak::Engine::Core::JoinHandlerRows(
        kWritten, kPlain, kAccessories, kClaims, kPanels, kTrivia, kPurchases);
    return kRows.Table();
}

void AnalyticsController::Awake() {
    InitializeSDKs();
}

// Creates the three services on the shared sink. Attribution comes last because it is the one that
// needs a key: the early return below then skips nothing but its own start, and any step added
// after that return would be skipped as well when there is no key.
void AnalyticsController::InitializeSDKs() {
    D::Log("Initializing Analytics SDK", this);
    social_.emplace(sink);
    // Activation has to follow initialisation. If the service is already initialised it is
    // activated at once, otherwise the activation waits in the callback.
    if (social_->IsInitialized()) {
        social_->ActivateApp();
    } else {
        social_->Init([this] { social_->ActivateApp(); });
    }
    cloud_.emplace(sink);
    cloud_->SetAnalyticsCollectionEnabled(true);
    attribution_.emplace(sink);
    // A null credentials pointer and a credentials object without this key both end as a null key,
    // so the scene may leave either unset.
    const Platform::Secret* key = credentials != nullptr
                                      ? credentials->Get(Platform::Credential::AttributionDevKey)
                                      : nullptr;
    if (key == nullptr) {
        // The setting's name only: the value, had there been a malformed one, stays unsaid.
        Platform::Log::Info("analytics: the attribution SDK is off (no usable " +
                            std::string(ShapeOf(Platform::Credential::AttributionDevKey).setting) +
                            ")");
        return;
    }
    // Reached only with a key. ValidateReceipt later asks IsStarted, because attribution_ holds an
    // object even when this part was skipped.
    attribution_->InitSDK(*key, "");
    attribution_->StartSDK();
}

// Delivers one event to each service named in the mask. Before InitializeSDKs has run the
// optionals are empty and the event is dropped without a log line.
void AnalyticsController::Send(std::string_view name, Catalogue::ServiceSet services,
                               Params params) {
    if ((services & Catalogue::kSocial) != 0 && social_) {
        // The social service gets a value of 0.0 along with parameters and no value without them.
        // "tutorial_completed" therefore goes without a value, while "dehydrated", which carries
        // the character, goes with 0.0.
        const std::optional<double> value =
            params.empty() ? std::nullopt : std::optional<double>(0.0);
        // The cloud call below needs the same list, so it is copied here when the cloud bit is set
        // and moved only when no later service will read it. Moving in both cases would leave the
        // cloud event without its parameters.
        social_->LogAppEvent(std::string(name), value,
                             (services & Catalogue::kCloud) != 0 ? params : std::move(params));
    }
    if ((services & Catalogue::kCloud) != 0 && cloud_) {
        cloud_->LogEvent(std::string(name), std::move(params));
    }
    if ((services & Catalogue::kAttribution) != 0 && attribution_) {
        // Attribution receives the bare name. An "ad_rewarded_shown" sent to all three services
        // has its character and placement in the first two only.
        attribution_->SendEvent(std::string(name), {});
    }
}

// Reads the player id at the moment of sending. Without an application or idle data it falls back
// to "F2", so an event is still sent and still has a character.
std::string AnalyticsController::Character() const {
    const auto* idle = App() != nullptr ? App()->GetIdleData() : nullptr;
    return idle != nullptr ? idle->GetPlayerId() : std::string("F2");
}

std::string AnalyticsController::Placement() const {
    // The placement is taken from the level data while the handler runs, so it has to be set
    // before the ad's notification is sent. Without level data the name for None is used.
    const auto* level = App() != nullptr ? App()->GetLevelData() : nullptr;
    return AnalyticsNames::Of(AnalyticsNames::kPlacements, level != nullptr
                                                               ? level->rvPlacementType
                                                               : Data::RewardPlacementType::None);
}

// A handler's signature has no room for a row number, so the row is fixed by the template
// argument. The work sits in the ordinary SendPlain, which keeps each instantiation to a single
// call; the other catalogue handlers follow the same split.
template <std::size_t I>
void AnalyticsController::OnPlainEvent(Param) {
    SendPlain(Catalogue::kPlainEvents[I]);
}

void AnalyticsController::SendPlain(const Catalogue::PlainEvent& event) {
    Describe([&] { return "Sending " + std::string(event.name) + " analytics"; }, this);
    Params params;
    // Leaving the list empty also decides the social value in Send. For the "20th_rewarded" row
    // the mask holds attribution alone, so neither the list nor the value is used.
    if (event.withCharacter) {
        params.push_back(Text("character", Character()));
    }
    Send(event.name, event.services, std::move(params));
}

void AnalyticsController::OnRewardVideoSeen(Param) {
    Describe([] { return std::string("Sending RV Analytics"); }, this);
    // One video yields two events: a bare one for social and cloud, then a detailed one for all
    // three services. OnRRVSeen sends the same pair, so a change to one usually concerns the
    // other.
    Send("RewardVideoSeen", Catalogue::kSocialCloud, {});
    Send("ad_rewarded_shown", Catalogue::kAll,
         {Text("character", Character()), Text("placement", Placement())});
}

void AnalyticsController::OnRRVSeen(Param param) {
    const std::int32_t* kind = IntAt(param, 0);
    // The payload is tested before the first Send, so a broken one sends neither event of the
    // pair.
    if (kind == nullptr) {
        Missing(Notification::RRVSeenAnalytics, "its RRV type");
        return;
    }
    // The cast does not check the number's range; naming a value that has no entry is left to
    // AnalyticsNames::Of.
    const std::string rrvType =
        AnalyticsNames::Of(AnalyticsNames::kRRVTypes, static_cast<Data::RRVType>(*kind));
    Describe([&] { return "Sending RRV Analytics, type " + rrvType; }, this);
    Send("RewardVideoSeen", Catalogue::kSocialCloud, {});
    Send(
        "ad_rewarded_shown", Catalogue::kAll,
        {Text("character", Character()), Text("placement", Placement()), Text("rrvType", rrvType)});
}

void AnalyticsController::OnInterstitialSeen(Param) {
    Describe([] { return std::string("Sending Interstitial Analytics"); }, this);
    // The placement is a fixed text because Placement() reads the rewarded video's placement,
    // which says nothing about an interstitial.
    Send("ad_interstitial_shown", Catalogue::kAll,
         {Text("character", Character()), Text("placement", "GameplayScreen")});
}

void AnalyticsController::OnExerciseUnlocked(Param param) {
    const float* number = FloatAt(param, 0);
    // Exercise numbers are small; anything a 64-bit integer cannot hold is a broken payload.
    if (number == nullptr || !std::isfinite(*number) || std::fabs(*number) >= 9.0e18f) {
        Missing(Notification::ExerciseUnlockedAnalytics, "a finite exercise number");
        return;
    }
    // The fraction is cut off, not rounded: 3.0 and 3.7 both give "3".
    const std::string text = std::to_string(static_cast<std::int64_t>(std::trunc(*number)));
    Describe([&] { return "Sending exercise unlocked analytics " + text; }, this);
    Send("exercise_unlocked", Catalogue::kSocialCloud,
         {Text("character", Character()), Text("exerciseNumber", text)});
}

void AnalyticsController::OnWeightMilestone(Param param) {
    const float* weight = FloatAt(param, 0);
    if (weight == nullptr) {
        Missing(Notification::WeightMilestoneAnalytics, "its weight");
        return;
    }
    // The weight is turned straight into text and never cast to an integer, so it needs no range
    // test like the one for exercise numbers.
    const std::string text = Dovrak::Engine::Core::FloatText(*weight);
    Describe([&] { return "Sending weight milestone analytics " + text; }, this);
    Send("weight_milestone", Catalogue::kSocialCloud,
         {Text("character", Character()), Text("weight", text)});
}

void AnalyticsController::OnOfflineWeight(Param param) {
    // The order of the three floats is fixed: base, return, gained. The gain is taken as sent and
    // not worked out from the other two.
    const float* base = FloatAt(param, 0);
    const float* back = FloatAt(param, 1);
    const float* gained = FloatAt(param, 2);
    if (base == nullptr || back == nullptr || gained == nullptr) {
        Missing(Notification::OfflineWeightAnalytics, "its three weights");
        return;
    }
    using Dovrak::Engine::Core::FloatText;
    Describe([&] { return "Sending offline weight analytics, gained " + FloatText(*gained); },
             this);
    Send("offline_weight", Catalogue::kSocialCloud,
         {Text("character", Character()), Text("baseAmount", FloatText(*base)),
          Text("returnAmount", FloatText(*back)), Text("weightGained", FloatText(*gained))});
}

void AnalyticsController::OnHardCurrency(Param param) {
    // Amount and placement are both texts and told apart by position alone, so a sender that swaps
    // them would not be noticed here.
    const std::string* amount = TextAt(param, 0);
    const std::string* placement = TextAt(param, 1);
    if (amount == nullptr || placement == nullptr) {
        Missing(Notification::HardCurrencyAnalytics, "its amount and placement");
        return;
    }
    Describe([&] { return "Sending HC Analytics " + *amount + " at " + *placement; }, this);
    Send("hc_used", Catalogue::kSocialCloud,
         {Text("character", Character()), Text("amount", *amount), Text("placement", *placement)});
}

void AnalyticsController::OnTimeTravel(Param param) {
    const float* seconds = FloatAt(param, 0);
    if (seconds == nullptr) {
        Missing(Notification::TimeTravelAnalytics, "its seconds");
        return;
    }
    // The amount is sent as a phrase that includes its unit, not as a number, so the services
    // cannot add it up as it stands.
    const std::string amount =
        Dovrak::Engine::Core::FloatText(*seconds) + " seconds of time travel";
    Describe([&] { return "Sending time travel analytics " + amount; }, this);
    Send("time_travel_used", Catalogue::kSocialCloud,
         {Text("character", Character()), Text("amount", amount)});
}

void AnalyticsController::OnObjectiveCompleted(Param param) {
    const std::string* objective = TextAt(param, 0);
    if (objective == nullptr) {
        Missing(Notification::ObjectiveCompleted, "its objective");
        return;
    }
    Describe([&] { return "Sending objective completed analytics " + *objective; }, this);
    Send("objective_completed", Catalogue::kSocialCloud,
         {Text("character", Character()), Text("objective", *objective)});
}

template <std::size_t I>
void AnalyticsController::OnAccessory(Param param) {
    SendAccessory(Catalogue::kAccessoryEvents[I].text, param);
}

void AnalyticsController::SendAccessory(std::string_view name, Param param) {
    const std::int32_t* kind = IntAt(param, 0);
    if (kind == nullptr) {
        // The warning uses the event's name because the shared body is not given the notification
        // that Missing would need. SendDailyReward, SendPanel and SendTriviaAnswer log for
        // themselves for the same reason.
        Platform::Log::Warning("analytics: " + std::string(name) +
                               " came without its accessory type; no event sent");
        return;
    }
    const std::string accessory =
        AnalyticsNames::Of(AnalyticsNames::kAccessories, static_cast<Data::AccessoriesType>(*kind));
    Describe([&] { return "Sending " + std::string(name) + " analytics " + accessory; }, this);
    Send(name, Catalogue::kSocialCloud,
         {Text("character", Character()), Text("accessory", accessory)});
}

template <std::size_t I>
void AnalyticsController::OnDailyReward(Param param) {
    SendDailyReward(Catalogue::kDailyRewardClaims[I].text, param);
}

void AnalyticsController::SendDailyReward(std::string_view rewardType, Param param) {
    // The day and the reward id are both item 0, each in its own list. If either is absent nothing
    // is sent.
    const std::int32_t* day = IntAt(param, 0);
    const std::string* rewardId = TextAt(param, 0);
    if (day == nullptr || rewardId == nullptr) {
        Platform::Log::Warning("analytics: a " + std::string(rewardType) +
                               " came without its day and reward; no event sent");
        return;
    }
    Describe(
        [&] {
            return "Claiming Day " + std::to_string(*day) + ", Reward " + *rewardId + ", as " +
                   std::string(rewardType);
        },
        this);
    // The day travels as a 64-bit integer and the rest as text. Day 3 claimed through the second
    // catalogue row gives reward_day 3 and reward_type "diamond_claim".
    Send("daily_reward", Catalogue::kSocialCloud,
         {{"reward_day", Platform::AnalyticsValue(std::int64_t{*day})},
          Text("reward_id", *rewardId),
          Text("reward_type", std::string(rewardType))});
}

template <std::size_t I>
void AnalyticsController::OnPanel(Param param) {
    SendPanel(Catalogue::kPanelEvents[I].text, param);
}

void AnalyticsController::SendPanel(std::string_view name, Param param) {
    const std::string* panel = TextAt(param, 0);
    if (panel == nullptr) {
        Platform::Log::Warning("analytics: " + std::string(name) +
                               " came without its group; no event sent");
        return;
    }
    Describe([&] { return "Sending " + std::string(name) + " analytics " + *panel; }, this);
    // Unlike most events here, this one carries no character, just the group.
    Send(name, Catalogue::kSocialCloud, {Text("panel", *panel)});
}

template <std::size_t I>
void AnalyticsController::OnTriviaAnswer(Param param) {
    SendTriviaAnswer(Catalogue::kTriviaAnswers[I].text, param);
}

void AnalyticsController::SendTriviaAnswer(std::string_view name, Param param) {
    const std::string* question = TextAt(param, 0);
    if (question == nullptr) {
        Platform::Log::Warning("analytics: " + std::string(name) +
                               " came without its question; no event sent");
        return;
    }
    Describe([&] { return "Sending " + std::string(name) + " analytics"; }, this);
    // The first event counts answers of either kind and has no parameters; the second tells right
    // from wrong and carries the question. A missing question stops both, so the two stay in step.
    Send("trivia_answered", Catalogue::kSocialCloud, {});
    Send(name, Catalogue::kSocialCloud, {Text("question", *question)});
}

// The payload is ignored. The product comes from the level data, which must hold the current
// purchase before the notification is sent.
template <std::size_t I>
void AnalyticsController::OnPurchase(Param) {
    SendPurchase(Catalogue::kPurchaseOutcomes[I].text);
}

void AnalyticsController::SendPurchase(std::string_view validated) {
    const auto* level = App() != nullptr ? App()->GetLevelData() : nullptr;
    if (level == nullptr) {
        return;
    }
    const Data::InAppPurchaseData& product = level->currentProduct;
    // The outcome is recognised by the catalogue's text, so the "Yes" in kPurchaseOutcomes and
    // this literal have to change together. Otherwise a successful purchase would be logged as
    // failed and its receipt never checked.
    const bool success = validated == "Yes";
    Describe(
        [&] {
            return std::string("Sending IAP analytics ") + (success ? "SUCCESS" : "FAILED") +
                   " id: " + product.iapId + ", name: " + product.iapName +
                   ", currency: " + product.iapCurrency +
                   ", price: " + Dovrak::Engine::Core::FloatText(product.iapValue);
        },
        this);
    // Converted once so that "price" and "value" below carry the same number.
    const double price = PriceOf(product.iapValue);
    Send("in_app_purchase", Catalogue::kSocialCloud,
         {Text("product_id", product.iapId),
          Text("product_name", product.iapName),
          Text("currency", product.iapCurrency),
          {"price", Platform::AnalyticsValue(price)},
          {"value", Platform::AnalyticsValue(price)},
          Text("validated", std::string(validated))});
    // The event has already gone out, so its "validated" field holds the outcome named by the
    // notification and not the answer to the receipt check.
    if (success) {
        ValidateReceipt();
    }
}

void AnalyticsController::ValidateReceipt() {
    // The level data is used without a null test because SendPurchase, the sole caller, has
    // already made one. The receipt and localised price come from the purchase record, not from
    // the currentProduct reported above.
    const Platform::PurchaseRecord& record = App()->GetLevelData()->args;
    const std::string price = DecimalText(record.localizedPrice);
    D::Log("Validating purchase " + record.productId + ", price " + price + " " +
               record.isoCurrencyCode + ", transaction " + record.transactionId,
           this);
    // Splits the receipt into the signature and the signed purchase data, which the validation
    // call takes separately.
    Platform::Result<Platform::ReceiptParts> parts = Platform::DecodeReceipt(record.receipt);
    if (!parts) {
        // Only the check is skipped: the purchase itself stands and was reported.
        Platform::Log::Warning("analytics: purchase " + record.productId +
                               " not validated: " + parts.error().Text());
        return;
    }
    // Covers both a controller whose services were never set up and one whose attribution SDK had
    // no key.
    if (!attribution_ || !attribution_->IsStarted()) {
        Platform::Log::Info("analytics: purchase " + record.productId +
                            " not validated: the attribution SDK is off");
        return;
    }
    // This is a different credential from the one that starts the SDK, so attribution can be
    // running while receipts still go unchecked.
    const Platform::Secret* publicKey =
        credentials != nullptr ? credentials->Get(Platform::Credential::StorePublicKey) : nullptr;
    if (publicKey == nullptr) {
        Platform::Log::Info("analytics: purchase " + record.productId +
                            " not validated: no usable " +
                            std::string(ShapeOf(Platform::Credential::StorePublicKey).setting));
        return;
    }
    // The answer may come after this controller is gone; the reference tells.
    Platform::Ref<AnalyticsController> self(this);
    attribution_->ValidateAndSendInAppPurchase(
        *publicKey, parts->signature, parts->purchaseData, price, record.isoCurrencyCode, {},
        [self](const Platform::ReceiptValidationAnswer& answer) {
            // If the controller is gone the answer is dropped. Otherwise it replaces the previous
            // one; lastValidation_ is not cleared when a new check starts, so until this runs
            // LastValidation() still gives the earlier answer.
            if (AnalyticsController* controller = self.Get()) {
                D::Log(std::string("Receipt validation: ") +
                           (answer.validated ? "valid" : "not validated") + ", " + answer.message,
                       controller);
                controller->lastValidation_ = answer;
            }
        });
}

}  // namespace Brawnex::Scripts::ControllerRelated
