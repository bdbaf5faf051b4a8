/*
 * Drives notifications and registered actions from the engine's three frame callbacks. Each
 * callback first notifies the application, then walks its own list through Run. AddAction's token
 * and RemoveAction both take an entry out of its list and set its removed flag, which a walk
 * already under way checks before each call.
 */
#include "idle_engine/UpdateElement.hpp"

#include <algorithm>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "platform/core/Ref.hpp"

namespace Dovrak::IdleGameEngine {

using Engine::Core::Notification;

Platform::Subscription UpdateElement::AddAction(std::function<void()> action, std::string id,
                                                UpdateType type) {
    // Ids are unique across the three lists together, so an id alone is enough for RemoveAction,
    // whichever list holds it.
    if (DoesIdExist(id)) {
        Utilities::D::LogError("id " + id + " already exists, thus not adding", this);
        return {};
    }
    auto added = std::make_shared<UpdateAction>(UpdateAction{std::move(action)});
    // The token keeps only a weak pointer, so it does not prolong the action's life. It identifies
    // the object and not the id: if "a" is removed and added again, the old token finds no entry
    // of its own and leaves the new "a" alone.
    std::weak_ptr<UpdateAction> weak = added;
    ListOf(type).push_back({std::move(added), std::move(id)});
    return Platform::Subscription([self = Platform::Ref<UpdateElement>(this), weak] {
        const std::shared_ptr<UpdateAction> listed = weak.lock();
        if (UpdateElement* updater = self.Get(); updater != nullptr && listed != nullptr) {
            updater->Remove(listed.get());
        }
    });
}

void UpdateElement::RemoveAction(std::string_view id) {
    for (auto* list : {&updateActions, &lateUpdateActions, &fixedUpdateActions}) {
        std::erase_if(*list, [id](const Updater& u) {
            if (u.id != id) {
                return false;
            }
            // A walk may hold this action in its snapshot, where erasing the list entry does not
            // reach it.
            u.action->removed = true;
            return true;
        });
    }
}

void UpdateElement::Remove(const UpdateAction* action) {
    for (auto* list : {&updateActions, &lateUpdateActions, &fixedUpdateActions}) {
        std::erase_if(*list, [action](const Updater& u) {
            if (u.action.get() != action) {
                return false;
            }
            u.action->removed = true;
            return true;
        });
    }
}

bool UpdateElement::DoesIdExist(std::string_view id) const {
    return Contains(updateActions, id) || Contains(fixedUpdateActions, id) ||
           Contains(lateUpdateActions, id);
}

bool UpdateElement::Contains(const std::vector<Updater>& list, std::string_view id) {
    return std::any_of(list.begin(), list.end(), [id](const Updater& u) { return u.id == id; });
}

std::vector<Updater>& UpdateElement::ListOf(UpdateType type) {
    switch (type) {
        case UpdateType::LateFrameUpdate:
            return lateUpdateActions;
        case UpdateType::FixedStepUpdate:
            return fixedUpdateActions;
        case UpdateType::Update:
            break;
    }
    return updateActions;
}

void UpdateElement::Run(const std::vector<Updater>& list) {
    // The snapshot keeps every listed action alive until the walk is over, so
    // an action that removes itself can finish its call; the flag skips one
    // removed meanwhile. Walks nest only if an action runs a frame itself;
    // past the kept buffers such a walk uses one of its own.
    std::vector<std::shared_ptr<UpdateAction>> own;
    // The buffer is chosen before walkDepth_ is raised, so an outermost walk takes slot 0, walks
    // nested in it slots 1 and 2, and a fourth level its own vector.
    std::vector<std::shared_ptr<UpdateAction>>& listed =
        walkDepth_ < static_cast<int>(walk_.size()) ? walk_[static_cast<std::size_t>(walkDepth_)]
                                                    : own;
    struct Walk {
        int& depth;
        std::vector<std::shared_ptr<UpdateAction>>& listed;
        ~Walk() {
            listed.clear();  // an action that threw still ends its walk
            --depth;
        }
    } walk{++walkDepth_, listed};
    for (const Updater& u : list) {
        listed.push_back(u.action);
    }
    // Calls go through the snapshot because an action may add to or erase from the list, which
    // would invalidate iterators into it.
    for (const auto& action : listed) {
        if (!action->removed && action->call) {
            action->call();
        }
    }
}

void UpdateElement::Update() {
    App()->Notify(Notification::Update);
    Run(updateActions);
}

void UpdateElement::LateUpdate() {
    App()->Notify(Notification::LateFrameUpdate);
    Run(lateUpdateActions);
}

void UpdateElement::FixedUpdate() {
    App()->Notify(Notification::FixedStepUpdate);
    Run(fixedUpdateActions);
}

}  // namespace Dovrak::IdleGameEngine
