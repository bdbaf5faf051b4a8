// The views that answer a press of their own object's button: they listen
// once, and a press after the view is gone does nothing.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/D.hpp"
#include "platform/core/Button.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/Subscription.hpp"

namespace Brawnex::Scripts::ViewRelated {

// Calls `press` (OnClick unless told) on each press of the element's button;
// a second call while listening changes nothing, and an object without a
// button logs `what` and is left alone.
template <class T>
void ListenToButton(T& element, Platform::Subscription& click, std::string_view what,
                    void (T::*press)() = &T::OnClick) {
    if (click.IsActive()) {
        return;
    }
    auto* button = element.template GetComponent<Platform::Button>();
    if (button == nullptr) {
        Dovrak::Utilities::D::LogError(std::string(what) + " has no button to listen to",
                                       &element);
        return;
    }
    click = button->AddListener([self = Platform::Ref<T>(&element), press] {
        if (T* live = self.Get()) {
            (live->*press)();
        }
    });
}

}  // namespace Brawnex::Scripts::ViewRelated
