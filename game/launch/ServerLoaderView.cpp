/*
 * Animates the fetching label for as long as another object is visible. Each frame Update compares
 * that object's state with _isLoadingOn and calls Show or Hide only on a change. Show starts the
 * Dots routine, which counts whole seconds and rewrites the text, and Hide stops it and resets the
 * counters.
 */
#include "game/launch/ServerLoaderView.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/view/UiLayout.hpp"

namespace Brawnex::Scripts::LoadingSceneRelated {

void ServerLoaderView::Update() {
    const Platform::SceneObject* shown = shownObject.Get();
    // A watched object that no longer exists counts as hidden, so the routine is stopped then as
    // well.
    const bool visible = shown != nullptr && shown->IsActiveInHierarchy();
    if (visible && !_isLoadingOn) {
        Show();
    } else if (!visible && _isLoadingOn) {
        Hide();
    }
}

void ServerLoaderView::Show() {
    if (_isLoadingOn) {
        return;
    }
    _isLoadingOn = true;
    // Over the screens, which were built after it.
    if (Platform::SceneObject* shown = shownObject.Get(); shown != nullptr) {
        // The last index is the sibling count less one, so 2 among three. An object without a
        // parent is ordered among the scene's roots instead.
        const std::size_t last = shown->GetParent() != nullptr
                                     ? shown->GetParent()->GetChildren().size() - 1
                                     : GetScene().GetRoots().size() - 1;
        shown->SetSiblingIndex(last);
    }
    _currentSecondFraction = 0;
    _currentSecondsElapsed = 0;
    _serverText = kText;
    SetText(_serverText);
    routine_ = StartRoutine(Dots());
}

void ServerLoaderView::Hide() {
    // Only a running routine is stopped, but the text and counters are reset either way, so a
    // repeated call is harmless.
    if (_isLoadingOn) {
        StopRoutine(routine_);
    }
    _isLoadingOn = false;
    _currentSecondFraction = 0;
    _currentSecondsElapsed = 0;
    _serverText = kText;
    SetText(_serverText);
}

Platform::Routine ServerLoaderView::Dots() {
    while (true) {
        co_await Platform::NextFrame{};
        // Unscaled time keeps the dots moving when the game's time is slowed or paused.
        _currentSecondFraction += GetTime().unscaledDeltaTime;
        // A long frame is paid out in whole seconds: 2.5 adds two dots and carries 0.5 over.
        while (_currentSecondFraction >= 1) {
            _currentSecondFraction -= 1;
            ++_currentSecondsElapsed;
            // With a limit of 4, seconds one to four show one to four dots and the fifth clears
            // them, so a cycle lasts five seconds.
            if (_currentSecondsElapsed > _secondsToReset) {
                _currentSecondsElapsed = 0;
                _serverText = kText;
            } else {
                _serverText += ".";
            }
        }
        SetText(_serverText);
    }
}

void ServerLoaderView::SetText(const std::string& text) {
    if (Platform::TextLabel* label = _serverDataText.Get(); label != nullptr) {
        label->text = text;
    }
}

Platform::SceneObject& ComposeServerFetchLabel(Platform::Scene& scene,
                                               const std::filesystem::path& assetsFolder) {
    Platform::SceneObject* shown = nullptr;
    if (auto layout = Platform::LoadUiLayout(scene, assetsFolder / "ui" / "loading_fetch.json");
        layout) {
        shown = *layout;
    } else {
        Platform::Log::Error("Launch: " + layout.error().Text() + "; the fetching label is bare");
        shown = &scene.CreateObject("ServerFetch");
        // The child carries the same name as in the layout, so the lookup below works for both.
        shown->CreateChild("Text").AddComponent<Platform::TextLabel>();
    }
    shown->SetActive(false);
    Platform::SceneObject* textObject = Platform::FindPathOrLog(*shown, "Text");
    auto& view = scene.CreateObject("ServerLoader").AddComponent<ServerLoaderView>();
    view.shownObject = shown;
    view._serverDataText =
        textObject != nullptr ? textObject->GetComponent<Platform::TextLabel>() : nullptr;
    return *shown;
}

}  // namespace Brawnex::Scripts::LoadingSceneRelated
