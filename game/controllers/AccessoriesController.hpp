// Earns accessories by milestones checked every second, runs their claims
// (diamonds or rewarded videos) and their equipment changes, and keeps the
// current client's save list in step with the catalogue.
//
// Only accessories in the current client's save list take part. A claim acts
// only on an Unclaimed accessory, equipping only on an owned one; anything
// else is logged and changes nothing.
#pragma once

#include "engine/core/Controller.hpp"
#include "game/data/AccessoriesData.hpp"

namespace Brawnex::Scripts::ControllerRelated {

class AccessoriesController : public Dovrak::Engine::Core::Controller {
public:
    Dovrak::Engine::Core::HandlerTable Handlers() const override;

    // Tracking runs only once the save list was mapped in.
    bool isSetUp = false;

    // Where a milestone stands: whether it is met and the progress 0..1.
    struct Progress {
        bool met = false;
        float percentage = 0;
    };
    // Evaluates the accessory's tracker on the current client; writes the
    // idle-amount progress into the accessory where the tracker has one.
    static Progress EvaluateTracker(Data::Accessory& accessory);

private:
    using Param = const Dovrak::Engine::Core::NotificationParam*;
    void OnSecondTick(Param);
    void OnPlayStarted(Param);
    void OnEquipmentStatusUpdated(Param);
    void OnClaimAccessory(Param);
    void OnClaimVideoSuccessful(Param);
    void OnEquipAccessory(Param);
    void OnUnEquipAccessory(Param);

    void MapSaveDataToData();
    void MapDataToSaveData();
    void UnEquipAccessory(Data::AccessoriesType which);
};

}  // namespace Brawnex::Scripts::ControllerRelated
