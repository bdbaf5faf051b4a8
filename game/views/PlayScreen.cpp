// Builds the fat-burning play screen from its UI layout, gives every button
// its button script, binds the views to their objects and hands them to the
// UI elements holder, so the UI controller's handlers reach them.
#include "game/views/PlayScreen.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/ButtonScript.hpp"
#include "engine/editable/ButtonType.hpp"
#include "game/comfort/ComfortController.hpp"
#include "game/data/TuningLoader.hpp"
#include "game/data/TutorialData.hpp"
#include "game/data/UiElementsHolder.hpp"
#include "game/views/ClientViews.hpp"
#include "game/views/MuscleScreen.hpp"
#include "game/views/PlayScreenBindings.hpp"
#include "game/views/StoreView.hpp"
#include "game/views/TutorialButtonScript.hpp"
#include "idle_engine/IdleEnums.hpp"
#include "platform/core/Button.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/view/UiLayout.hpp"

namespace Brawnex::Scripts::ViewRelated {

namespace {

using Dovrak::Engine::Core::ApplicationGame;
using Dovrak::Engine::Editable::ButtonScript;
using Dovrak::Engine::Editable::ButtonType;

// The settings switches are the main scene's toggles; the layout's switch
// presses them.
constexpr const char* kToggleRoot = "SystemUi/Settings/";
// A button that only moves the tutorial on.
constexpr std::string_view kTutorialOnly = "Tutorial";
// A button whose view listens to it itself (the hidden gestures).
constexpr std::string_view kViewOnly = "View";

// The client cards of the chooser: "Choose<ClientType>".
std::optional<Dovrak::IdleGameEngine::IdleLevelClientType> ClientOfChooser(std::string_view name) {
    using C = Dovrak::IdleGameEngine::IdleLevelClientType;
    // The comparison is between texts, not pointers, and it needs the whole name: "ChooseMale"
    // gives C::Male, while "ChooseBlackMale" does not match that first card and goes on to its
    // own.
    for (const auto& [card, client] :
         {std::pair{"ChooseMale", C::Male}, std::pair{"ChooseFemale", C::Female},
          std::pair{"ChooseBlackMale", C::BlackMale},
          std::pair{"ChooseBlackFemale", C::BlackFemale}}) {
        if (name == card) {
            return client;
        }
    }
    // An empty result is the normal answer for other buttons; the hook then tries the name as the
    // next kind.
    return std::nullopt;
}

}  // namespace

// The default folder replaces an empty one before the rest is appended, so a folder "data" gives
// "data/ui/play_screen.json".
std::filesystem::path PlayScreenLayout(const std::filesystem::path& assetsFolder) {
    return (assetsFolder.empty() ? Data::DefaultAssetsFolder() : assetsFolder) / "ui" /
           "play_screen.json";
}

Platform::Result<void> BuildPlayScreen(Platform::Runtime& /*runtime*/, Platform::Scene& scene,
                                       const std::filesystem::path& assetsFolder) {
    ApplicationGame* app = scene.FindObjectOfType<ApplicationGame>();
    if (app == nullptr || app->GetUiElements() == nullptr) {
        return Platform::Error{
            {}, "the scene has no hub with a UI elements holder to bind the screen to"};
    }
    std::string unknownButtons;
    Platform::UiLayoutHooks hooks;
    hooks.onButton = [&scene, &unknownButtons](Platform::SceneObject& object,
                                               const std::string& name) {
        if (name.ends_with("Toggle")) {
            Platform::SceneObject* toggle = scene.Find(kToggleRoot + name);
            auto* target = toggle == nullptr ? nullptr : toggle->GetComponent<Platform::Button>();
            auto* button = object.GetComponent<Platform::Button>();
            if (target != nullptr && button != nullptr) {
                Platform::Ref<Platform::Button> ref(target);
                button
                    ->AddListener([ref] {
                        if (Platform::Button* b = ref.Get()) {
                            b->Click();
                        }
                    })
                    .Release();  // for the button's life; the reference guards the target
                BindToggleMirror(object, *toggle);
                return;
            }
        }
        if (Comfort::ComfortController::IsComfortButton(name)) {
            // The comfort rows are the scene's comfort controller's, found at
            // the press so a rebuilt scene's controller answers.
            if (auto* button = object.GetComponent<Platform::Button>()) {
                Platform::Ref<Platform::SceneObject> self(&object);
                button
                    ->AddListener([self, name] {
                        Platform::SceneObject* o = self.Get();
                        auto* comfort =
                            o == nullptr
                                ? nullptr
                                : o->GetScene().FindObjectOfType<Comfort::ComfortController>();
                        if (comfort != nullptr) {
                            comfort->Press(name);
                        }
                    })
                    .Release();
            }
            return;
        }
        if (const auto client = ClientOfChooser(name)) {
            // The client cards report their choice, then count as the tutorial's press.
            auto& chooser = object.AddComponent<ClientChooseClicker>();
            chooser.clientType = *client;
            chooser.Listen();
            object.AddComponent<TutorialRelated::TutorialButtonScript>().type =
                Data::TutorialType::CharacterChoose;
            return;
        }
        if (name == kTutorialOnly || name == kViewOnly) {
            return;  // the tutorial prompt counts its presses
        }
        const auto type = Dovrak::Engine::Editable::ButtonTypeFromName(name);
        if (!type) {
            unknownButtons += (unknownButtons.empty() ? "" : ", ") + name;
            return;
        }
        auto& script = object.AddComponent<ButtonScript>();
        script.type = *type;
        script.button = object.GetComponent<Platform::Button>();
    };
    const auto layout = PlayScreenLayout(assetsFolder);
    const Platform::UiLayoutResult result = Platform::LoadUiLayout(scene, layout, nullptr, hooks);
    if (!result) {
        return result.error();
    }
    if (!unknownButtons.empty()) {
        Platform::Log::Error(layout.string() + ": buttons with no button type: " + unknownButtons);
    }
    BindPlayScreen(*app, *result.value());
    if (const std::string store = BuildStore(*app, *result.value(), assetsFolder, hooks);
        !store.empty()) {
        Platform::Log::Error(store);
    }
    // Without its layout the muscle game still plays, on the fat-burning screen's pop-ups.
    if (const std::string muscle = BuildMuscleScreen(*app, *result.value(), assetsFolder, hooks);
        !muscle.empty()) {
        Platform::Log::Error(muscle);
    }
    // The tutorial's objects bound to the screens now that they exist; what
    // the screens lack is said here once, not by every step that would show
    // or hide it.
    if (auto* tutorial = app->GetTutorialData()) {
        const std::vector<std::string> missing = tutorial->ResolveSceneObjects(scene);
        if (!missing.empty()) {
            std::string line = "tutorial: " + std::to_string(missing.size()) +
                               " objects the tutorial names are not on the screens; its steps "
                               "leave them alone:";
            for (const std::string& m : missing) {
                line += " " + m + ";";
            }
            Platform::Log::Warning(line);
        }
    }
    return {};
}

}  // namespace Brawnex::Scripts::ViewRelated
