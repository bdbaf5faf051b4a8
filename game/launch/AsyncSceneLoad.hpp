// The loading scene's progress bar and the switch to the main scene: the bar
// fills over `minimumTimer` seconds up to `fillUpto`; once the launch is
// ready (consent and app tracking) the main scene is asked for, and once the
// cloud suite is ready too the bar completes and the scene may activate.
//
// Only one scene lives at a time here, so the "background load" is a request
// the app reads after each frame: it builds the main scene when
// `SceneSwitch::allowSceneActivation` is set (never during a frame).
#pragma once

#include <memory>
#include <string>

#include "platform/core/Ref.hpp"
#include "platform/core/Routine.hpp"
#include "platform/core/view/Image.hpp"

namespace Brawnex::Scripts::LoadingSceneRelated {

// Shared between the loading scene and the app that switches scenes.
struct SceneSwitch {
    std::string sceneName;
    bool loadStarted = false;           // the main scene was asked for
    bool allowSceneActivation = false;  // the app may build and activate it now
    bool cloudReady = false;            // the suite was found ready here
    // How far the background load is: the app builds the scene at once on
    // activation, so a started load is at once as far as it goes before that.
    float Progress() const { return loadStarted ? 0.9f : 0.0f; }
};

class AsyncSceneLoad : public Platform::Component {
public:
    Platform::Ref<Platform::Image> loadFillImage;
    float minimumTimer = 1.0f;
    float fillUpto = 0.9f;
    float secondsWaitAfterLoad = 0.2f;

    float currentFill = 0;
    bool isLoaded = false;
    bool isSceneLoadStarted = false;
    bool isLoadReady = false;
    bool isGameReadyToSwitchScene = false;
    bool isCloudLoaded = false;
    bool IsCloudLoaded() const { return isCloudLoaded; }
    void SetIsCloudLoaded(bool value) { isCloudLoaded = value; }

    std::shared_ptr<SceneSwitch> sceneSwitch = std::make_shared<SceneSwitch>();

    // Starts the bar's sequence once; later calls are ignored.
    void StartVisualLoading();

private:
    Platform::Routine Flow();
    Platform::Routine Finish();
    void ShowFill();
    bool started_ = false;
};

}  // namespace Brawnex::Scripts::LoadingSceneRelated
