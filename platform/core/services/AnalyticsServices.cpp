/*
 * Gates and reshapes events on their way to the shared sink. Each service has its own switch: Init
 * for the social one, the collection flag for the cloud one, and InitSDK followed by StartSDK for
 * attribution. An event sent while the switch is off is dropped, not queued for later.
 */
#include "platform/core/services/AnalyticsServices.hpp"

namespace Platform {

namespace {

// A map iterates in key order, so the parameters come out sorted by key.
std::vector<AnalyticsParam> TextParams(const AttributionAnalytics::TextMap& values) {
    std::vector<AnalyticsParam> params;
    params.reserve(values.size());
    for (const auto& [key, value] : values) {
        params.push_back({key, value});
    }
    return params;
}

}  // namespace

void SocialAnalytics::Init(const std::function<void()>& onInitialized) {
    // Set before the callback runs, so that events logged from inside it are already recorded.
    initialized_ = true;
    if (onInitialized) {
        onInitialized();
    }
}

void SocialAnalytics::ActivateApp() {
    LogAppEvent(std::string(kActivateAppEvent), std::nullopt, {});
}

void SocialAnalytics::LogAppEvent(std::string name, std::optional<double> value,
                                  std::vector<AnalyticsParam> params) {
    if (sink_ == nullptr || !initialized_) {
        return;
    }
    sink_->Record({AnalyticsService::Social, std::move(name), value, std::move(params)});
}

void CloudAnalytics::LogEvent(std::string name, std::vector<AnalyticsParam> params) {
    if (sink_ == nullptr || !enabled_) {
        return;
    }
    sink_->Record({AnalyticsService::Cloud, std::move(name), std::nullopt, std::move(params)});
}

void AttributionAnalytics::InitSDK(const Secret& developerKey, std::string /*applicationId*/) {
    initialized_ = !developerKey.Empty();
}

void AttributionAnalytics::StartSDK() {
    // Takes over the state of this moment: InitSDK with a key must come first, and a later InitSDK
    // has no effect until StartSDK is called again.
    started_ = initialized_;
}

void AttributionAnalytics::SendEvent(std::string name, const TextMap& values) {
    if (sink_ == nullptr || !started_) {
        return;
    }
    sink_->Record(
        {AnalyticsService::Attribution, std::move(name), std::nullopt, TextParams(values)});
}

void AttributionAnalytics::ValidateAndSendInAppPurchase(
    const Secret& storePublicKey, const std::string& signature, const std::string& purchaseData,
    const std::string& price, const std::string& currency, const TextMap& additional,
    const ValidationReceiver& receiver) {
    // On this early return the receiver is not called.
    if (sink_ == nullptr || !started_ || storePublicKey.Empty()) {
        return;
    }
    std::vector<AnalyticsParam> params{{"price", price},
                                       {"currency", currency},
                                       {"purchase_data", purchaseData},
                                       {"signed", signature.empty() ? "no" : "yes"}};
    // Appended after the four fixed parameters without a check for duplicates, so an extra "price"
    // would appear as a second entry.
    for (AnalyticsParam& extra : TextParams(additional)) {
        params.push_back(std::move(extra));
    }
    sink_->Record({AnalyticsService::Attribution, std::string(kValidationEvent), std::nullopt,
                   std::move(params)});
    if (receiver) {
        receiver({false, "recorded; the local stand-in does not verify store signatures"});
    }
}

}  // namespace Platform
