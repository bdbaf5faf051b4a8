// The "FETCHING DATA FROM SERVER" label shown while remote configuration
// loads: a dot more each second, back to none after `_secondsToReset`.
// It follows the shown flag of the object the UI controller switches
// (`UiElementsHolder::loadingServerFetch`), watched from an object that
// stays active, since an inactive object's components get no frames.
#pragma once

#include <filesystem>
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Routine.hpp"
#include "platform/core/TextLabel.hpp"

namespace Brawnex::Scripts::LoadingSceneRelated {

class ServerLoaderView : public Platform::Component {
public:
    static constexpr const char* kText = "FETCHING DATA FROM SERVER";

    Platform::Ref<Platform::TextLabel> _serverDataText;
    Platform::Ref<Platform::SceneObject> shownObject;  // the object the UI controller shows
    std::string _serverText = kText;
    bool _isLoadingOn = false;
    int _secondsToReset = 4;
    float _currentSecondFraction = 0;
    int _currentSecondsElapsed = 0;

    void Show();
    void Hide();

protected:
    void Update() override;

private:
    Platform::Routine Dots();
    void SetText(const std::string& text);
    Platform::RoutineId routine_{};
};

// Builds the label from ui/loading_fetch.json (a bare label when the layout
// cannot be read, logged) and its view; returns the object to show, hidden.
Platform::SceneObject& ComposeServerFetchLabel(Platform::Scene& scene,
                                               const std::filesystem::path& assetsFolder);

}  // namespace Brawnex::Scripts::LoadingSceneRelated
