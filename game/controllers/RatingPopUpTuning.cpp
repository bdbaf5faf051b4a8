/*
 * Goes through the authored numbers of the rating prompt and reports the first one that breaks a
 * rule. The tiers are checked in list order, then the wait and the snooze, so one run names one
 * key even when several are wrong. Nothing is changed; the result is either empty or an error with
 * the key and the rule it breaks.
 */
#include "game/controllers/RatingPopUpTuning.hpp"

#include <cmath>
#include <string>

#include "engine/core/Helpers.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "idle_engine/IdleCommonData.hpp"

namespace Brawnex::Scripts::ControllerRelated {

namespace {

using Dovrak::Engine::Core::FloatText;

// The longest countdown before a prompt, and the longest snooze: a day.
constexpr float kLongestWait = 24 * 60 * 60;

// The first problem as "key: reason", or empty.
std::string FirstProblem(const Dovrak::Engine::Editable::LevelCommonData& level,
                         const Dovrak::IdleGameEngine::IdleCommonData& idle) {
    // With a maxWeight of 200 and a minWeightToLose of 50 this is 150. A goal of 150 is then
    // refused, because the controller wants a loss greater than the goal.
    const float mostLost = idle.maxWeight - idle.minWeightToLose;
    for (std::size_t i = 0; i < level.ratingPopUpData.size(); ++i) {
        const auto& tier = level.ratingPopUpData[i];
        const std::string key = "ratingPopUpData[" + std::to_string(i) + "].";
        // Indices 0, 1, 3 stop at i = 2 with "is 3, must be 2".
        if (tier.popUpIndex != static_cast<std::int32_t>(i)) {
            // The tier after n prompts is the one numbered n: a gap ends the
            // prompts there, a repeat is never reached.
            return key + "popUpIndex: is " + std::to_string(tier.popUpIndex) + ", must be " +
                   std::to_string(i) + " (the tiers are numbered in the order they are shown)";
        }
        // NaN would pass the test for negative values, hence isfinite. The negated comparison also
        // refuses the goal when mostLost itself is NaN.
        if (!std::isfinite(tier.weightGoal) || tier.weightGoal < 0 ||
            !(tier.weightGoal < mostLost)) {
            return key + "weightGoal: is " + FloatText(tier.weightGoal) +
                   ", must lie from 0 up to below " + FloatText(mostLost) +
                   " (the most a client loses: maxWeight - minWeightToLose of idle_common.json)";
        }
        if (tier.secondsGoal < 0) {
            return key + "secondsGoal: is " + std::to_string(tier.secondsGoal) +
                   ", must not be negative";
        }
        // The controller advances the count only once a prompt date is stored, so a first goal of
        // 30 would wait on a count that stands still.
        if (i == 0 && tier.secondsGoal != 0) {
            return key + "secondsGoal: is " + std::to_string(tier.secondsGoal) +
                   ", must be 0 (no time since a prompt is counted before the first one)";
        }
        if (tier.sessionSecondsGoal < 0) {
            return key + "sessionSecondsGoal: is " + std::to_string(tier.sessionSecondsGoal) +
                   ", must not be negative";
        }
        // A flag authored as true would pass its goal before the run had measured anything.
        for (const auto& [name, reached] :
             {std::pair{"isWeightGoalReached", tier.isWeightGoalReached},
              std::pair{"isSecondsGoalReached", tier.isSecondsGoalReached},
              std::pair{"isSessionSecondsGoalReached", tier.isSessionSecondsGoalReached}}) {
            if (reached) {
                return key + name + ": must be false (every run starts with the goals unmet)";
            }
        }
    }
    // Zero is allowed and ends the countdown on its first frame. The 86400 in the messages is
    // kLongestWait written out, so both have to change together.
    if (!std::isfinite(level.waitBeforeShowingRatingPop) || level.waitBeforeShowingRatingPop < 0 ||
        level.waitBeforeShowingRatingPop > kLongestWait) {
        return "waitBeforeShowingRatingPop: is " + FloatText(level.waitBeforeShowingRatingPop) +
               ", must lie between 0 and 86400 seconds";
    }
    // Whole seconds of it move the session goal: below one it would move nothing.
    if (!std::isfinite(level.snoozeRating) || level.snoozeRating < 1 ||
        level.snoozeRating > kLongestWait) {
        return "snoozeRating: is " + FloatText(level.snoozeRating) +
               ", must lie between 1 and 86400 seconds";
    }
    return {};
}

}  // namespace

Platform::Result<void> CheckRatingPopUpTuning(
    const Dovrak::Engine::Editable::LevelCommonData& level,
    const Dovrak::IdleGameEngine::IdleCommonData& idle) {
    // An empty text stands for "no problem", so each refusal in FirstProblem has to return some
    // text.
    if (std::string problem = FirstProblem(level, idle); !problem.empty()) {
        return Platform::Error{"level_common.json", std::move(problem)};
    }
    return {};
}

}  // namespace Brawnex::Scripts::ControllerRelated
