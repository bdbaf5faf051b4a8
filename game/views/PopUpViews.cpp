// Show and hide of the game's pop-up views.
#include "game/views/PopUpViews.hpp"

#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/Helpers.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/views/NumberForms.hpp"

namespace Brawnex::Scripts::ViewRelated {

namespace {

// The group is switched on before the animation restarts, because a hidden object runs nothing.
void ShowWithEntrance(const ObjRefs& bgs, const ObjRef& panel) {
    ShowAll(bgs);
    RestartAnimation(panel, kEntrance);
}

// The zero scale keeps the panel from appearing at full size for a moment when the group is next
// switched on.
void HideAndShrink(const ObjRefs& bgs, const ObjRef& panel) {
    HideAll(bgs);
    SetScale(panel, 0);
}

std::string Join(std::string_view path, std::string_view child) {
    return std::string(path) + "/" + std::string(child);
}

}  // namespace

void MiscellaneousPopUpView::ShowPopUp() {
    ShowWithEntrance(bgs, bg);
}
void MiscellaneousPopUpView::HidePopUp() {
    HideAndShrink(bgs, bg);
}
// The backdrop group is the object at the path itself, which is also the panel's parent, so hiding
// the group takes the panel along.
void MiscellaneousPopUpView::Bind(const ViewBinder& binder, std::string_view path) {
    bgs = {binder.Object(path)};
    bg = binder.Object(Join(path, "Panel"));
}

void CoolDownPopUpView::ShowPopUp() {
    // All four pictures are hidden first, since an earlier show may have left a different one on.
    for (const ObjRef* picture :
         {&staminaCoolDown, &speedCoolDown, &energyCoolDown, &powerCoolDown}) {
        Dovrak::Engine::Core::Hide(picture->Get());
    }
    using Dovrak::IdleGameEngine::TapperType;
    // The tapper is read from the level data at this moment, so it has to be stored there before
    // the pop-up is shown.
    switch (App()->GetLevelData()->coolDownTapper) {
        case TapperType::Stamina:
            Dovrak::Engine::Core::Show(staminaCoolDown.Get());
            break;
        case TapperType::Speed:
            Dovrak::Engine::Core::Show(speedCoolDown.Get());
            break;
        case TapperType::Energy:
            Dovrak::Engine::Core::Show(energyCoolDown.Get());
            break;
        case TapperType::Power:
            Dovrak::Engine::Core::Show(powerCoolDown.Get());
            break;
        // For another tapper value the pop-up still opens, just without a picture.
        default:
            break;
    }
    // The qualified name calls the base version; a plain call would come back to this override
    // without end.
    MiscellaneousPopUpView::ShowPopUp();
}

// Bind is not virtual. It must be called on the concrete type, or only the backdrop and panel are
// bound and the pictures stay empty.
void CoolDownPopUpView::Bind(const ViewBinder& binder, std::string_view path) {
    MiscellaneousPopUpView::Bind(binder, path);
    staminaCoolDown = binder.Object(Join(path, "Panel/Stamina"));
    speedCoolDown = binder.Object(Join(path, "Panel/Speed"));
    energyCoolDown = binder.Object(Join(path, "Panel/Energy"));
    powerCoolDown = binder.Object(Join(path, "Panel/Power"));
}

// An amount of "25" becomes "25 Diamonds" or "25 Popularity". The inherited show without an
// argument leaves the previous text in place.
void DiamondsAddedPopUpView::ShowPopUp(std::string_view amount) {
    SetText(diamondsAddedText, std::string(amount) + (isPopularity ? " Popularity" : " Diamonds"));
    MiscellaneousPopUpView::ShowPopUp();
}

void DiamondsAddedPopUpView::Bind(const ViewBinder& binder, std::string_view path) {
    MiscellaneousPopUpView::Bind(binder, path);
    diamondsAddedText = binder.Object(Join(path, "Panel/Amount"));
}

void NonEnoughView::ShowPopUp() {
    ShowWithEntrance(bgs, bg);
}
void NonEnoughView::HidePopUp() {
    SetScale(bg, 0);
    HideAll(bgs);
}
void NonEnoughView::Bind(const ViewBinder& binder, std::string_view path) {
    bgs = {binder.Object(path)};
    bg = binder.Object(Join(path, "Panel"));
}

// The close button has its own entrance, so it is restarted separately; hiding shrinks only the
// panel, the button's parent.
void DehydrationPopUpView::ShowPopUp() {
    ShowAll(bgs);
    RestartAnimation(popUp, kEntrance);
    RestartAnimation(closeButton, kEntrance);
}
void DehydrationPopUpView::HidePopUp() {
    HideAndShrink(bgs, popUp);
}
void DehydrationPopUpView::Bind(const ViewBinder& binder, std::string_view path) {
    bgs = {binder.Object(path)};
    popUp = binder.Object(Join(path, "Panel"));
    closeButton = binder.Object(Join(path, "Panel/Close"));
}

void RehydrationPopUpView::ShowRehydration() {
    ShowWithEntrance(bgs, rehydration);
}
void RehydrationPopUpView::HideRehydration() {
    HideAndShrink(bgs, rehydration);
}
void RehydrationPopUpView::Bind(const ViewBinder& binder, std::string_view path) {
    bgs = {binder.Object(path)};
    rehydration = binder.Object(Join(path, "Panel"));
}

// The text is set before the panel appears, so the previous result never shows.
void TimeTravelPopUpView::ShowPopUp(std::string_view staminaText) {
    SetText(staminaEarned, staminaText);
    ShowWithEntrance(bgs, ttPopUp);
}
void TimeTravelPopUpView::HidePopUp() {
    HideAndShrink(bgs, ttPopUp);
}
void TimeTravelPopUpView::Bind(const ViewBinder& binder, std::string_view path) {
    bgs = {binder.Object(path)};
    ttPopUp = binder.Object(Join(path, "Panel"));
    staminaEarned = binder.Object(Join(path, "Panel/Earned"));
}

// The seconds are formatted as a duration and wrapped in a colour tag. The "#" is added here, so
// colorText must hold the bare hex digits.
void TimeTravelTutorialView::ShowPopUp(std::int32_t seconds, std::string_view stamina) {
    SetText(bodyText, "Do you want to Time Travel for <color=#" + colorText + ">" +
                          NumberForms::Duration(seconds) + "</color> and earn");
    SetText(staminaText, stamina);
    ShowWithEntrance(bgs, bg);
}
void TimeTravelTutorialView::HidePopUp() {
    HideAndShrink(bgs, bg);
}
void TimeTravelTutorialView::Bind(const ViewBinder& binder, std::string_view path) {
    bgs = {binder.Object(path)};
    bg = binder.Object(Join(path, "Panel"));
    bodyText = binder.Object(Join(path, "Panel/Body"));
    staminaText = binder.Object(Join(path, "Panel/Earn"));
}

void SettingsView::ShowSettings() {
    ShowWithEntrance(bgs, settings);
}
void SettingsView::HideSettings() {
    HideAndShrink(bgs, settings);
}
void SettingsView::Bind(const ViewBinder& binder, std::string_view path) {
    bgs = {binder.Object(path)};
    settings = binder.Object(Join(path, "Panel"));
}

}  // namespace Brawnex::Scripts::ViewRelated

namespace Brawnex::Scripts::ViewRelated {

// Does nothing unless the object is a direct child of the holder; a panel deeper inside a pop-up
// is ignored.
void PopUpShowOnTopView::BringForth(Platform::SceneObject& child) {
    Platform::SceneObject* holder = mainPopUpHolder.Get();
    if (holder == nullptr || child.GetParent() != holder) {
        return;
    }
    // With five children the last index is 4. The subtraction can't wrap below zero, because the
    // check above means the holder has at least this child.
    child.SetSiblingIndex(holder->GetChildren().size() - 1);
}

}  // namespace Brawnex::Scripts::ViewRelated
