// The floating rewarded offer on screen: the floater that crosses along one
// of the paths, the pop-up that offers its reward (by video, or for diamonds),
// and the running boost's timer.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Controller.hpp"
#include "game/data/RewardEnums.hpp"
#include "game/views/ViewBinder.hpp"
#include "platform/core/Routine.hpp"
#include "platform/core/Subscription.hpp"
#include "platform/core/view/PathCurve.hpp"

namespace Dovrak::Engine::Core {
class ApplicationGame;
}

namespace Brawnex::Scripts::ViewRelated {

enum class RRVViewType : std::int32_t {
    None = 0,
    Bag = 1,
    Ice = 2,
    ProteinBar = 3,
    StaminaBoost = 4,
    Diamond = 5,
    TimeTravel = 6,
    Speed = 7,
    Power = 8,
};

// The floater that shows an offer of `type`; None for a type with no floater.
RRVViewType FloaterTypeOf(Data::RRVType type);

class RRVViewHandler : public Dovrak::Engine::Core::Controller {
public:
    struct RRVView {  // the pop-up's picture of one offer type
        Data::RRVType type = Data::RRVType::None;
        ObjRef rrvMainObject;
    };
    struct RRVObject {  // the running boost's icon of one offer type
        Data::RRVType type = Data::RRVType::None;
        ObjRef gObj;
    };
    struct RRVFloater {
        RRVViewType type = RRVViewType::None;
        ObjRef movingObject;
    };

    ObjRef popUp;  // shown while the offer is open
    ObjRef popUpPanel;
    ObjRef diamondButton;
    ObjRef diamondPrice;
    std::vector<RRVView> views;
    ObjRef rrvTimerCardio, rrvTimerMuscle;
    ObjRef rrvTimeObjectCardio, rrvTimeObjectMuscle;
    std::vector<RRVFloater> floaters;
    ObjRef movingObject;  // the floater in flight, or none
    std::vector<Platform::PathCurve> paths;
    std::int32_t indexOfPath = 0;
    std::vector<RRVObject> objects;
    // How far along its path the floater in flight is (0..1).
    float pathFraction = 0;

    static constexpr const char* kMoveAction = "moveAlongPath";

    Dovrak::Engine::Core::HandlerTable Handlers() const override;
    // Paths below `pathsRoot`: one per child, through its children's centres.
    void Bind(const ViewBinder& binder);

    void PrepareRRVPopUp();
    void UpdateRRVView();
    void StartMoving();
    void StopMoving();

private:
    using Param = const Dovrak::Engine::Core::NotificationParam*;
    void OnPrepareView(Param) { PrepareRRVPopUp(); }
    void OnUpdateView(Param) { UpdateRRVView(); }
    void OnStartMoving(Param) { StartMoving(); }
    void OnClicked(Param) { StopMoving(); }
    void OnOpenPopUp(Param);
    void OnClosePopUp(Param);
    void Move();
    void Place(float fraction);
    Platform::Routine MissAfter(float seconds);

    Platform::Subscription move_;  // the per-frame action of the crossing
    float pathTime_ = 0;
};

// Adds the handler on the screen's "RRV" object and lists it with the controllers.
RRVViewHandler& BindRRVViews(Dovrak::Engine::Core::ApplicationGame& app, const ViewBinder& binder);
// Gives the play screen's handler the muscle screen's boost timer.
void BindRRVMuscleViews(const ViewBinder& muscle, const ViewBinder& play);

}  // namespace Brawnex::Scripts::ViewRelated
