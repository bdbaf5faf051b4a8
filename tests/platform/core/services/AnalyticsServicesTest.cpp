// The three analytics services on a recording sink: each sends only once it
// is set up, a missing sink or key is a service that receives nothing, and the
// keys stay inside the services.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/services/AnalyticsServices.hpp"

namespace {

using Platform::AnalyticsService;

// Drives the three analytics services against a sink that keeps its events in a list, so the tests
// can see exactly what was sent and in what order. Each service has its own way of being set up:
// Social through Init, Cloud by enabling collection, Attribution by InitSDK with a key followed by
// StartSDK. Events sent before that are dropped, not kept for later, and the same holds when the
// sink or the key is missing.
TEST(AnalyticsServices, EachSendsOnlyOnceSetUp) {
    auto sink = std::make_shared<Platform::RecordingAnalyticsSink>();
    Platform::SocialAnalytics social(sink);
    Platform::CloudAnalytics cloud(sink);
    Platform::AttributionAnalytics attribution(sink);
    social.LogAppEvent("early", std::nullopt, {});
    cloud.LogEvent("early", {});
    attribution.SendEvent("early", {});
    EXPECT_TRUE(sink->events.empty());

    // The callback passed to Init sends the activation, which must reach the sink ahead of the
    // events logged below.
    social.Init([&] { social.ActivateApp(); });
    cloud.SetAnalyticsCollectionEnabled(true);
    attribution.InitSDK(Platform::Secret("devkey"), "");
    attribution.StartSDK();
    social.LogAppEvent("e", 0.0, {{"k", "v"}});
    cloud.LogEvent("e", {{"k", std::int64_t{1}}});
    attribution.SendEvent("e", {});
    // The services share one sink, so the list also fixes the order between them. No "early" event
    // appears in it.
    const std::vector<Platform::AnalyticsEvent> expected = {
        {AnalyticsService::Social, "activate_app", std::nullopt, {}},
        {AnalyticsService::Social, "e", 0.0, {{"k", "v"}}},
        {AnalyticsService::Cloud, "e", std::nullopt, {{"k", std::int64_t{1}}}},
        {AnalyticsService::Attribution, "e", std::nullopt, {}},
    };
    EXPECT_EQ(sink->events, expected);
}

TEST(AnalyticsServices, WithoutASinkOrAKeyNothingIsSent) {
    Platform::SocialAnalytics social(nullptr);
    // An empty callback is accepted.
    social.Init({});
    social.LogAppEvent("e", std::nullopt, {});  // no sink: nothing, no crash

    auto sink = std::make_shared<Platform::RecordingAnalyticsSink>();
    Platform::AttributionAnalytics attribution(sink);
    attribution.InitSDK(Platform::Secret(), "");
    // With an empty key the start has no effect, so IsStarted stays false.
    attribution.StartSDK();
    EXPECT_FALSE(attribution.IsStarted());
    bool answered = false;
    attribution.SendEvent("e", {});
    // On a service that is not started the callback is not called at all, so a caller must not
    // count on an answer.
    attribution.ValidateAndSendInAppPurchase(Platform::Secret("key"), "sig", "{}", "1", "USD", {},
                                             [&](const auto&) { answered = true; });
    EXPECT_TRUE(sink->events.empty());
    EXPECT_FALSE(answered);
}

TEST(AnalyticsServices, AValidationIsRecordedWithoutKeyOrSignature) {
    auto sink = std::make_shared<Platform::RecordingAnalyticsSink>();
    Platform::AttributionAnalytics attribution(sink);
    attribution.InitSDK(Platform::Secret("devkey-1234"), "");
    attribution.StartSDK();
    // Empty until the callback runs, which tells "no answer" apart from "answered, not validated".
    std::optional<Platform::ReceiptValidationAnswer> answer;
    attribution.ValidateAndSendInAppPurchase(Platform::Secret("public-key-5678"), "c2lnbmVk",
                                             R"({"orderId":"1"})", "1.99", "USD", {},
                                             [&](const auto& a) { answer = a; });
    ASSERT_EQ(sink->events.size(), 1u);
    for (const Platform::AnalyticsParam& param : sink->events[0].params) {
        // std::get throws on another type, so this also requires each parameter of the record to
        // be text.
        const std::string value = std::get<std::string>(param.value);
        EXPECT_EQ(value.find("public-key"), std::string::npos);
        EXPECT_EQ(value.find("devkey"), std::string::npos);
        EXPECT_EQ(value.find("c2lnbmVk"), std::string::npos);
    }
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->validated);  // the stand-in never claims a check it did not make
}

}  // namespace
