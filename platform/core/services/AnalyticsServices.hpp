// The three analytics services as the game's analytics controller uses them:
// the operations of each SDK it relies on, standing on an AnalyticsSink that
// keeps what was sent. A service without a sink, or one not set up, receives
// nothing; that never stops the caller.
//
// Threads: main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/services/AnalyticsSink.hpp"
#include "platform/core/services/ServiceCredentials.hpp"

namespace Platform {

// The social network's app events (name, optional value, parameters).
class SocialAnalytics {
public:
    explicit SocialAnalytics(std::shared_ptr<AnalyticsSink> sink) : sink_(std::move(sink)) {}

    bool IsInitialized() const { return initialized_; }
    // Initialises the SDK; `onInitialized` runs once it is (here: at once).
    void Init(const std::function<void()>& onInitialized);
    // Reports that the app became active.
    void ActivateApp();
    void LogAppEvent(std::string name, std::optional<double> value,
                     std::vector<AnalyticsParam> params);

    static constexpr std::string_view kActivateAppEvent = "activate_app";

private:
    std::shared_ptr<AnalyticsSink> sink_;
    bool initialized_ = false;
};

// The cloud suite's analytics (name, typed parameters).
class CloudAnalytics {
public:
    explicit CloudAnalytics(std::shared_ptr<AnalyticsSink> sink) : sink_(std::move(sink)) {}

    // Nothing is collected until this is on.
    void SetAnalyticsCollectionEnabled(bool enabled) { enabled_ = enabled; }
    bool IsCollectionEnabled() const { return enabled_; }
    void LogEvent(std::string name, std::vector<AnalyticsParam> params);

private:
    std::shared_ptr<AnalyticsSink> sink_;
    bool enabled_ = false;
};

// What the attribution SDK answers to a receipt validation.
struct ReceiptValidationAnswer {
    bool validated = false;
    std::string message;
};

// The attribution SDK (name, map of text to text; purchase receipt validation).
class AttributionAnalytics {
public:
    using TextMap = std::map<std::string, std::string>;
    using ValidationReceiver = std::function<void(const ReceiptValidationAnswer&)>;

    explicit AttributionAnalytics(std::shared_ptr<AnalyticsSink> sink) : sink_(std::move(sink)) {}

    // The developer key stays inside the SDK: it is never recorded.
    void InitSDK(const Secret& developerKey, std::string applicationId);
    // Starts sending; before that (or without a key) events are not sent.
    void StartSDK();
    bool IsStarted() const { return started_; }
    void SendEvent(std::string name, const TextMap& values);
    // Asks the store's backend whether `purchaseData` was signed by the store
    // (`signature`, checked with `storePublicKey`). The request is recorded
    // without the key or the signature. The stand-in cannot reach a store, so
    // it answers, at once, that the receipt was not verified.
    void ValidateAndSendInAppPurchase(const Secret& storePublicKey, const std::string& signature,
                                      const std::string& purchaseData, const std::string& price,
                                      const std::string& currency, const TextMap& additional,
                                      const ValidationReceiver& receiver);

    static constexpr std::string_view kValidationEvent = "validate_in_app_purchase";

private:
    std::shared_ptr<AnalyticsSink> sink_;
    bool initialized_ = false;
    bool started_ = false;
};

}  // namespace Platform
