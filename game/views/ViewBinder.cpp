// Path lookup for the views, with the null-object error for what the layout lacks.
#include "game/views/ViewBinder.hpp"

#include "engine/core/D.hpp"

namespace Brawnex::Scripts::ViewRelated {

// Resolves layout paths below the root and counts those that fail. Objects and ChildrenOf both go
// through Object, so a miss is logged and counted in one place. With a null root, each lookup is a
// miss.
ObjRef ViewBinder::Object(std::string_view path) const {
    Platform::SceneObject* found = root_ == nullptr ? nullptr : root_->Find(path);
    if (found == nullptr) {
        ++missing_;
        Dovrak::Utilities::D::LogError("the object " + std::string(path) + " is null");
    }
    return found;
}

ObjRefs ViewBinder::Objects(std::initializer_list<std::string_view> paths) const {
    ObjRefs objects;
    objects.reserve(paths.size());
    for (std::string_view path : paths) {
        objects.push_back(Object(path));
    }
    return objects;
}

ObjRefs ViewBinder::ChildrenOf(std::string_view path) const {
    ObjRefs objects;
    // Object has already logged a missing parent, so the list simply stays empty.
    if (ObjRef parent = Object(path); parent) {
        for (const auto& child : parent->GetChildren()) {
            objects.emplace_back(child.get());
        }
    }
    return objects;
}

}  // namespace Brawnex::Scripts::ViewRelated
