// The window's life as the app's: minimising pauses the game (it saves),
// restoring resumes it, closing pauses first and then quits.
#include <gtest/gtest.h>

#include "platform/core/TestComponents.hpp"
#include "platform/sdl/AppLifecycle.hpp"

namespace {

using namespace TestSupport;
using Platform::WindowEvent;

class PauseProbe : public Platform::Component {
public:
    explicit PauseProbe(CallLog& log) : log_(log) {}

protected:
    void OnApplicationPause(bool paused) override { log_.push_back(paused ? "pause" : "resume"); }

private:
    CallLog& log_;
};

class Lifecycle : public SceneFixture {
protected:
    Lifecycle() {
        scene.CreateObject("game").AddComponent<PauseProbe>(log);
        scene.Activate();
    }
    Platform::AppLifecycle lifecycle{runtime};
};

TEST_F(Lifecycle, MinimiseRestoreAndCloseMapToPauseResumeAndAFinalPause) {
    lifecycle.On(WindowEvent::Restored);  // already in front: nothing
    lifecycle.On(WindowEvent::Minimised);
    EXPECT_TRUE(lifecycle.IsInBackground());
    EXPECT_TRUE(runtime.IsApplicationPaused());
    lifecycle.On(WindowEvent::Hidden);  // still away: told once
    lifecycle.On(WindowEvent::Restored);
    lifecycle.On(WindowEvent::Shown);
    EXPECT_FALSE(lifecycle.IsInBackground());
    EXPECT_FALSE(lifecycle.ShouldQuit());
    lifecycle.On(WindowEvent::CloseRequested);
    EXPECT_TRUE(lifecycle.ShouldQuit());
    EXPECT_TRUE(runtime.IsApplicationPaused());
    lifecycle.On(WindowEvent::Restored);  // a closing app does not come back
    EXPECT_EQ(log, (CallLog{"pause", "resume", "pause"}));
}

TEST_F(Lifecycle, ClosingAMinimisedWindowDoesNotPauseTwice) {
    lifecycle.On(WindowEvent::Minimised);
    lifecycle.On(WindowEvent::CloseRequested);
    EXPECT_TRUE(lifecycle.ShouldQuit());
    EXPECT_EQ(log, (CallLog{"pause"}));
}

}  // namespace
