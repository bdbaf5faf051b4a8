/*
 * Draws the progress of the current repetition as a fill and a marker, and sends off the fliers
 * when a repetition ends. Both handlers ignore the notification's data; the amount is read from
 * the level data on each change.
 */
#include "game/views/MuscleTapRepView.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/ApplicationGame.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/views/FlyEffectGraphic.hpp"
#include "platform/core/view/Canvas.hpp"

namespace Brawnex::Scripts::ViewRelated {

using Dovrak::Engine::Core::Handle;
using Dovrak::Engine::Core::Notification;

Dovrak::Engine::Core::HandlerTable MuscleTapRepView::Handlers() const {
    using C = MuscleTapRepView;
    static constexpr auto kRows = Dovrak::Engine::Core::HandlerRows<C>({
        {Notification::UpdateExerciseTapperView, Handle<&C::OnFillChanged>},
        {Notification::RepFinished, Handle<&C::OnRep>},
    });
    return kRows;
}

void MuscleTapRepView::SetView() {
    const auto* data = App()->GetLevelData();
    // A fill from a bad remote value (not a number) reads as an empty meter.
    const float amount = std::isfinite(data->currentFillAmount) ? data->currentFillAmount : 0.0f;
    // Set before the marker's objects are checked, so the fill works even where the marker is not
    // bound.
    SetFill(blueFill, amount);
    Platform::SceneObject* marker = indicator.Get();
    const Platform::SceneObject* begin = indicatorBegin.Get();
    const Platform::SceneObject* end = indicatorEnd.Get();
    if (marker == nullptr || begin == nullptr || end == nullptr) {
        return;
    }
    const float t = std::clamp(amount, 0.0f, 1.0f);
    // Both ends are taken in canvas coordinates and the result is turned back into the marker's
    // own, so the three need not share a parent. With ends at x 100 and 300, an amount of 0.25
    // puts the marker's centre at 150.
    const Platform::Vector2 a = Platform::CanvasCentreOf(*begin);
    const Platform::Vector2 b = Platform::CanvasCentreOf(*end);
    marker->localPosition = Platform::LocalPositionForCanvasCentre(
        *marker, {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
}

void MuscleTapRepView::OnRepFinished() {
    for (const auto& flier : fliersOnRepComplete) {
        if (FlyEffectGraphic* f = flier.Get()) {
            f->StartObjectsToFly();
        }
    }
}

}  // namespace Brawnex::Scripts::ViewRelated
