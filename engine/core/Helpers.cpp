/*
 * Switches scene objects on or off, logging instead of failing on null, and formats floats as
 * text.
 */
#include "engine/core/Helpers.hpp"

#include <charconv>

#include "engine/core/D.hpp"
#include "platform/core/SceneObject.hpp"

namespace Dovrak::Engine::Core {

void Show(Platform::SceneObject* object) {
    if (object == nullptr) {
        Utilities::D::LogError("the object to show is null");
        return;
    }
    object->SetActive(true);
}

void Hide(Platform::SceneObject* object) {
    if (object == nullptr) {
        Utilities::D::LogError("the object to hide is null");
        return;
    }
    object->SetActive(false);
}

std::string FloatText(float value) {
    char buffer[32];
    // Gives the shortest text that reads back as the same float, such as 0.1; it always fits the
    // buffer.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace Dovrak::Engine::Core
