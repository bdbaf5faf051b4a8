#include "idle_engine/UpdateElement.hpp"

#include <algorithm>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"

namespace Dovrak::IdleGameEngine {

using Engine::Core::Notification;

bool UpdateElement::AddAction(std::function<void()> action, std::string id, UpdateType type) {
    if (DoesIdExist(id)) {
        Utilities::D::LogError("id " + id + " already exists, thus not adding", this);
        return false;
    }
    ListOf(type).push_back(
        {std::make_shared<const std::function<void()>>(std::move(action)), std::move(id)});
    return true;
}

void UpdateElement::RemoveAction(std::string_view id) {
    for (auto* list : {&updateActions, &lateUpdateActions, &fixedUpdateActions}) {
        std::erase_if(*list, [id](const Updater& u) { return u.id == id; });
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
    // The copy keeps every listed action alive until the walk is over, so an
    // action that removes itself can finish its call.
    std::vector<std::shared_ptr<const std::function<void()>>> listed;
    listed.reserve(list.size());
    for (const Updater& u : list) {
        listed.push_back(u.action);
    }
    for (const auto& action : listed) {
        const bool stillListed = std::any_of(
            list.begin(), list.end(), [&action](const Updater& u) { return u.action == action; });
        if (stillListed && action && *action) {
            (*action)();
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
