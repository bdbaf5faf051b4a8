// Follows the tutorial as a new player does: the step on screen says what to
// tap, the player taps it and then the tutorial's own button. The first-session
// steps come one after another; the others appear when the game announces
// their event (the follower is told of every notification).
#pragma once

#include <vector>

#include "apps/cli/sim/Player.hpp"
#include "engine/core/Notification.hpp"
#include "game/data/TutorialElement.hpp"

namespace Dovrak::Engine::Core {
class ApplicationGame;
}

namespace Brawnex::Cli::Sim {

class TutorialFollower {
public:
    // Reads the steps of the scene's tutorial data.
    void Attach(const Dovrak::Engine::Core::ApplicationGame& app);
    // Called for every notification delivered.
    void Observe(Dovrak::Engine::Core::Notification notification) {
        const auto n = static_cast<std::size_t>(notification);
        if (n < watched_.size() && watched_[n]) {
            Shown(notification);
        }
    }
    // Does the next thing the tutorial on screen asks for; false when none is shown.
    bool Step(Player& player);

private:
    using TutorialType = Scripts::Data::TutorialType;
    void Shown(Dovrak::Engine::Core::Notification notification);
    const Scripts::Data::TutorialElement* Element(TutorialType type) const;
    // Taps what the step asks for; false when the player must wait (the upgrade
    // the step points at is not affordable yet).
    bool DoWhatStepAsks(Player& player, TutorialType type);

    const Dovrak::Engine::Core::ApplicationGame* app_ = nullptr;
    std::vector<bool> watched_;  // by notification number: an event step's trigger
    std::vector<TutorialType> shownEvents_;
    double readyAt_ = 0;
};

}  // namespace Brawnex::Cli::Sim
