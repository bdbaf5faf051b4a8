// The loading scene's start of the cloud suite: the marker is left once the
// suite is ready, and the scene loader is let go after a timeout when it is not.
#include <gtest/gtest.h>

#include <memory>

#include "game/launch/RemoteConfigDataHolder.hpp"
#include "game/launch/RemoteConfigScript.hpp"
#include "platform/cloud/FakeRemoteConfigService.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Scene.hpp"

namespace {

using Brawnex::Scripts::LoadingSceneRelated::RemoteConfigDataHolder;
using Brawnex::Scripts::LoadingSceneRelated::RemoteConfigScript;
using Platform::DependencyStatus;
using Platform::FakeRemoteConfigService;
using Readiness = FakeRemoteConfigService::Readiness;

// At this length the 0.2 s readiness timeout set below falls at about six frames, between the four
// and eight that the timeout test runs.
constexpr double kFrame = 1.0 / 30;

struct LoadingScene {
    // Service, timeout and callbacks are all set before Activate(), so the script never runs
    // without them. The scene loader is replaced by two counters; their lambdas keep `this`, so
    // the object must not be moved.
    LoadingScene() {
        Platform::Scene& scene = runtime.NewScene("Loading");
        script = &scene.CreateObject("Launcher").AddComponent<RemoteConfigScript>();
        script->remoteConfigService = service;
        script->readinessTimeoutSeconds = 0.2f;
        script->sceneLoad.startVisualLoading = [this] { ++loadingStarted; };
        script->sceneLoad.setCloudLoaded = [this] { ++cloudLoaded; };
        scene.Activate();
        runtime.Frame(kFrame);
    }
    // Null until the marker exists somewhere in the current scene.
    RemoteConfigDataHolder* Holder() const {
        return runtime.GetScene()->FindObjectOfType<RemoteConfigDataHolder>();
    }

    Platform::Runtime runtime;
    std::shared_ptr<FakeRemoteConfigService> service = std::make_shared<FakeRemoteConfigService>();
    RemoteConfigScript* script = nullptr;
    int loadingStarted = 0;
    int cloudLoaded = 0;
};

TEST(RemoteConfigScript, ReadySuiteLeavesTheMarkerAndLetsTheLoaderGo) {
    LoadingScene s;
    s.service->readiness = Readiness::Later;
    s.script->StartGame();
    // Checked before any frame runs: the visible loading starts inside StartGame() and does not
    // wait for the suite.
    EXPECT_EQ(s.loadingStarted, 1);
    s.runtime.Frame(kFrame);
    EXPECT_EQ(s.cloudLoaded, 0);
    EXPECT_EQ(s.Holder(), nullptr);

    // The suite answers only now, within the timeout, so the loader is let go by the answer and
    // not by the time limit. One frame is enough for the script to act on it.
    s.service->AnswerNow();
    s.runtime.Frame(kFrame);
    EXPECT_EQ(s.cloudLoaded, 1);
    ASSERT_NE(s.Holder(), nullptr);
    EXPECT_TRUE(s.Holder()->IsRemoteConfigSet());
    EXPECT_EQ(s.Holder()->GetSceneObject().name, "RemoteConfigHolder");
    s.runtime.Frame(kFrame);
    EXPECT_EQ(s.cloudLoaded, 1) << "the loader is let go once";
}

// Covers no answer at all and an immediate answer that reports the suite as unavailable. The
// second does not let the loader go early: both wait out the timeout.
TEST(RemoteConfigScript, SuiteNotReadyLetsTheLoaderGoWithoutAMarker) {
    for (const Readiness readiness : {Readiness::Never, Readiness::Now}) {
        LoadingScene s;
        s.service->readiness = readiness;
        s.service->readinessStatus = DependencyStatus::UnavailableDisabled;
        s.script->StartGame();
        // Four frames are about 0.13 s, under the 0.2 s limit; four more make about 0.27 s, past
        // it.
        for (int i = 0; i < 4; ++i) {
            s.runtime.Frame(kFrame);
        }
        EXPECT_EQ(s.cloudLoaded, 0) << "still within the timeout";
        for (int i = 0; i < 4; ++i) {
            s.runtime.Frame(kFrame);
        }
        EXPECT_EQ(s.cloudLoaded, 1);
        EXPECT_EQ(s.Holder(), nullptr);
        EXPECT_FALSE(s.script->IsCloudInitialized());
    }
}

}  // namespace
