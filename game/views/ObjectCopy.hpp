// Copies of a layout object made while the game runs (a heartbeat's next
// beat, a flying graphic): the object and everything below it, with their
// rects, offsets, scales, active flags, images, labels and alpha groups.
// Buttons, tweens and other behaviour are not copied: a copy is a look.
#pragma once

#include "platform/core/SceneObject.hpp"

namespace Brawnex::Scripts::ViewRelated {

// A new last child of `parent` that looks like `source`; it keeps the
// source's rect (relative to the new parent) and name.
Platform::SceneObject& CopyObject(const Platform::SceneObject& source,
                                  Platform::SceneObject& parent);

}  // namespace Brawnex::Scripts::ViewRelated
