// The one place that talks to the analytics services: it turns the game's
// analytics notifications (and a few ordinary ones) into named events with
// their parameters, and has a completed purchase's receipt validated. Play
// never waits for it and never changes because of it: a service that is off
// (no sink, no key) simply receives nothing, and a payload that is not what
// the sender promised is logged and not sent.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Controller.hpp"
#include "game/controllers/AnalyticsCatalogue.hpp"
#include "platform/core/services/AnalyticsServices.hpp"
#include "platform/core/services/AnalyticsSink.hpp"
#include "platform/core/services/ServiceCredentials.hpp"

namespace Brawnex::Scripts::ControllerRelated {

class AnalyticsController : public Dovrak::Engine::Core::Controller {
public:
    Dovrak::Engine::Core::HandlerTable Handlers() const override;

    // Set by the scene before it starts. A null sink: every service is off.
    std::shared_ptr<Platform::AnalyticsSink> sink;
    std::shared_ptr<const Platform::ServiceCredentials> credentials =
        std::make_shared<const Platform::ServiceCredentials>();

    // The last answer to a receipt validation, if one came.
    const std::optional<Platform::ReceiptValidationAnswer>& LastValidation() const {
        return lastValidation_;
    }

protected:
    // The services are set up as the scene wakes, not at Start: the boot chain
    // runs inside the main controller's Start, and the first launch's events
    // come from it.
    void Awake() override;

private:
    using Param = const Dovrak::Engine::Core::NotificationParam*;
    using Params = std::vector<Platform::AnalyticsParam>;

    void InitializeSDKs();
    void Send(std::string_view name, AnalyticsCatalogue::ServiceSet services, Params params);
    std::string Character() const;
    std::string Placement() const;

    template <std::size_t I>
    void OnPlainEvent(Param);
    template <std::size_t I>
    void OnAccessory(Param param);
    template <std::size_t I>
    void OnDailyReward(Param param);
    template <std::size_t I>
    void OnPanel(Param param);
    template <std::size_t I>
    void OnTriviaAnswer(Param param);
    template <std::size_t I>
    void OnPurchase(Param);

    void OnRewardVideoSeen(Param);
    void OnRRVSeen(Param param);
    void OnInterstitialSeen(Param);
    void OnExerciseUnlocked(Param param);
    void OnWeightMilestone(Param param);
    void OnOfflineWeight(Param param);
    void OnHardCurrency(Param param);
    void OnTimeTravel(Param param);
    void OnObjectiveCompleted(Param param);

    void SendPlain(const AnalyticsCatalogue::PlainEvent& event);
    void SendAccessory(std::string_view name, Param param);
    void SendDailyReward(std::string_view rewardType, Param param);
    void SendPanel(std::string_view name, Param param);
    void SendTriviaAnswer(std::string_view name, Param param);
    void SendPurchase(std::string_view validated);
    void ValidateReceipt();

    std::optional<Platform::SocialAnalytics> social_;
    std::optional<Platform::CloudAnalytics> cloud_;
    std::optional<Platform::AttributionAnalytics> attribution_;
    std::optional<Platform::ReceiptValidationAnswer> lastValidation_;
};

}  // namespace Brawnex::Scripts::ControllerRelated
