/*
 * Attaches the effect and gesture components to the objects of two screens and hands them the
 * objects they work with. Some are also published through the UI holder or added to the
 * application's controllers, which keep plain pointers to them. The components therefore have to
 * outlive those uses. Object paths are spelled out here, so renaming an object on a screen means
 * changing its path here too.
 */
#include "game/views/FxBindings.hpp"

#include "engine/core/ApplicationGame.hpp"
#include "game/data/UiElementsHolder.hpp"
#include "game/views/AnimateFlyingObjects.hpp"
#include "game/views/FlyEffectGraphic.hpp"
#include "game/views/HeartbeatView.hpp"
#include "game/views/HiddenGestureViews.hpp"
#include "game/views/MuscleTapRepView.hpp"
#include "game/views/ViewBinder.hpp"

namespace Brawnex::Scripts::ViewRelated {

void BindPlayScreenEffects(Dovrak::Engine::Core::ApplicationGame& app, const ViewBinder& b,
                           Data::UiElementsHolder& ui) {
    auto& coins = AddView<AnimateFlyingObjects>(b, "CoinBurst");
    coins.Bind(b, "CoinBurst", "Top/Stamina/Icon", "Top/Stamina/Icon");
    ui.staminaAnimator = &coins;

    auto& heart = AddView<HeartbeatView>(b, "Gym/Heartbeat");
    heart.Bind(b, "Gym/Heartbeat");
    // The trace starts from the view's UiSet handler, so the view has to be among the controllers
    // that receive notifications.
    app.controllers->emplace_back(&heart);

    // Shown while the rest of the screen is hidden (a clean screen for
    // recording): two taps on it bring the screen back.
    auto& reveal = AddView<DoubleTapRevealObjects>(b, "DoubleTap");
    // ui.restOfUI is read at this point, so it has to be set up before this function is called.
    reveal.settings = ui.restOfUI;
    reveal.Listen();
    ui.doubleTapButton = b.Object("DoubleTap");

    auto& cheat = AddView<CheatViewHolder>(b, "Cheat");
    cheat.leftCheat.holder = b.Object("Cheat/Left");
    cheat.rightCheat.holder = b.Object("Cheat/Right");
    // Has to follow the two holder assignments: Listen looks up their buttons at once and does its
    // work only the first time.
    cheat.Listen();
}

void BindMuscleScreenEffects(Dovrak::Engine::Core::ApplicationGame& app, const ViewBinder& b,
                             Data::UiElementsHolder& ui) {
    auto& coins = AddView<AnimateFlyingObjects>(b, "CoinBurst");
    coins.Bind(b, "CoinBurst", "Screen/Top/Energy/Icon", "Screen/Top/Energy/Icon");
    ui.energyAnimator = &coins;

    const char* meter = "Screen/Gym/RepMeter";
    auto& flier = AddView<FlyEffectGraphic>(b, meter);
    // The flier shares the meter's object with the repetition view below, while its copies go
    // under Fliers.
    flier.holderTransform = b.Object("Screen/Gym/RepMeter/Fliers");
    FlyObject plusOne;
    plusOne.flyObject = b.Object("Screen/Gym/RepMeter/Fliers/Rep");
    plusOne.startPosition = b.Object("Screen/Gym/RepMeter/End");
    plusOne.endPosition = b.Object("Screen/Gym/RepMeter/Above");
    // The flier is stored by value, so its three objects must be set before this line; later
    // changes to plusOne would not reach the list.
    flier.objects.push_back(plusOne);
    auto& rep = AddView<MuscleTapRepView>(b, meter);
    rep.blueFill = b.Object("Screen/Gym/RepBar/Bar/Fill");
    rep.indicatorBegin = b.Object("Screen/Gym/RepMeter/Begin");
    rep.indicatorEnd = b.Object("Screen/Gym/RepMeter/End");
    rep.indicator = b.Object("Screen/Gym/RepMeter/Marker");
    // The repetition view keeps a pointer to the flier, which is why the flier is made first.
    rep.fliersOnRepComplete.emplace_back(&flier);
    app.controllers->emplace_back(&rep);
    ui.muscleTapRepView = &rep;

    AddView<CheatView>(b, "Screen/Cheat").Listen();
}

}  // namespace Brawnex::Scripts::ViewRelated
