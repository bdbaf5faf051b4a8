// Finds a view's objects by path below the screen's root when the screen is
// built. A path that is not in the layout logs the null-object error and
// gives an empty reference, so the view goes on without that object.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "game/views/ViewOps.hpp"

namespace Brawnex::Scripts::ViewRelated {

class ViewBinder {
public:
    explicit ViewBinder(Platform::SceneObject* root) : root_(root) {}

    ObjRef Object(std::string_view path) const;
    ObjRefs Objects(std::initializer_list<std::string_view> paths) const;
    // Every child of the object at `path`, in sibling order (none when it is missing).
    ObjRefs ChildrenOf(std::string_view path) const;
    Platform::SceneObject* Root() const { return root_; }
    // How many paths were missing so far (the layout tests want none).
    int MissingCount() const { return missing_; }

private:
    Platform::SceneObject* root_;
    mutable int missing_ = 0;
};

// A new view of type T on the object at `path`, or on the root when the
// layout lacks it (the binder has logged that), so the view still exists.
template <class T>
T& AddView(const ViewBinder& binder, std::string_view path) {
    Platform::SceneObject* object = binder.Object(path).Get();
    return (object != nullptr ? *object : *binder.Root()).AddComponent<T>();
}

}  // namespace Brawnex::Scripts::ViewRelated
