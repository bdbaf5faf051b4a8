// Upgrade button looks from the activation state.
#include "game/views/IdleButtonViews.hpp"

#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/Helpers.hpp"
#include "game/data/TutorialData.hpp"
#include "idle_engine/ExerciseCatalogue.hpp"
#include "idle_engine/IdleCommonData.hpp"

namespace Brawnex::Scripts::ViewRelated {

namespace Idle = Dovrak::IdleGameEngine;
using Dovrak::Engine::Core::Notification;
using Idle::IdleUnitType;

// Turns the activation flags of the current level into one of four looks for each bound upgrade
// card, and decides which exercise card is visible at all. Notifications reach the controller,
// whose Refresh runs UpdateButton over its unit types and then ShowCurrentExerciseUpgradeButton;
// the handler finds a card's view through the holder, and the view switches its groups of objects.
// The type list stays empty until GameLoaded has been handled, so an earlier refresh changes no
// look. BindUpgradeCards builds this chain from the layout.
void IdleButtonView::SetLook(bool enabledLook, bool disabledLook, bool lockedLook,
                             bool completeLook) {
    SetActiveAll(enabledItems, enabledLook);
    SetActiveAll(disabledItems, disabledLook);
    SetActiveAll(lockedItems, lockedLook);
    SetActiveAll(completeItems, completeLook);
    // Follows the enabled look alone: false for a disabled, a locked and a complete button alike.
    isEnabled = enabledLook;
}

void IdleButtonView::EnableButton() {
    SetLook(true, false, false, false);
}
void IdleButtonView::DisableButton() {
    SetLook(false, true, false, false);
}
void IdleButtonView::LockButton() {
    SetLook(false, false, true, false);
}
void IdleButtonView::CompleteButton() {
    SetLook(false, false, false, true);
}

void IdleButtonView::Bind(const ViewBinder& b, std::string_view path) {
    const std::string p(path);
    enabledItems = b.Objects({p + "/Enabled"});
    disabledItems = b.Objects({p + "/Disabled"});
    completeItems = b.Objects({p + "/Complete"});
    // The stamina rate has no locked look.
    if (b.Root() != nullptr && b.Root()->Find(p + "/Locked") != nullptr) {
        lockedItems = b.Objects({p + "/Locked"});
    }
}

// The first entry of the type wins, so a second card bound with the same type is never reached
// from here. Null means the screen has no such card, and callers test for it.
IdleButtonView* IdleButtonViewHolder::GetIdleButton(IdleUnitType type) const {
    for (const IdleButton& button : idleButtons) {
        if (button.type == type) {
            return button.buttonView.Get();
        }
    }
    return nullptr;
}

void IdleButtonViewHandler::UpdateButton(IdleUnitType type) {
    IdleButtonViewHolder* holder = buttonsHolder.Get();
    IdleButtonView* view = holder == nullptr ? nullptr : holder->GetIdleButton(type);
    Idle::IdleLevel* level = App()->GetIdleData()->GetCurrentLevel();
    // A type without a card is skipped here, which lets Refresh run over the whole range of types
    // on any screen.
    if (view == nullptr || level == nullptr) {
        return;
    }
    // The two boosts keep their flags on the level itself, not in an IdleInfo, so they are handled
    // before GetCorrectInfo is asked.
    if (type == IdleUnitType::StaminaIncrement || type == IdleUnitType::EnergyIncrement) {
        const bool stamina = type == IdleUnitType::StaminaIncrement;
        const bool affordable =
            stamina ? level->isUnitBoostAffordable : level->isEnergyBoostAffordable;
        const bool completed =
            stamina ? level->isUnitBoostCompleted : level->isEnergyBoostCompleted;
        // Affordable is tested before completed here, while the exercises below test complete
        // first: a boost with both flags set shows Enabled.
        if (affordable) {
            view->EnableButton();
        } else if (completed) {
            view->CompleteButton();
        } else {
            view->DisableButton();
        }
        return;
    }
    const Idle::IdleInfo* info = level->GetCorrectInfo(type);
    if (info == nullptr) {
        return;
    }
    const Idle::IdleActivation& activation = info->idleActivation;
    // The order decides when flags overlap: an exercise that is affordable but not unlocked shows
    // Locked, and a complete one shows Complete whatever the other two say.
    if (activation.isComplete) {
        view->CompleteButton();
    } else if (!activation.isUnlocked) {
        view->LockButton();
    } else if (activation.isAffordable) {
        view->EnableButton();
    } else {
        view->DisableButton();
    }
}

void IdleButtonViewHandler::HideAllTrainingInfos() {
    IdleButtonViewHolder* holder = buttonsHolder.Get();
    if (holder == nullptr) {
        return;
    }
    // Walks the exercise catalogue, not the holder's list, so a card whose type is not in the
    // catalogue keeps its visibility.
    for (const Idle::ExerciseEntry& exercise : Idle::kExerciseCatalogue) {
        if (IdleButtonView* view = holder->GetIdleButton(exercise.type)) {
            Dovrak::Engine::Core::Hide(&view->GetSceneObject());
        }
    }
}

void IdleButtonViewHandler::ShowCurrentExerciseUpgradeButton() {
    // Hiding comes first so that each early return below leaves the exercise cards hidden instead
    // of showing the previous one.
    HideAllTrainingInfos();
    const Idle::IdleLevel* level = App()->GetIdleData()->GetCurrentLevel();
    IdleButtonViewHolder* holder = buttonsHolder.Get();
    if (level == nullptr || holder == nullptr) {
        return;
    }
    const IdleUnitType current = level->currentExercise;
    if (current == IdleUnitType::None || current == IdleUnitType::StaminaIncrement) {
        return;
    }
    // The treadmill's card stays hidden until the speed upgrade tutorial is complete; other
    // exercises do not wait for it.
    if (current == IdleUnitType::Treadmill &&
        !App()->GetTutorialData()->IsTutorialComplete(Data::TutorialType::UpgradeSpeed)) {
        return;
    }
    if (IdleButtonView* view = holder->GetIdleButton(current)) {
        Dovrak::Engine::Core::Show(&view->GetSceneObject());
    }
}

Dovrak::Engine::Core::HandlerTable IdleButtonsViewController::Handlers() const {
    using C = IdleButtonsViewController;
    using Dovrak::Engine::Core::Handle;
    static constexpr auto kRows = Dovrak::Engine::Core::HandlerRows<C>({
        {Notification::GameLoaded, Handle<&C::OnGameLoaded>},
        {Notification::SetUi, Handle<&C::OnButtonsMayChange>},
        {Notification::IdleButtonsUpdated, Handle<&C::OnButtonsMayChange>},
    });
    return kRows;
}

void IdleButtonsViewController::OnGameLoaded(const Dovrak::Engine::Core::NotificationParam*) {
    // Cleared first, so that a second GameLoaded does not list each type twice.
    unitTypes.clear();
    // Counts through the enum's integer values, so a new unit type is refreshed only if its value
    // lies between None and EnergyIncrement.
    for (auto i = static_cast<int>(IdleUnitType::None);
         i <= static_cast<int>(IdleUnitType::EnergyIncrement); ++i) {
        unitTypes.push_back(static_cast<IdleUnitType>(i));
    }
}

void IdleButtonsViewController::OnButtonsMayChange(const Dovrak::Engine::Core::NotificationParam*) {
    Refresh();
}

void IdleButtonsViewController::Refresh() {
    IdleButtonViewHandler* handler = idleButtonsViewHandler.Get();
    if (handler == nullptr) {
        return;
    }
    for (IdleUnitType unitType : unitTypes) {
        if (unitType != IdleUnitType::None) {
            handler->UpdateButton(unitType);
        }
    }
    // The looks are set for hidden cards too, so the card shown here already has its current look.
    handler->ShowCurrentExerciseUpgradeButton();
}

void BindUpgradeCards(Dovrak::Engine::Core::ApplicationGame& app, const ViewBinder& b,
                      std::string_view folder, const std::vector<UpgradeCard>& cards) {
    auto& holder = AddView<IdleButtonViewHolder>(b, folder);
    for (const UpgradeCard& card : cards) {
        const std::string path = std::string(folder) + "/" + card.name;
        auto& view = AddView<IdleButtonView>(b, path);
        view.Bind(b, path);
        holder.idleButtons.push_back({card.type, &view});
    }
    auto& handler = AddView<IdleButtonViewHandler>(b, folder);
    handler.buttonsHolder = &holder;
    auto& controller = AddView<IdleButtonsViewController>(b, folder);
    controller.idleButtonsViewHandler = &handler;
    // The controller joins the list last, when its handler and the holder are already linked.
    app.controllers->emplace_back(&controller);
}

}  // namespace Brawnex::Scripts::ViewRelated
