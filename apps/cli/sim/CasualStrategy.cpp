// The player who looks in a few times a day, and the one who hardly does.
#include <array>

#include "apps/cli/sim/Strategy.hpp"

namespace Brawnex::Cli::Sim {

void CasualStrategy::Play(Player& player, TutorialFollower& tutorial) {
    // The tutorial test keeps the first session going past kSession until the sequential tutorials
    // end, so a player never leaves in the middle of them.
    if (player.Now() - sessionStart_ < kSession || !player.SequentialTutorialsOver()) {
        greedy_.Play(player, tutorial);
        return;
    }
    // Away until the next session, which begins every kEvery seconds.
    const double away = kEvery - (player.Now() - sessionStart_);
    // Stepping by kEvery instead of restarting from Now() keeps sessions on a fixed grid: a late
    // departure shortens the absence, not the rhythm. away must be worked out before this line
    // moves the start.
    sessionStart_ += kEvery;
    player.GoAway(std::max(1.0, away));
}

void IdleStrategy::Play(Player& player, TutorialFollower& tutorial) {
    // Negative until the first trip away; that first visit ends only once the tutorials are over
    // and the client is exercising.
    if (visitStart_ < 0) {
        greedy_.Play(player, tutorial);
        if (player.SequentialTutorialsOver() && player.IsExercising()) {
            LeaveUntilNextVisit(player);
        }
        return;
    }
    if (player.Now() < visitStart_ + kVisit) {
        greedy_.Play(player, tutorial);
        return;
    }
    LeaveUntilNextVisit(player);
}

void IdleStrategy::LeaveUntilNextVisit(Player& player) {
    // Visit plus absence adds up to kEvery.
    constexpr double away = kEvery - kVisit;
    visitStart_ = player.Now() + away;
    player.GoAway(away);
}

namespace {
constexpr std::array<std::string_view, 3> kNames{"greedy", "casual", "idle"};
}

std::unique_ptr<Strategy> MakeStrategy(std::string_view name) {
    if (name == "greedy") {
        return std::make_unique<GreedyStrategy>();
    }
    if (name == "casual") {
        return std::make_unique<CasualStrategy>();
    }
    if (name == "idle") {
        return std::make_unique<IdleStrategy>();
    }
    return nullptr;
}

std::span<const std::string_view> StrategyNames() {
    return kNames;
}

}  // namespace Brawnex::Cli::Sim
