// Scene operations of the views on the platform's view components.
#include "game/views/ViewOps.hpp"

#include "engine/core/Helpers.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/TextLabel.hpp"
#include "platform/core/view/Animator.hpp"
#include "platform/core/view/Color.hpp"
#include "platform/core/view/Image.hpp"

namespace Brawnex::Scripts::ViewRelated {

// Carries out the views' changes on scene objects and on their label, image and animator
// components. Array versions call the single-object version in turn, so one missing object doesn't
// stop the rest. Getters answer a missing object or component with a neutral value: false, 0 or an
// empty string. LevelOfClient stands apart: it returns a pointer into idleLevels, valid only until
// that vector changes.
const Dovrak::IdleGameEngine::IdleLevel* LevelOfClient(
    const Dovrak::IdleGameEngine::IdleCommonData& idle,
    Dovrak::IdleGameEngine::IdleLevelClientType client) {
    const std::int32_t index = idle.GetLevel(client);
    return index >= 0 && static_cast<std::size_t>(index) < idle.idleLevels.size()
               ? &idle.idleLevels[static_cast<std::size_t>(index)]
               : nullptr;
}

void ShowAll(const ObjRefs& objects) {
    for (const ObjRef& object : objects) {
        Dovrak::Engine::Core::Show(object.Get());
    }
}

void HideAll(const ObjRefs& objects) {
    for (const ObjRef& object : objects) {
        Dovrak::Engine::Core::Hide(object.Get());
    }
}

// An empty reference is not filtered out here; its null pointer goes on to Show or Hide.
void SetActive(const ObjRef& object, bool active) {
    if (active) {
        Dovrak::Engine::Core::Show(object.Get());
    } else {
        Dovrak::Engine::Core::Hide(object.Get());
    }
}

void SetActiveAll(const ObjRefs& objects, bool active) {
    for (const ObjRef& object : objects) {
        SetActive(object, active);
    }
}

bool IsActive(const ObjRef& object) {
    return object && object->IsActiveSelf();
}

void SetScale(const ObjRef& object, float scale) {
    SetScale(object, scale, scale, scale);
}

void SetScale(const ObjRef& object, float x, float y, float z) {
    if (Platform::SceneObject* o = object.Get()) {
        o->localScale = {x, y, z};
    }
}

float GetScaleX(const ObjRef& object) {
    return object ? object->localScale.x : 0.0f;
}

// Animations are registered with the scene, not the object, so the lookup goes through the
// object's scene. A missing object counts as 0 restarted.
std::size_t RestartAnimation(const ObjRef& object, std::string_view id) {
    Platform::SceneObject* o = object.Get();
    if (o == nullptr) {
        return 0;
    }
    return o->GetScene().GetAnimations().Restart(*o, id);
}

void PauseAnimations(const ObjRef& object) {
    Platform::SceneObject* o = object.Get();
    if (o == nullptr) {
        return;
    }
    o->GetScene().GetAnimations().PauseAll(*o);
}

void SetText(const ObjRef& object, std::string_view text) {
    Platform::SceneObject* o = object.Get();
    if (o == nullptr) {
        return;
    }
    auto* label = o->GetComponent<Platform::TextLabel>();
    // Labels are the one component created on demand; the image and animator setters do nothing
    // when theirs is absent.
    if (label == nullptr) {
        label = &o->AddComponent<Platform::TextLabel>();
    }
    label->text = text;
}

void SetTexts(const ObjRefs& objects, std::string_view text) {
    for (const ObjRef& object : objects) {
        SetText(object, text);
    }
}

std::string GetText(const ObjRef& object) {
    const auto* label = object ? object->GetComponent<Platform::TextLabel>() : nullptr;
    return label == nullptr ? std::string() : label->text;
}

// The amount is passed on unchanged, so a percentage has to be divided by 100 before the call.
void SetFill(const ObjRef& object, float amount) {
    if (auto* image = object ? object->GetComponent<Platform::Image>() : nullptr) {
        image->SetFillAmount(amount);
    }
}

void SetFills(const ObjRefs& objects, float amount) {
    for (const ObjRef& object : objects) {
        SetFill(object, amount);
    }
}

// A result of 0 can mean an empty fill, no image or no object.
float GetFill(const ObjRef& object) {
    const auto* image = object ? object->GetComponent<Platform::Image>() : nullptr;
    return image == nullptr ? 0.0f : image->GetFillAmount();
}

void SetColor(const ObjRef& object, std::uint32_t rgba) {
    if (auto* image = object ? object->GetComponent<Platform::Image>() : nullptr) {
        image->color = Platform::Color::FromRgba(rgba);
    }
}

void SetSprite(const ObjRef& object, std::string_view sprite) {
    if (auto* image = object ? object->GetComponent<Platform::Image>() : nullptr) {
        image->sprite = sprite;
    }
}

void SetAnimatorBool(const ObjRef& object, std::string_view name, bool value) {
    if (auto* animator = object ? object->GetComponent<Platform::Animator>() : nullptr) {
        animator->SetBool(name, value);
    }
}

void SetAnimatorTrigger(const ObjRef& object, std::string_view name) {
    if (auto* animator = object ? object->GetComponent<Platform::Animator>() : nullptr) {
        animator->SetTrigger(name);
    }
}

void SetAnimatorSpeed(const ObjRef& object, float speed) {
    if (auto* animator = object ? object->GetComponent<Platform::Animator>() : nullptr) {
        animator->speed = speed;
    }
}

void PlaceAt(const ObjRef& object, const ObjRef& spot) {
    Platform::SceneObject* o = object.Get();
    const Platform::SceneObject* s = spot.Get();
    if (o == nullptr || s == nullptr) {
        return;
    }
    // An object's place is its rect plus its offset. With the spot at rect 100 and offset 20, and
    // the object at rect 30, the new offset is 90, and 30 + 90 meets 120. The object's earlier
    // offset is replaced, not added to.
    o->localPosition = {s->rect.x + s->localPosition.x - o->rect.x,
                        s->rect.y + s->localPosition.y - o->rect.y, 0};
}

void BringToFront(const ObjRef& object) {
    Platform::SceneObject* o = object.Get();
    if (o == nullptr || o->GetParent() == nullptr) {
        return;
    }
    // The object is itself one of the parent's children, so the count is at least 1 and the
    // subtraction can't wrap. Among four siblings the last index is 3.
    o->SetSiblingIndex(o->GetParent()->GetChildren().size() - 1);
}

}  // namespace Brawnex::Scripts::ViewRelated
