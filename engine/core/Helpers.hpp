// Small helpers every feature uses: showing and hiding scene objects (a
// missing object is logged, never a crash) and two numeric utilities.
#pragma once

#include <string>

namespace Platform {
class SceneObject;
}

namespace Dovrak::Engine::Core {

// Sets the object active / inactive; a null object writes an error to the debug log.
void Show(Platform::SceneObject* object);
void Hide(Platform::SceneObject* object);

// True when f lies strictly between the smaller and the larger of a and b.
constexpr bool Between(float f, float a, float b) {
    const float lo = a < b ? a : b;
    const float hi = a < b ? b : a;
    return f > lo && f < hi;
}

// A float in its shortest text that reads back the same value ("3600", "0.2").
std::string FloatText(float value);

constexpr float Remap(float value, float from1, float to1, float from2, float to2) {
    return (value - from1) / (to1 - from1) * (to2 - from2) + from2;
}

}  // namespace Dovrak::Engine::Core
