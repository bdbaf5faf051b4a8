// The handful of scene operations every view uses, on plain scene objects:
// scale, named animations, labels, fill images, colours and animator
// parameters. Views hold objects, not renderer types, so they bind to any
// layout and run headless; this file is the one place that knows which
// platform component carries each of those properties.
#pragma once

#include <cstdint>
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

// Show / Hide every object; a missing one logs the null-object error and the rest go on.
void ShowAll(const ObjRefs& objects);
void HideAll(const ObjRefs& objects);
void SetActive(const ObjRef& object, bool active);
void SetActiveAll(const ObjRefs& objects, bool active);
bool IsActive(const ObjRef& object);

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
