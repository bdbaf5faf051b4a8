// The main scene with the simulated ad network and test credentials, stepped
// in frames of 1/32 s (exact in binary, so times add up without drift), with
// the notifications delivered kept in order for the ad tests.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/NotificationCenter.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/monetisation/AdMediationProvider.hpp"
#include "game/scenes/MainScene.hpp"
#include "platform/cloud/FakeRemoteConfigService.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/services/SimulatedAdNetwork.hpp"
#include "support/TempFolder.hpp"

namespace TestSupport {

inline constexpr double kAdFrame = 1.0 / 32;
inline const std::string kTestSdkKey(86, 'k');
inline const std::string kTestInterstitialUnit = "00112233aabbccdd";
inline const std::string kTestRewardedUnit = "ffeeddcc44556677";

class AdsFixture : public ::testing::Test {
protected:
    using N = Dovrak::Engine::Core::Notification;

    void SetUp() override {
        std::string suite =
            ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
        std::replace(suite.begin(), suite.end(), '/', '-');
        dataDir = MakeTestFolder("ads-" + suite);
        previousDebugSink =
            Dovrak::Utilities::D::SetSink([this](Dovrak::Utilities::DebugLevel, std::string_view m,
                                                 std::string_view) { debugLog.emplace_back(m); });
        previousLogSink = Platform::Log::SetSink(
            [this](Platform::LogLevel, std::string_view m) { platformLog.emplace_back(m); });
    }
    void TearDown() override {
        network.reset();
        runtime.reset();
        Dovrak::Utilities::D::SetSink(std::move(previousDebugSink));
        Platform::Log::SetSink(std::move(previousLogSink));
        RemoveTestFolder(dataDir);
    }

    // The credentials by setting name; a setting left out is missing.
    std::vector<std::pair<std::string, std::string>> credentialValues = {
        {"sdkKey", kTestSdkKey},
        {"interstitialUnit", kTestInterstitialUnit},
        {"rvUnit", kTestRewardedUnit},
    };
    // Every ad stays on screen until the test answers it.
    Platform::SimulatedAdConfig config = [] {
        Platform::SimulatedAdConfig c;
        c.answer = Platform::AdAnswerMode::Wait;
        c.interstitial.loadLatencySeconds = 1;
        c.rewarded.loadLatencySeconds = 1;
        return c;
    }();
    bool withNetwork = true;
    // What the cloud suite's fetch brings at boot.
    Platform::RemoteConfigMap remoteValues;

    // Builds the scene and plays its first frames: the chain has run and the
    // provider has started the network.
    void Boot() {
        Platform::RuntimeOptions options;
        options.clock =
            std::make_shared<Platform::FakeClock>(*Platform::FromCivil({2026, 12, 23, 9}));
        options.dataFolder = dataDir;
        runtime = std::make_unique<Platform::Runtime>(options);
        Brawnex::Scripts::SetupRelated::MainSceneOptions sceneOptions;
        auto remote = std::make_shared<Platform::FakeRemoteConfigService>();
        remote->remoteValues = remoteValues;
        sceneOptions.remoteConfig = remote;
        const auto values = credentialValues;
        sceneOptions.credentials = std::make_shared<const Platform::ServiceCredentials>(
            Platform::ServiceCredentials::FromValues(
                [values](std::string_view setting) -> std::optional<std::string> {
                    for (const auto& [name, value] : values) {
                        if (name == setting) {
                            return value;
                        }
                    }
                    return std::nullopt;
                }));
        if (withNetwork) {
            network = std::make_shared<Platform::SimulatedAdNetwork>(runtime->GetMainThreadQueue(),
                                                                     runtime->GetTime(), config, 7);
            sceneOptions.adNetwork = network;
        }
        scene = Brawnex::Scripts::SetupRelated::BuildMainScene(*runtime, sceneOptions);
        ASSERT_TRUE(scene.error.empty()) << scene.error;
        scene.notificationCenter->SetDeliveryObserver(
            [this](N n, const Dovrak::Engine::Core::NotificationParam*, int) {
                delivered.push_back(n);
                if (n == N::SecondTick) {
                    ++ticks;
                }
            });
        Frames(4);
        // The boot's own fan-outs (closing every pop-up) are not the tests' business.
        delivered.clear();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            runtime->Frame(kAdFrame);
        }
    }
    void Seconds(double seconds) { Frames(static_cast<int>(seconds / kAdFrame + 0.5)); }
    // Plays until `n` more second ticks have been delivered.
    void Ticks(int n) {
        const int until = ticks + n;
        while (ticks < until) {
            runtime->Frame(kAdFrame);
        }
    }
    // Plays until `n` has been delivered `count` times in all (at most ten seconds).
    void Until(N n, int count) {
        for (int i = 0; i < 10 * 32 && Count(n) < count; ++i) {
            runtime->Frame(kAdFrame);
        }
        ASSERT_GE(Count(n), count);
    }
    // Plays until both formats have an ad loaded (at most a minute).
    void UntilLoaded() {
        for (int i = 0; i < 60 * 32 && !(network->IsRewardedReady(kTestRewardedUnit) &&
                                         Provider().isInterstitialLoaded);
             ++i) {
            runtime->Frame(kAdFrame);
        }
        ASSERT_TRUE(Provider().isInterstitialLoaded);
        ASSERT_TRUE(network->IsRewardedReady(kTestRewardedUnit));
    }
    void Notify(N n) { scene.app->Notify(n); }

    int Count(N n) const {
        return static_cast<int>(std::count(delivered.begin(), delivered.end(), n));
    }
    // The notifications of `among` in the order delivered.
    std::vector<N> Sequence(std::initializer_list<N> among) const {
        std::vector<N> out;
        for (N n : delivered) {
            if (std::find(among.begin(), among.end(), n) != among.end()) {
                out.push_back(n);
            }
        }
        return out;
    }
    Dovrak::Engine::Editable::LevelCommonData& Level() { return *scene.app->GetLevelData(); }
    Brawnex::Scripts::Ads::AdMediationProvider& Provider() {
        return *runtime->GetScene()->FindObjectOfType<Brawnex::Scripts::Ads::AdMediationProvider>();
    }

    std::filesystem::path dataDir;
    std::vector<std::string> debugLog;
    std::vector<std::string> platformLog;
    Dovrak::Utilities::D::Sink previousDebugSink;
    Platform::Log::Sink previousLogSink;
    std::unique_ptr<Platform::Runtime> runtime;
    std::shared_ptr<Platform::SimulatedAdNetwork> network;
    Brawnex::Scripts::SetupRelated::MainScene scene;
    std::vector<N> delivered;
    int ticks = 0;
};

}  // namespace TestSupport
