// The player who never puts the phone down.
#include <algorithm>

#include "apps/cli/sim/Strategy.hpp"
#include "idle_engine/IdleLevel.hpp"

namespace Brawnex::Cli::Sim {
namespace {

using B = ButtonType;
using Dovrak::IdleGameEngine::TapperType;

// Tuning of the player, not of the game: how low the gauge goes before a
// drink, how fast a thumb taps, how many purchases fit in a second.
constexpr float kDrinkBelow = 30;
constexpr float kStartAtLeast = 5;                  // the game refuses to start below this
constexpr std::int32_t kTapsMin = 2, kTapsMax = 5;  // per second, drawn
constexpr int kPurchasesPerSecond = 8;

}  // namespace

void GreedyStrategy::Play(Player& player, TutorialFollower& tutorial) {
    const bool tutorialOnScreen = tutorial.Step(player);
    if (tutorialOnScreen && !player.SequentialTutorialsOver()) {
        return;  // the first session's steps cover the screen until they end
    }
    if (player.WeekReadyToClaim()) {
        player.Press(B::WeekButton);
    }
    if (player.MuscleGameOpenable()) {
        // The muscle pop-up's button, then the confirmation.
        player.Press(B::UnlockMuscleGameByWeight);
        player.Press(B::UnlockMuscleGame);
    }
    Drink(player);
    Buy(player);
    KeepExercising(player);
    Tap(player);
}

void GreedyStrategy::KeepExercising(Player& player) {
    const IdleUnitType best = player.BestExercise();
    if (best != IdleUnitType::None && player.CurrentExercise() != best) {
        player.Press(ButtonsOf(best).select);
    }
    if (player.InMuscleMode()) {
        return;  // the muscle game runs on taps (below)
    }
    if (!player.IsExercising() && player.Gauge() >= kStartAtLeast) {
        player.Press(B::StartExercise);
    }
}

void GreedyStrategy::Drink(Player& player) {
    if (player.Gauge() < kDrinkBelow && player.DrinkAffordable()) {
        player.Press(B::HydrationTapperButton);
    }
}

void GreedyStrategy::Tap(Player& player) {
    const bool muscle = player.InMuscleMode();
    const std::int32_t taps = player.Random().Range(kTapsMin, kTapsMax + 1);
    for (std::int32_t i = 0; i < taps; ++i) {
        if (muscle && player.Gauge() >= kStartAtLeast) {
            player.Press(B::ExerciseTapper);
        }
        if (player.TapperReady(muscle ? TapperType::Energy : TapperType::Stamina)) {
            player.Press(muscle ? B::EnergyTapperButton : B::StaminaTapperButton);
        }
    }
    // The speed (power) tapper only works while the client exercises.
    if (player.IsExercising() &&
        player.TapperReady(muscle ? TapperType::Power : TapperType::Speed)) {
        player.Press(B::SpeedTapperButton);
        player.Press(B::SpeedTapperButton);
    }
}

void GreedyStrategy::Buy(Player& player) {
    for (int n = 0; n < kPurchasesPerSecond; ++n) {
        std::vector<Offer> offers = player.Offers();
        // An unlock is bought as soon as it is affordable, whatever it brings.
        std::erase_if(offers, [](const Offer& o) {
            return !o.affordable || (o.gain <= 0 && o.kind != Offer::Kind::Unlock);
        });
        if (offers.empty()) {
            return;
        }
        // Unlocks first, the cheapest; otherwise the most gain per unit of price.
        const auto score = [](const Offer& o) {
            const double price = std::max(1.0, static_cast<double>(o.price));
            return o.kind == Offer::Kind::Unlock ? 1e300 / price : o.gain / price;
        };
        double best = -1;
        std::vector<const Offer*> top;
        for (const Offer& o : offers) {
            const double s = score(o);
            if (s > best * (1 + 1e-9)) {
                best = s;
                top.clear();
            }
            if (s >= best * (1 - 1e-9)) {
                top.push_back(&o);
            }
        }
        // Equal offers: the player's choice.
        const auto pick = player.Random().Range(0, static_cast<std::int32_t>(top.size()));
        if (!player.Buy(*top[static_cast<std::size_t>(pick)])) {
            return;
        }
    }
}

}  // namespace Brawnex::Cli::Sim
