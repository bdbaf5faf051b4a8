/*
 * Maps each haptic notification to a kind and plays the pulse tuned for that kind. The handlers
 * check the player's vibration setting; PlayHaptic does not, so a direct call vibrates regardless
 * of it.
 */
#include "engine/editable/HapticFeedbackController.hpp"

#include "engine/core/ApplicationGame.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "platform/core/Runtime.hpp"

namespace Dovrak::Engine::Editable {

using Core::Notification;

Core::HandlerTable HapticFeedbackController::Handlers() const {
    using C = HapticFeedbackController;
    using N = Notification;
    using K = HapticKind;
    using Core::Handle;
    static constexpr auto kRows = Core::HandlerRows<C>({
        {N::HapticSelectionChange, Handle<&C::OnHaptic<K::Selection>>},
        {N::HapticImpactLight, Handle<&C::OnHaptic<K::LightImpact>>},
        {N::HapticImpactMedium, Handle<&C::OnHaptic<K::MediumImpact>>},
        {N::HapticImpactHeavy, Handle<&C::OnHaptic<K::HeavyImpact>>},
        {N::HapticSuccess, Handle<&C::OnHaptic<K::Success>>},
        {N::HapticWarning, Handle<&C::OnHaptic<K::Warning>>},
        {N::HapticFailure, Handle<&C::OnHaptic<K::Failure>>},
        {N::HapticSoft, Handle<&C::OnHaptic<K::SoftImpact>>},
        {N::HapticRigid, Handle<&C::OnHaptic<K::RigidImpact>>},
    });
    return kRows;
}

// The kind is a template argument, so one body serves all rows and the param goes unused. Without
// level data the setting is unknown and nothing is played.
template <HapticKind Kind>
void HapticFeedbackController::OnHaptic(const Core::NotificationParam*) {
    const LevelCommonData* level = App()->GetLevelData();
    if (level != nullptr && level->IsVibrationOn()) {
        PlayHaptic(Kind);
    }
}

void HapticFeedbackController::PlayHaptic(HapticKind kind) {
    // A negative kind turns into a huge unsigned index, so this one comparison rejects values on
    // both sides of the range.
    const auto index = static_cast<std::size_t>(kind);
    if (index >= pulses.size()) {
        return;
    }
    const HapticPulse& pulse = pulses[index];
    GetRuntime().GetHaptics().Rumble(HapticKindName(kind), pulse.strength, pulse.milliseconds);
}

void HapticFeedbackController::AddToAndroidManifest() {
    PlayHaptic(HapticKind::Vibration);
}

}  // namespace Dovrak::Engine::Editable
