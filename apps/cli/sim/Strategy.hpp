// The scripted players of the simulator. Each is a small class that looks at
// the screen through a Player and taps; what a strategy leaves open (which of
// two equal upgrades, how many taps this second) is drawn from the player's
// seeded random source, so a seed repeats a run exactly.
#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "apps/cli/sim/Player.hpp"
#include "apps/cli/sim/TutorialFollower.hpp"

namespace Brawnex::Cli::Sim {

class Strategy {
public:
    virtual ~Strategy() = default;
    virtual std::string_view Name() const = 0;
    // Once per simulated second while the app is in front and the game runs.
    virtual void Play(Player& player, TutorialFollower& tutorial) = 0;
};

// Plays without pause: follows the tutorial, keeps the best exercise running,
// drinks when the gauge runs low, taps the tappers while they are ready, claims
// weeks, opens the muscle-building game and buys, every second, the affordable
// upgrades worth most for their price (an unlock first, as soon as it can).
class GreedyStrategy final : public Strategy {
public:
    std::string_view Name() const override { return "greedy"; }
    void Play(Player& player, TutorialFollower& tutorial) override;

private:
    void KeepExercising(Player& player);
    void Drink(Player& player);
    void Tap(Player& player);
    void Buy(Player& player);
};

// Comes back for a ten-minute session every three hours and plays greedily
// inside it; the app is in the background in between.
class CasualStrategy final : public Strategy {
public:
    static constexpr double kSession = 10 * 60;
    static constexpr double kEvery = 3 * 3600;

    std::string_view Name() const override { return "casual"; }
    void Play(Player& player, TutorialFollower& tutorial) override;

private:
    GreedyStrategy greedy_;
    double sessionStart_ = 0;
};

// Gets through the first session until the client exercises, then leaves and
// comes back once a day for a minute (spent greedily).
class IdleStrategy final : public Strategy {
public:
    static constexpr double kVisit = 60;
    static constexpr double kEvery = 24 * 3600;

    std::string_view Name() const override { return "idle"; }
    void Play(Player& player, TutorialFollower& tutorial) override;

private:
    void LeaveUntilNextVisit(Player& player);

    GreedyStrategy greedy_;
    double visitStart_ = -1;  // before the first absence: still in the first session
};

// Null for a name that is not one of StrategyNames().
std::unique_ptr<Strategy> MakeStrategy(std::string_view name);
std::span<const std::string_view> StrategyNames();

}  // namespace Brawnex::Cli::Sim
