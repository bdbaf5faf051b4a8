/*
 * Runs a consent screen with two switches and a validate button. Bind looks up the parts and
 * connects the buttons, so it must run before clicks can have an effect. The toggles change a
 * value and call Refresh, which brings the fills, knobs, warning and button in line with the
 * current state. Validate closes the screen and then runs the static callback, which carries the
 * consent onwards.
 */
#include "game/launch/GDPRView.hpp"

#include <algorithm>

#include "engine/core/D.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/view/UiLayout.hpp"

namespace Brawnex::Scripts::LoadingSceneRelated {

using Dovrak::Utilities::D;

namespace {

// Returns null and clears complete when the object or its component is missing. The flag is never
// set back to true, so one variable collects the result of a whole series of lookups.
template <class T>
T* PartAt(Platform::SceneObject& root, const char* path, bool& complete) {
    Platform::SceneObject* object = Platform::FindPathOrLog(root, path);
    T* part = object != nullptr ? object->GetComponent<T>() : nullptr;
    if (part == nullptr) {
        complete = false;
        if (object != nullptr) {
            D::LogError(std::string("GDPRView: ") + path + " lacks its component", object);
        }
    }
    return part;
}

}  // namespace

bool GDPRView::Bind() {
    Platform::SceneObject& root = GetSceneObject();
    bool complete = true;
    confirmSlider = PartAt<Platform::Button>(root, kConfirmSlider, complete);
    consentSlider = PartAt<Platform::Button>(root, kConsentSlider, complete);
    confirmSliderFill = PartAt<Platform::Image>(root, kConfirmFill, complete);
    consentSliderFill = PartAt<Platform::Image>(root, kConsentFill, complete);
    warningText = PartAt<Platform::TextLabel>(root, kWarning, complete);
    privatePolicyLink = PartAt<Platform::Button>(root, kPolicyLink, complete);
    validateBtn = PartAt<Platform::Button>(root, kValidate, complete);
    popupTransform = Platform::FindPathOrLog(root, kPopup);
    // The listeners live as long as the buttons, which live as long as the screen.
    const Platform::Ref<GDPRView> self(this);
    // This helper is used only within Bind, so it may hold self by reference; the listener
    // outlives Bind and therefore takes its own copy.
    const auto on = [&self](Platform::Ref<Platform::Button>& button, void (GDPRView::*action)()) {
        if (Platform::Button* b = button.Get(); b != nullptr) {
            b->AddListener([self, action] {
                 if (GDPRView* view = self.Get(); view != nullptr) {
                     (view->*action)();
                 }
             }).Release();
        }
    };
    on(confirmSlider, &GDPRView::ToggleConfirm);
    on(consentSlider, &GDPRView::ToggleConsent);
    on(privatePolicyLink, &GDPRView::OpenPrivacyPolicy);
    on(validateBtn, &GDPRView::Validate);
    Refresh();
    return complete;
}

void GDPRView::Start() {
    // A popup narrower than the reference width is laid out at a larger
    // reference resolution, so the popup keeps its proportions.
    if (Platform::SceneObject* popup = popupTransform.Get();
        popup != nullptr && popup->rect.width > 0 && popup->rect.width < 1125) {
        canvasScaler.referenceWidth = 1125;
        // A popup 900 wide gives 1125 / 900 * 2000 = 2500. The test for a width above 0 keeps the
        // division valid.
        canvasScaler.referenceHeight = 1125.0f / popup->rect.width * 2000.0f;
        GetSceneObject().SetActive(false);
        GetSceneObject().SetActive(true);
    }
    Refresh();
}

void GDPRView::ToggleConfirm() {
    // Any value other than 1 counts as off and becomes 1.
    confirmValue = confirmValue == 1 ? 0 : 1;
    Refresh();
}

void GDPRView::ToggleConsent() {
    consentValue = consentValue == 1 ? 0 : 1;
    Refresh();
}

void GDPRView::OpenPrivacyPolicy() {
    if (urlOpener) {
        urlOpener->Open(privacyPolicyUrl);
    } else {
        D::LogWarning("GDPRView: no way to open " + privacyPolicyUrl, this);
    }
}

void GDPRView::Validate() {
    if (!IsValidateEnabled()) {
        return;
    }
    D::Log("VALIDATED", this);
    // Taken first: the callback may open another screen, which sets its own.
    const std::function<void()> run = std::move(callback);
    // A moved-from std::function is valid but its content is unspecified, so it is emptied
    // explicitly to keep this consent from running twice.
    callback = nullptr;
    // The callback was moved into a local, so running it after this call does not need the view
    // any more.
    GetScene().Destroy(GetSceneObject());
    if (run) {
        run();
    }
}

// Each part is tested for null because Bind keeps going when a lookup fails, and the parts it did
// find must still be updated.
void GDPRView::Refresh() {
    const auto show = [](Platform::Image* fill, int value) {
        if (fill == nullptr) {
            return;
        }
        fill->SetFillAmount(value == 1 ? 1.0f : 0.0f);
        // The knob, when the layout has one, sits at the end the switch is at.
        Platform::SceneObject* track = fill->GetSceneObject().GetParent();
        Platform::SceneObject* knob = track != nullptr ? track->Find("Knob") : nullptr;
        if (knob != nullptr) {
            // With a track of 100 by 40 and a knob of 32 by 32 the margin is 4, so the knob's x is
            // 4 when off and 100 - 32 - 4 = 64 when on. A knob too large for its track gets no
            // negative margin and never moves left of it.
            const float margin = std::max(0.0f, (track->rect.height - knob->rect.height) / 2);
            knob->rect.x = value == 1
                               ? std::max(margin, track->rect.width - knob->rect.width - margin)
                               : margin;
        }
    };
    show(confirmSliderFill.Get(), confirmValue);
    show(consentSliderFill.Get(), consentValue);
    // One value drives the warning, the button's interactable state and its colour, so the three
    // cannot disagree.
    const bool live = IsValidateEnabled();
    if (Platform::TextLabel* warning = warningText.Get(); warning != nullptr) {
        warning->alpha = live ? 0.0f : 1.0f;
    }
    if (Platform::Button* button = validateBtn.Get(); button != nullptr) {
        button->interactable = live;
        if (auto* look = button->GetComponent<Platform::Image>(); look != nullptr) {
            look->color = live ? okColor : greyColor;
        }
    }
}

}  // namespace Brawnex::Scripts::LoadingSceneRelated
