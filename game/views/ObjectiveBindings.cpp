/*
 * Attaches scripts to objects of the layout and fills in the references between them. The pop-up
 * object gets two views, each bound to the same path and then stored in the UI elements holder,
 * through which other code reaches them. The tapper objects are found by path and get their press
 * scripts here.
 */
#include "game/views/ObjectiveBindings.hpp"

#include <string>
#include <utility>

#include "game/data/UiElementsHolder.hpp"
#include "game/views/ObjectivesView.hpp"
#include "game/views/PopUpViews.hpp"
#include "game/views/TapperPress.hpp"
#include "game/views/UpdateScreenElements.hpp"
#include "idle_engine/IdleEnums.hpp"

namespace Brawnex::Scripts::ViewRelated {

namespace {

using Dovrak::IdleGameEngine::TapperType;

// The press, its handler and the effect all go on the tap object, and the handler is pointed at
// the other two.
void BindTapperPress(const ViewBinder& b, const std::string& path, TapperType type) {
    Platform::SceneObject* tap = b.Object(path).Get();
    if (tap == nullptr) {
        return;  // the binder has logged it
    }
    auto& press = tap->AddComponent<TapperPress>();
    press.type = type;
    auto& handler = tap->AddComponent<TapperPressHandler>();
    handler.press = &press;
    handler.buttonPressEffect = &tap->AddComponent<Dovrak::UIPresets::ButtonPressEffect>();
}

}  // namespace

void BindObjectivesAndTapperPresses(const ViewBinder& b, Data::UiElementsHolder& ui) {
    constexpr const char* kPath = "PopUps/Objectives";
    auto& popUp = AddView<MiscellaneousPopUpView>(b, kPath);
    popUp.Bind(b, kPath);
    ui.trainerPopUp = &popUp;
    auto& objectives = AddView<ObjectivesView>(b, kPath);
    objectives.Bind(b, kPath);
    ui.objectivesViewHandler = &objectives;
    if (auto* labels = ui.screenElementsUpdater.Get()) {
        // The clock is appended, so binding twice would list it twice.
        for (ObjRef& clock : b.Objects({"PopUps/Objectives/Panel/Clock/Value"})) {
            labels->objectiveTimerClockTexts.push_back(std::move(clock));
        }
    }
    BindTapperPress(b, "Tappers/Stamina/Tap", TapperType::Stamina);
    BindTapperPress(b, "Tappers/Speed/Tap", TapperType::Speed);
}

void BindMuscleTapperPresses(const ViewBinder& b) {
    BindTapperPress(b, "Screen/Tappers/Energy/Tap", TapperType::Energy);
    BindTapperPress(b, "Screen/Tappers/Power/Tap", TapperType::Power);
}

}  // namespace Brawnex::Scripts::ViewRelated
