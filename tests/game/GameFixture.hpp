// The main scene booted on a fake clock in a fresh data folder, for tests of
// the game's own controllers. Each fixture gets its own folder, removed after.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/NotificationCenter.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/scenes/MainScene.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "platform/cloud/FakeRemoteConfigService.hpp"
#include "platform/core/Runtime.hpp"
#include "support/TempFolder.hpp"

namespace TestSupport {

class GameFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // A table's suite is named "Rows/Suite": one folder, not two.
        std::string suite =
            ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name();
        std::replace(suite.begin(), suite.end(), '/', '-');
        dataDir = TestSupport::MakeTestFolder("game-" + suite);
        // Developer aids of the debug log are kept, not printed.
        previousDebugSink =
            Dovrak::Utilities::D::SetSink([this](Dovrak::Utilities::DebugLevel, std::string_view m,
                                                 std::string_view) { debugLog.emplace_back(m); });
    }
    void TearDown() override {
        runtime.reset();
        Dovrak::Utilities::D::SetSink(std::move(previousDebugSink));
        TestSupport::RemoveTestFolder(dataDir);
    }

    // Builds the main scene; the boot chain starts with the first frame.
    void Build() {
        runtime.reset();
        clock = std::make_shared<Platform::FakeClock>(*Platform::FromCivil({2026, 12, 23, 9}));
        Platform::RuntimeOptions options;
        options.clock = clock;
        options.dataFolder = dataDir;
        options.files = files;
        runtime = std::make_unique<Platform::Runtime>(options);
        delivered.clear();
        // A cloud suite that answers at once and brings no remote values, so
        // the chain reaches PlayGame on the first frame with the authored defaults.
        remoteConfig = std::make_shared<Platform::FakeRemoteConfigService>();
        remoteConfig->remoteValues = remoteValues;
        Brawnex::Scripts::SetupRelated::MainSceneOptions sceneOptions;
        sceneOptions.remoteConfig = remoteConfig;
        sceneOptions.analytics = analytics;
        if (credentials != nullptr) {
            sceneOptions.credentials = credentials;
        }
        if (makeDownloader) {
            sceneOptions.downloader = makeDownloader(*runtime);
        }
        if (makePurchases) {
            sceneOptions.purchases = makePurchases(*runtime);
        }
        scene = Brawnex::Scripts::SetupRelated::BuildMainScene(*runtime, sceneOptions);
        ASSERT_TRUE(scene.error.empty()) << scene.error;
        scene.notificationCenter->SetDeliveryObserver(
            [this](Dovrak::Engine::Core::Notification n,
                   const Dovrak::Engine::Core::NotificationParam*,
                   int) { delivered.push_back(n); });
    }
    void Boot(int frames = 5) {
        Build();
        for (int i = 0; i < frames; ++i) {
            runtime->Frame(1.0 / 30);
        }
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            runtime->Frame(1.0 / 30);
        }
    }

    Dovrak::Engine::Editable::LevelCommonData& Level() { return *scene.app->GetLevelData(); }
    Dovrak::IdleGameEngine::IdleCommonData& Idle() { return *scene.app->GetIdleData(); }
    std::filesystem::path SavePath() const { return dataDir / "gameData.zvk"; }
    bool Delivered(Dovrak::Engine::Core::Notification n) const {
        return std::find(delivered.begin(), delivered.end(), n) != delivered.end();
    }

    std::filesystem::path dataDir;
    std::shared_ptr<Platform::FileSystem> files;  // the save's disk; the real one when empty
    std::shared_ptr<Platform::FakeClock> clock;
    std::vector<std::string> debugLog;
    Dovrak::Utilities::D::Sink previousDebugSink;
    std::shared_ptr<Platform::FakeRemoteConfigService> remoteConfig;
    Platform::RemoteConfigMap remoteValues;  // what the next Build's fetch brings
    // Web downloads of the next Build, made with its runtime; none when empty.
    std::function<std::shared_ptr<Platform::TextDownloader>(Platform::Runtime&)> makeDownloader;
    std::shared_ptr<Platform::AnalyticsSink> analytics;               // none when empty
    std::shared_ptr<const Platform::ServiceCredentials> credentials;  // none when empty
    // The purchase package of the next Build(), made on its runtime; none when empty.
    std::function<std::shared_ptr<Platform::PurchaseService>(Platform::Runtime&)> makePurchases;
    std::unique_ptr<Platform::Runtime> runtime;
    Brawnex::Scripts::SetupRelated::MainScene scene;
    std::vector<Dovrak::Engine::Core::Notification> delivered;
};

}  // namespace TestSupport
