// The handful of scene operations every view uses, on plain scene objects:
// scale, named animations, labels, fill images, colours and animator
// parameters. Views hold objects, not renderer types, so they bind to any
// layout and run headless; this file is the one place that knows which
// platform component carries each of those properties.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.hpp"
#include "platform/core/SceneObject.hpp"

namespace Dovrak::IdleGameEngine {
class IdleCommonData;
struct IdleLevel;
enum class IdleLevelClientType : std::int32_t;
}  // namespace Dovrak::IdleGameEngine

namespace Brawnex::Scripts::ViewRelated {

// The first level of the client type, or null.
const Dovrak::IdleGameEngine::IdleLevel* LevelOfClient(
    const Dovrak::IdleGameEngine::IdleCommonData& idle,
    Dovrak::IdleGameEngine::IdleLevelClientType client);

using ObjRef = Platform::Ref<Platform::SceneObject>;
using ObjRefs = std::vector<ObjRef>;

// The item at `index`, or null when there is no index or it is past the end.
template <class T>
T* ItemAt(std::vector<T>& items, std::optional<std::size_t> index) {
    return index && *index < items.size() ? &items[*index] : nullptr;
}

// Show / Hide every object; a missing one logs the null-object error and the rest go on.
void ShowAll(const ObjRefs& objects);
void HideAll(const ObjRefs& objects);
void SetActive(const ObjRef& object, bool active);
void SetActiveAll(const ObjRefs& objects, bool active);
bool IsActive(const ObjRef& object);

// Of presets that each draw one client (`playerType`, `player`): hides every
// one, then shows the first of `client` (none without one) and answers its index.
template <class Preset>
std::optional<std::size_t> ShowOnlyPresetOf(
    const std::vector<Preset>& presets,
    std::optional<Dovrak::IdleGameEngine::IdleLevelClientType> client) {
    for (const Preset& preset : presets) {
        SetActive(preset.player, false);
    }
    for (std::size_t i = 0; client && i < presets.size(); ++i) {
        if (presets[i].playerType == *client) {
            SetActive(presets[i].player, true);
            return i;
        }
    }
    return std::nullopt;
}

// Uniform scale; a missing object is skipped silently (scale is a look, not a state).
void SetScale(const ObjRef& object, float scale);
void SetScale(const ObjRef& object, float x, float y, float z);
float GetScaleX(const ObjRef& object);

// Restarts every animation registered on the object under `id`; returns how many.
std::size_t RestartAnimation(const ObjRef& object, std::string_view id);
// Stops every animation of the object, whatever its id.
void PauseAnimations(const ObjRef& object);

// The text of the object's label (created on first use so a layout box can
// become a label); the same text to every label of an array.
void SetText(const ObjRef& object, std::string_view text);
void SetTexts(const ObjRefs& objects, std::string_view text);
std::string GetText(const ObjRef& object);

// Fill amount 0..1 of the object's image; nothing when it has none.
void SetFill(const ObjRef& object, float amount);
void SetFills(const ObjRefs& objects, float amount);
float GetFill(const ObjRef& object);

// Colour as 0xRRGGBBAA on the object's image.
void SetColor(const ObjRef& object, std::uint32_t rgba);

// Sprite id of the object's image (an icon the renderer draws).
void SetSprite(const ObjRef& object, std::string_view sprite);

// Animator parameters and playback speed of the object's animator.
void SetAnimatorBool(const ObjRef& object, std::string_view name, bool value);
void SetAnimatorTrigger(const ObjRef& object, std::string_view name);
void SetAnimatorSpeed(const ObjRef& object, float speed);

// Puts `object` where `spot` stands (both children of one parent): the
// object's offset is set so that its rect's corner meets the spot's.
void PlaceAt(const ObjRef& object, const ObjRef& spot);

// Moves a child to the last place among its siblings, drawing it above them.
void BringToFront(const ObjRef& object);

}  // namespace Brawnex::Scripts::ViewRelated
