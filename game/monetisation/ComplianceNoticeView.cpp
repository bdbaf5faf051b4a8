/*
 * Builds the notice panel and moves it between its hidden and shown places with one routine at a
 * time. Show and hide notifications pick a direction, the routine changes the offset frame by
 * frame, and its end updates the state and the shared isComplianceShowing flag before telling the
 * bus. BuildNotice has to run first for anything to be visible.
 */
#include "game/monetisation/ComplianceNoticeView.hpp"

#include <algorithm>

#include "engine/core/ApplicationGame.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/TextLabel.hpp"
#include "platform/core/view/Image.hpp"

namespace Brawnex::Scripts::ViewRelated {

using Dovrak::Engine::Core::Notification;

namespace {

// With y 60 and height 150 the hidden offset below is -230, which puts the panel's bottom edge at
// -20.
constexpr Platform::Rect kPanel{90, 60, 900, 150};
// Far enough up that the panel is wholly above the canvas.
constexpr float kHiddenOffset = -(kPanel.y + kPanel.height + 20);

}  // namespace

void ComplianceNoticeView::BuildNotice(Platform::SceneObject& root) {
    Platform::SceneObject& panel = root.CreateChild("Panel");
    panel.rect = kPanel;
    auto& image = panel.AddComponent<Platform::Image>();
    image.color = Platform::Color{24, 24, 32, 235};
    image.shape = Platform::ImageShape::RoundedRect;
    image.cornerRadius = 28;
    image.blocksInput = false;
    Platform::SceneObject& text = panel.CreateChild("Text");
    text.rect = {0, 0, kPanel.width, kPanel.height};
    auto& label = text.AddComponent<Platform::TextLabel>();
    label.text = kText;
    label.fontSize = 56;
    label.bold = true;
    notice_ = &root;
    SetOffset(0);
    root.SetActive(false);
}

Dovrak::Engine::Core::HandlerTable ComplianceNoticeView::Handlers() const {
    using C = ComplianceNoticeView;
    using N = Notification;
    using Dovrak::Engine::Core::Handle;
    static constexpr auto kRows = Dovrak::Engine::Core::HandlerRows<C>({
        {N::ShowAdComplianceScreen, Handle<&C::OnShow>},
        {N::HideAdComplianceScreen, Handle<&C::OnHide>},
    });
    return kRows;
}

void ComplianceNoticeView::OnShow(Param) {
    if (state_ == State::SlidingIn || state_ == State::Shown) {
        return;
    }
    // If the notice object is gone, the slide still runs on shown_ alone, so the state, the flag
    // and the notifications advance as usual.
    if (Platform::SceneObject* notice = notice_.Get()) {
        notice->SetActive(true);
    }
    // Stops a slide out that may still be running; two slides at once would pull shown_ in
    // opposite directions.
    StopRoutine(slide_);
    state_ = State::SlidingIn;
    slide_ = StartRoutine(Slide(true));
}

void ComplianceNoticeView::OnHide(Param) {
    if (state_ == State::Hidden || state_ == State::SlidingOut) {
        return;
    }
    StopRoutine(slide_);
    state_ = State::SlidingOut;
    slide_ = StartRoutine(Slide(false));
}

Platform::Routine ComplianceNoticeView::Slide(bool in) {
    // Starts from the present shown_, so a reversed slide does not jump: hidden at 0.4, the notice
    // needs only 0.1 seconds to leave.
    while (in ? shown_ < 1 : shown_ > 0) {
        co_await Platform::NextFrame{};
        // A frame of 0.05 seconds moves the notice by 0.2, so a full slide takes five such frames.
        // The clamp below makes the last step land exactly on 0 or 1, which ends the loop.
        const float step = GetRuntime().GetTime().unscaledDeltaTime / kSlideSeconds;
        SetOffset(std::clamp(shown_ + (in ? step : -step), 0.0f, 1.0f));
    }
    // The id, the state and the flag are settled before the notification goes out, so a handler
    // that shows or hides the notice in reply meets the finished state.
    slide_ = 0;
    auto* data = App()->GetLevelData();
    if (in) {
        state_ = State::Shown;
        data->isComplianceShowing = true;
        App()->Notify(Notification::ComplianceShowing);
    } else {
        state_ = State::Hidden;
        if (Platform::SceneObject* notice = notice_.Get()) {
            notice->SetActive(false);
        }
        data->isComplianceShowing = false;
        App()->Notify(Notification::ComplianceHidden);
    }
}

void ComplianceNoticeView::SetOffset(float shown) {
    shown_ = shown;
    if (Platform::SceneObject* notice = notice_.Get()) {
        notice->localPosition.y = kHiddenOffset * (1 - shown);
    }
}

}  // namespace Brawnex::Scripts::ViewRelated
