// The muscle game's own looks that no other view keeps: each body part
// against its cap, the workouts' upgrade cards, the repetition bar and the
// lifting figure; and on the fat-burning screen the button that offers the
// muscle game, which opens the offer by itself when the weight goal is
// reached, and the weight shown during the last weight loss.
#pragma once

#include <vector>

#include "engine/core/Controller.hpp"
#include "game/views/ViewBinder.hpp"
#include "idle_engine/IdleEnums.hpp"

namespace Brawnex::Scripts::ViewRelated {

class MuscleScreenView : public Dovrak::Engine::Core::Controller {
public:
    struct BodyPart {
        Dovrak::IdleGameEngine::IdleUnitType type{};
        ObjRef value;  // "mass/cap"
        ObjRef fill;   // mass / cap
    };
    struct Workout {
        Dovrak::IdleGameEngine::IdleUnitType type{};
        ObjRef speed, addition, level;  // the upgrade card's labels
        ObjRefs cost;                   // on its enabled and disabled looks
    };
    std::vector<BodyPart> bodyParts;
    std::vector<Workout> workouts;
    ObjRef muscleTotal;             // "muscle / cap lbs"
    ObjRef repFill, repCount;       // the repetition bar and the taps of this repetition
    ObjRef tapButton, tapParticle;  // pressed feedback of a tap
    ObjRef armLeft, armRight;       // lifted with the repetition
    ObjRef offer, offerCaption;     // the offer's button on the fat-burning screen
    ObjRef offerGoal, offerVideos;  // the offer's texts
    ObjRef passageBanner, passageWeight, passageSub;
    float lift = 60;  // canvas pixels the arms rise at the top of a repetition
    // Real seconds the passage's banner stays over the muscle-building screen.
    float passageLinger = 2.5f;

    Dovrak::Engine::Core::HandlerTable Handlers() const override;
    void Refresh();
    void RefreshBodyParts();
    void RefreshWorkouts();
    void RefreshRepetition();
    void RefreshOffer();

protected:
    void LateUpdate() override;

private:
    using Param = const Dovrak::Engine::Core::NotificationParam*;
    void OnUiSet(Param);
    void OnBodyChanged(Param);
    void OnWorkoutsChanged(Param);
    void OnRepetition(Param);
    void OnOfferChanged(Param);
    void OnWeightChanged(Param);
    void OnTap(Param);
    bool wasUnlocked_ = true;  // until the first UiSet: no offer opens at boot
    bool offerPending_ = false;
    bool started_ = false;    // a first UiSet has been seen this run
    float passageShown_ = 0;  // real seconds the banner has been over the muscle screen
};

}  // namespace Brawnex::Scripts::ViewRelated
