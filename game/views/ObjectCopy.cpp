/*
 * Rebuilds a part of the scene under a new parent by making fresh objects and setting chosen
 * fields one by one. CopyObject makes each node, CopyLooks adds the drawing components the source
 * has, and the recursion then does the children. A field that CopyLooks does not list keeps its
 * component's default, so a new visual field has to be added there too.
 */
#include "game/views/ObjectCopy.hpp"

#include "platform/core/TextLabel.hpp"
#include "platform/core/view/AlphaGroup.hpp"
#include "platform/core/view/Image.hpp"

namespace Brawnex::Scripts::ViewRelated {

namespace {

void CopyLooks(const Platform::SceneObject& from, Platform::SceneObject& to) {
    if (const auto* image = from.GetComponent<Platform::Image>()) {
        auto& copy = to.AddComponent<Platform::Image>();
        copy.color = image->color;
        copy.gradientBottom = image->gradientBottom;
        copy.shape = image->shape;
        copy.cornerRadius = image->cornerRadius;
        copy.sprite = image->sprite;
        copy.fillMethod = image->fillMethod;
        copy.fillFromEnd = image->fillFromEnd;
        copy.alpha = image->alpha;
        copy.blocksInput = image->blocksInput;
        copy.SetFillAmount(image->GetFillAmount());
    }
    if (const auto* label = from.GetComponent<Platform::TextLabel>()) {
        auto& copy = to.AddComponent<Platform::TextLabel>();
        copy.text = label->text;
        copy.fontSize = label->fontSize;
        copy.color = label->color;
        copy.align = label->align;
        copy.verticalAlign = label->verticalAlign;
        copy.wrap = label->wrap;
        copy.bold = label->bold;
        copy.shrinkToFit = label->shrinkToFit;
        copy.alpha = label->alpha;
    }
    if (const auto* group = from.GetComponent<Platform::AlphaGroup>()) {
        to.AddComponent<Platform::AlphaGroup>().alpha = group->alpha;
    }
}

}  // namespace

Platform::SceneObject& CopyObject(const Platform::SceneObject& source,
                                  Platform::SceneObject& parent) {
    Platform::SceneObject& copy = parent.CreateChild(source.name);
    copy.rect = source.rect;
    copy.localPosition = source.localPosition;
    copy.localScale = source.localScale;
    CopyLooks(source, copy);
    // Children are made in the source's order, and CopyBehaviour in ObjectivesView.cpp relies on
    // that to pair them by position.
    for (const auto& child : source.GetChildren()) {
        CopyObject(*child, copy);
    }
    // The object's own flag is copied, so a hidden template gives a hidden copy that the caller
    // must switch on.
    copy.SetActive(source.IsActiveSelf());
    return copy;
}

}  // namespace Brawnex::Scripts::ViewRelated
