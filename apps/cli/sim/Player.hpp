// What the simulated player sees and can do. It reads the screen's state (the
// balances, the gauge, the prices and what is unlocked) and acts only as a
// player can: taps on buttons, tapper taps, tutorial taps and trips to the
// background. It never writes game state. While the game is paused or the app
// is in the background, every action is refused and not counted.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "apps/cli/HeadlessGame.hpp"
#include "idle_engine/IdleCurrency.hpp"
#include "platform/core/Random.hpp"

namespace Dovrak::IdleGameEngine {
struct IdleLevel;
}

namespace Brawnex::Cli::Sim {

using Dovrak::Engine::Editable::ButtonType;
using Dovrak::IdleGameEngine::IdleCurrency;
using Dovrak::IdleGameEngine::IdleUnitType;

// Something the player can buy with the mode's currency, with what it brings
// as a fraction of what the player has now (0.4: forty per cent more).
struct Offer {
    enum class Kind { Rate, ExerciseStep, Unlock };
    Kind kind = Kind::Rate;
    ButtonType button = ButtonType::None;
    IdleUnitType exercise = IdleUnitType::None;
    IdleCurrency price;
    double gain = 0;
    bool affordable = false;
};

class Player {
public:
    Player(HeadlessGame& game, std::uint64_t seed);

    // --- what the screen shows -------------------------------------------
    const Dovrak::IdleGameEngine::IdleLevel* Level() const;
    bool InMuscleMode() const;
    IdleCurrency Currency() const;  // stamina, or energy in the muscle game
    IdleCurrency Rate() const;      // per second
    float Gauge() const;            // hydration, or the energy gauge
    bool IsExercising() const;
    IdleUnitType CurrentExercise() const;
    bool CanAct() const;  // the app is in front and the game not paused
    bool SequentialTutorialsOver() const;
    bool WeekReadyToClaim() const;
    bool MuscleGameOpenable() const;  // lost enough weight, not opened yet
    // The muscle-building game was opened (the game announced it).
    void NoteMuscleGameOpened() { muscleGameOpened_ = true; }
    bool DrinkAffordable() const;
    bool TapperReady(Dovrak::IdleGameEngine::TapperType type) const;
    // Every upgrade and unlock of the mode, affordable or not.
    std::vector<Offer> Offers() const;
    // The unlocked exercise of the mode that burns (fat) or builds (muscle) most;
    // a body part at its cap builds nothing and is passed over.
    IdleUnitType BestExercise() const;

    // --- what the player does --------------------------------------------
    // Each returns false, and does nothing, when the player cannot act now.
    bool Press(ButtonType button);
    bool Buy(const Offer& offer);  // counts as a purchase
    bool Tutorial(Scripts::Data::TutorialType step);
    bool ChooseClient(Dovrak::IdleGameEngine::IdleLevelClientType client);
    // Leave the app for `seconds`; the simulation carries it out between frames.
    void GoAway(double seconds) { awayRequest_ = seconds; }
    std::optional<double> TakeAwayRequest();

    const Dovrak::Engine::Core::ApplicationGame* App() const { return game_.App(); }
    Platform::Random& Random() { return random_; }
    // Simulated seconds since the start, time away included.
    double Now() const { return now_; }
    void SetNow(double seconds) { now_ = seconds; }
    std::uint64_t Purchases() const { return purchases_; }
    std::optional<double> FirstPurchaseAt() const { return firstPurchase_; }
    std::uint64_t Actions() const { return actions_; }
    std::uint64_t RefusedActions() const { return refused_; }

private:
    bool Allowed();

    HeadlessGame& game_;
    Platform::Random random_;
    std::optional<double> awayRequest_;
    std::uint64_t purchases_ = 0;
    std::optional<double> firstPurchase_;
    std::uint64_t actions_ = 0;
    std::uint64_t refused_ = 0;
    bool muscleGameOpened_ = false;
    double now_ = 0;
};

// The buttons of an exercise: select, upgrade, unlock (None where it has none).
struct ExerciseButtons {
    ButtonType select = ButtonType::None;
    ButtonType upgrade = ButtonType::None;
    ButtonType unlock = ButtonType::None;
};
ExerciseButtons ButtonsOf(IdleUnitType exercise);
std::string_view ExerciseName(IdleUnitType exercise);

}  // namespace Brawnex::Cli::Sim
