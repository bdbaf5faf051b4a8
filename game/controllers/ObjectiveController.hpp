// Draws each client's three objectives from the catalogue, tracks the current
// client's every second, and pays a completed one when it is claimed (at once
// for the free one, after a rewarded video for the others).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Controller.hpp"
#include "game/data/ObjectiveMission.hpp"
#include "idle_engine/IdleEnums.hpp"

namespace Dovrak::IdleGameEngine {
struct IdleLevel;
}

namespace Brawnex::Scripts::ControllerRelated {

class ObjectiveController : public Dovrak::Engine::Core::Controller {
public:
    // How many objectives a client holds at once.
    static constexpr std::size_t kObjectivesPerClient = 3;

    Dovrak::Engine::Core::HandlerTable Handlers() const override;

    // A fresh clock and a new draw for the level at `index`.
    void SetObjectivesForClient(std::int32_t index);
    // A new draw for the level at `index`; its clock is left alone.
    void RefreshObjectivesForClient(std::int32_t index);
    // Draws the reward amount of every objective of every client and marks
    // which one of each client's set is claimed without a video.
    void SetRewardAmount();
    // Completes the current client's objectives whose conditions hold.
    void TrackAndEvaluateObjectives();
    // The claim button of the objective at `position`, naming mission `id`.
    void HandleObjectiveClemency(std::int32_t position, std::int32_t id);
    // Pays the objective being claimed.
    void HandleObjectiveClaimed();

    // Working lists of the last draw, kept so a draw reuses their storage.
    std::vector<Dovrak::IdleGameEngine::IdleUnitType> availableTypes;
    Brawnex::Scripts::Data::ExerciseSegregation eligibleObjectives;
    std::vector<std::int32_t> finalEligibleMissions;

private:
    void OnSecondTick(const Dovrak::Engine::Core::NotificationParam*);
    void OnModeChanged(const Dovrak::Engine::Core::NotificationParam*);
    void OnLevelChanged(const Dovrak::Engine::Core::NotificationParam*);
    void OnSetObjectives(const Dovrak::Engine::Core::NotificationParam*);
    void OnRefreshObjectives(const Dovrak::Engine::Core::NotificationParam*);
    void OnObjectiveClaimClicked(const Dovrak::Engine::Core::NotificationParam*);
    void OnObjectiveClaimed(const Dovrak::Engine::Core::NotificationParam*);
    void OnPopulateRewardAmounts(const Dovrak::Engine::Core::NotificationParam*);

    bool IsMissionComplete(const Brawnex::Scripts::Data::ObjectiveMission& mission,
                           const Dovrak::IdleGameEngine::IdleLevel& level) const;

    std::vector<std::int32_t> shuffled_;
};

}  // namespace Brawnex::Scripts::ControllerRelated
