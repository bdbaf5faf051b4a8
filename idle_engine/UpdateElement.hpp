// Relays the engine's three per-frame moments to the game: as the
// notifications Update, LateFrameUpdate and FixedStepUpdate, and as calls of
// actions registered under a text id.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameElement.hpp"
#include "platform/core/Subscription.hpp"

namespace Dovrak::IdleGameEngine {

enum class UpdateType { Update = 0, LateFrameUpdate = 1, FixedStepUpdate = 2 };

struct UpdateAction {
    std::function<void()> call;
    bool removed = false;  // set on removal, so a walk under way skips it
};

struct Updater {
    // Shared so that an action that removes itself stays alive until it returns.
    std::shared_ptr<UpdateAction> action;
    std::string id;
};

class UpdateElement : public Engine::Core::GameElement {
public:
    // The action runs each frame until its token ends (or is reset); a token
    // that outlives this element does nothing. An inactive token (and a debug
    // error) when the id is already used in any of the three lists.
    Platform::Subscription AddAction(std::function<void()> action, std::string id, UpdateType type);
    // Removes the id from every list, keeping the order of the others.
    void RemoveAction(std::string_view id);
    bool DoesIdExist(std::string_view id) const;

protected:
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

private:
    std::vector<Updater>& ListOf(UpdateType type);
    // Removes that very action (not a later one under the same id).
    void Remove(const UpdateAction* action);
    static bool Contains(const std::vector<Updater>& list, std::string_view id);
    // Walks the actions listed when the walk starts. One removed meanwhile (by
    // itself or another) is not called; one added meanwhile waits for the next
    // frame; the others all run, whatever the list became.
    void Run(const std::vector<Updater>& list);

    // The actions of the walks under way (one per list at most), kept between
    // frames so a walk allocates nothing once the lists have their size.
    std::array<std::vector<std::shared_ptr<UpdateAction>>, 3> walk_;
    int walkDepth_ = 0;

    std::vector<Updater> updateActions;
    std::vector<Updater> lateUpdateActions;
    std::vector<Updater> fixedUpdateActions;
};

}  // namespace Dovrak::IdleGameEngine
