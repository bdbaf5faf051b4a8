// The floating offer's floater, pop-up and boost timer.
#include "game/views/RRVViewHandler.hpp"

#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/Helpers.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/views/PopUpViews.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "idle_engine/UpdateElement.hpp"
#include "platform/core/Button.hpp"
#include "platform/core/Runtime.hpp"

namespace Brawnex::Scripts::ViewRelated {

namespace Idle = Dovrak::IdleGameEngine;
using Data::RRVType;
using Dovrak::Engine::Core::Handle;
using Dovrak::Engine::Core::Notification;
using Dovrak::Utilities::D;

namespace {

// A screen binds the timer of its own game only: the other one's is left unbound.
void ShowIfBound(const ObjRef& object, bool shown) {
    if (object) {
        SetActive(object, shown);
    }
}

// The layout's name of each offer type's pictures.
struct Named {
    const char* name;
    RRVType type;
};
// Each name completes a layout path: "Energy" gives PopUps/RRV/Panel/Offers/Energy,
// RRV/Boost/Icons/Energy and, on the muscle screen, Screen/Boost/Icons/Energy. A new offer type
// needs a row here and those objects in the layouts.
constexpr Named kOffers[] = {
    {"Hydration", RRVType::Hydration}, {"MuscleRecovery", RRVType::MuscleRecovery},
    {"Stamina", RRVType::Stamina},     {"Energy", RRVType::Energy},
    {"Speed", RRVType::Speed},         {"Power", RRVType::Power},
    {"Diamonds", RRVType::Diamonds},   {"TimeTravel", RRVType::TimeTravel},
};

}  // namespace

RRVViewType FloaterTypeOf(RRVType type) {
    switch (type) {
        case RRVType::Hydration:
        case RRVType::MuscleRecovery:
            return RRVViewType::Ice;
        case RRVType::Stamina:
            return RRVViewType::StaminaBoost;
        case RRVType::Energy:
            return RRVViewType::ProteinBar;
        case RRVType::Speed:
            return RRVViewType::Speed;
        case RRVType::Power:
            return RRVViewType::Power;
        case RRVType::Diamonds:
            return RRVViewType::Diamond;
        case RRVType::TimeTravel:
            return RRVViewType::TimeTravel;
        case RRVType::None:
            break;
    }
    return RRVViewType::None;
}

Dovrak::Engine::Core::HandlerTable RRVViewHandler::Handlers() const {
    using C = RRVViewHandler;
    using N = Notification;
    static constexpr auto kRows = Dovrak::Engine::Core::HandlerRows<C>({
        {N::RRVPrepareView, Handle<&C::OnPrepareView>},
        {N::UpdateRRVView, Handle<&C::OnUpdateView>},
        {N::RRVStartMoving, Handle<&C::OnStartMoving>},
        {N::RRVClicked, Handle<&C::OnClicked>},
        {N::RRVOpenPopUp, Handle<&C::OnOpenPopUp>},
        {N::RRVClosePopUp, Handle<&C::OnClosePopUp>},
    });
    return kRows;
}

// Fills the pop-up without opening it; OnOpenPopUp does that. RRVViewPrepared goes out last, when
// the price and the picture are already in place.
void RRVViewHandler::PrepareRRVPopUp() {
    D::Log("Prepare RRV", this);
    auto* data = App()->GetLevelData();
    if (data->currentRRVValues.hideDiamondButton) {
        Dovrak::Engine::Core::Hide(diamondButton.Get());
    } else {
        SetText(diamondPrice, std::to_string(data->currentRRVValues.diamondPrice));
        Dovrak::Engine::Core::Show(diamondButton.Get());
    }
    // At most the current type's picture stays on. RRVType::None has no row in kOffers, so it
    // turns them all off.
    for (const RRVView& view : views) {
        SetActive(view.rrvMainObject, view.type == data->currentRRV);
    }
    App()->Notify(Notification::RRVViewPrepared);
}

void RRVViewHandler::UpdateRRVView() {
    auto* app = App();
    const auto* data = app->GetLevelData();
    // With no boost running both timers go, and their seconds and icons keep their old state until
    // the next update with a boost.
    if (!data->isRRVOn) {
        ShowIfBound(rrvTimeObjectCardio, false);
        ShowIfBound(rrvTimeObjectMuscle, false);
        return;
    }
    const auto* level = app->GetIdleData()->GetCurrentLevel();
    // Without a current level the cardio timer is used.
    const bool muscle = level != nullptr && level->mode == Idle::IdleLevelType::MuscleBuilding;
    ShowIfBound(rrvTimeObjectCardio, !muscle);
    ShowIfBound(rrvTimeObjectMuscle, muscle);
    SetText(muscle ? rrvTimerMuscle : rrvTimerCardio, std::to_string(data->currentRRVTimer));
    // After BindRRVMuscleViews this list holds the icons of both screens, two entries for a type,
    // so the hidden timer's icon is kept right as well.
    for (const RRVObject& object : objects) {
        SetActive(object.gObj, object.type == data->currentRRV);
    }
}

// Sends one floater across for the current offer: it stops the old crossing, picks floater and
// path, starts the wait for the miss, then hands the movement to Move through a per-frame action.
void RRVViewHandler::StartMoving() {
    D::Log("RRV Start Moving", this);
    auto* data = App()->GetLevelData();
    const RRVType offer = data->currentRRVValues.type;
    const RRVViewType floaterType = FloaterTypeOf(offer);
    if (floaterType != RRVViewType::None) {
        D::Log("RRV Type called = " + std::to_string(static_cast<std::int32_t>(offer)), this);
    }
    // StopMoving works on movingObject, so it must run before that field is overwritten below, or
    // the old floater would be left standing on screen.
    StopMoving();  // a floater still in flight goes back first
    RRVFloater* floater = nullptr;
    for (RRVFloater& f : floaters) {
        if (f.type == floaterType && floaterType != RRVViewType::None) {
            floater = &f;
        }
    }
    indexOfPath = paths.size() > 1
                      ? GetRuntime().GetRandom().Range(0, static_cast<std::int32_t>(paths.size()))
                      : 0;
    const float moveTime = data->moveTime;
    // The miss comes whether or not anything crosses, so the wait for the next offer starts.
    StartRoutine(MissAfter(moveTime > 0 ? moveTime : 0));
    // Written as !(moveTime > 0) so that a NaN time is turned away along with zero and negative
    // ones.
    if (floater == nullptr || floater->movingObject.Get() == nullptr || paths.empty() ||
        !(moveTime > 0)) {
        // An offer whose type has no floater is no fault of the layout, so it passes without a
        // warning.
        if (floaterType != RRVViewType::None) {
            D::LogWarning("the floating offer has no floater, path or crossing time; none crosses",
                          this);
        }
        return;
    }
    movingObject = floater->movingObject;
    pathTime_ = 0;
    // Placed before it is shown: the path may differ from that of its last crossing, and it would
    // otherwise appear at the old spot.
    Place(0);
    Dovrak::Engine::Core::Show(movingObject.Get());
    Platform::Ref<RRVViewHandler> self(this);
    // StopMoving has already reset move_, so the old crossing's action is gone when this one is
    // added under the same id.
    if (auto added = App()->GetUpdater()->AddAction(
            [self] {
                if (RRVViewHandler* view = self.Get(); view != nullptr) {
                    view->Move();
                }
            },
            kMoveAction, Idle::UpdateType::Update)) {
        move_ = std::move(added);
    }
}

void RRVViewHandler::Move() {
    pathTime_ += static_cast<float>(GetTime().unscaledDeltaTime);
    // Read anew each frame, so a change of moveTime during a crossing shifts the floater at once.
    const float moveTime = App()->GetLevelData()->moveTime;
    // No crossing time means no crossing (a fraction of a 0 divisor is 0, never NaN).
    const float fraction = moveTime > 0 ? pathTime_ / moveTime : 0;
    Place(fraction);
    // The crossing ends just short of the full time: with a moveTime of 10 it stops at 9.9
    // seconds. The second test ends it when moveTime drops to 0 on the way, since the fraction is
    // then 0 and would never reach 0.99.
    if (fraction >= 0.99f || !(moveTime > 0)) {
        StopMoving();
    }
}

void RRVViewHandler::Place(float fraction) {
    Platform::SceneObject* o = movingObject.Get();
    if (o == nullptr || paths.empty()) {
        return;
    }
    pathFraction = fraction;
    // The cast turns a negative index into a huge one, so this one test catches both ends and
    // falls back to the first path.
    const std::size_t i = static_cast<std::size_t>(indexOfPath) < paths.size()
                              ? static_cast<std::size_t>(indexOfPath)
                              : 0;
    const Platform::Vector2 p = paths[i].PointAt(fraction);
    // localPosition is an offset added to the rect, so this puts the floater's centre on the
    // point. With rect.x 100, width 40 and p.x 300 the offset is 300 - 120 = 180, and the centre
    // lands at 100 + 180 + 20 = 300.
    o->localPosition = {p.x - (o->rect.x + o->rect.width / 2),
                        p.y - (o->rect.y + o->rect.height / 2), 0};
}

// Ends a crossing however it came to an end: a click, the end of the path or a new start. With no
// floater in flight it just leaves the fields at rest.
void RRVViewHandler::StopMoving() {
    move_.Reset();
    if (movingObject.Get() != nullptr) {
        // Place reaches the floater through movingObject, so the reference is cleared last.
        Place(0);
        Dovrak::Engine::Core::Hide(movingObject.Get());
        movingObject = {};
    }
    pathFraction = 0;
}

// Independent of the crossing: it holds no floater and is started even when none crosses.
Platform::Routine RRVViewHandler::MissAfter(float seconds) {
    co_await Platform::WaitForSeconds{seconds};
    App()->Notify(Notification::RRVMissed);
}

void RRVViewHandler::OnOpenPopUp(Param) {
    Dovrak::Engine::Core::Show(popUp.Get());
    RestartAnimation(popUpPanel, kEntrance);
}

void RRVViewHandler::OnClosePopUp(Param) {
    Dovrak::Engine::Core::Hide(popUp.Get());
}

// Looks up the play screen's objects and rebuilds the lists from empty, so binding again does not
// double them. That also drops the muscle screen's icons, so BindRRVMuscleViews has to come after
// it.
void RRVViewHandler::Bind(const ViewBinder& b) {
    popUp = b.Object("PopUps/RRV");
    popUpPanel = b.Object("PopUps/RRV/Panel");
    diamondButton = b.Object("PopUps/RRV/Panel/Diamond");
    diamondPrice = b.Object("PopUps/RRV/Panel/Diamond/Price");
    views.clear();
    objects.clear();
    for (const Named& offer : kOffers) {
        views.push_back(
            {offer.type, b.Object(std::string("PopUps/RRV/Panel/Offers/") + offer.name)});
        objects.push_back({offer.type, b.Object(std::string("RRV/Boost/Icons/") + offer.name)});
    }
    rrvTimeObjectCardio = b.Object("RRV/Boost");
    rrvTimerCardio = b.Object("RRV/Boost/Seconds");

    // RRVViewType::Bag has no row, and FloaterTypeOf gives it for no offer.
    static constexpr std::pair<const char*, RRVViewType> kFloaters[] = {
        {"Ice", RRVViewType::Ice},
        {"StaminaBoost", RRVViewType::StaminaBoost},
        {"ProteinBar", RRVViewType::ProteinBar},
        {"Speed", RRVViewType::Speed},
        {"Power", RRVViewType::Power},
        {"Diamond", RRVViewType::Diamond},
        {"TimeTravel", RRVViewType::TimeTravel},
    };
    floaters.clear();
    for (const auto& [name, kind] : kFloaters) {
        RRVFloater floater{kind, b.Object(std::string("RRV/Floaters/") + name)};
        if (Platform::SceneObject* o = floater.movingObject.Get()) {
            if (auto* button = o->GetComponent<Platform::Button>()) {
                button
                    ->AddListener([] {
                        // The click goes out as a notification and comes back to this class
                        // through Handlers, where OnClicked stops the crossing. Nothing is
                        // captured; the game is looked up at the time of the click.
                        if (auto* app = Dovrak::Engine::Core::GameElement::App()) {
                            app->Notify(Notification::RRVClicked);
                        }
                    })
                    .Release();  // lives and dies with its button
            }
        }
        // Listed even when the layout lacks the object; StartMoving checks for that before using
        // it.
        floaters.push_back(floater);
    }
    paths.clear();
    for (const ObjRef& path : b.ChildrenOf("RRV/Paths")) {
        std::vector<Platform::Vector2> points;
        for (const auto& p : path->GetChildren()) {
            // The child's centre, in the same terms as Place: rect.x 100, offset 20 and width 40
            // give 140.
            points.push_back({p->rect.x + p->localPosition.x + p->rect.width / 2,
                              p->rect.y + p->localPosition.y + p->rect.height / 2});
        }
        // A child with fewer than two points is left out, so indexOfPath counts the kept paths and
        // not the layout's children.
        if (points.size() >= 2) {
            paths.emplace_back(std::move(points), true);
        }
    }
    if (paths.empty()) {
        D::LogError("the floating offer has no path of two points or more under RRV/Paths", this);
    }
}

RRVViewHandler& BindRRVViews(Dovrak::Engine::Core::ApplicationGame& app, const ViewBinder& b) {
    auto& view = AddView<RRVViewHandler>(b, "RRV");
    view.Bind(b);
    app.controllers->emplace_back(&view);
    return view;
}

void BindRRVMuscleViews(const ViewBinder& muscle, const ViewBinder& play) {
    const ObjRef holder = play.Object("RRV");
    // The handler is found on the play screen's object, so BindRRVViews must have run before this.
    auto* view = holder ? holder->GetComponent<RRVViewHandler>() : nullptr;
    if (view == nullptr) {
        D::LogError("the muscle screen's boost timer has no floating-offer view to join");
        return;
    }
    view->rrvTimeObjectMuscle = muscle.Object("Screen/Boost");
    view->rrvTimerMuscle = muscle.Object("Screen/Boost/Seconds");
    // Added to the play screen's icons, not put in their place; UpdateRRVView sets both sets
    // together.
    for (const Named& offer : kOffers) {
        view->objects.push_back(
            {offer.type, muscle.Object(std::string("Screen/Boost/Icons/") + offer.name)});
    }
}

}  // namespace Brawnex::Scripts::ViewRelated
