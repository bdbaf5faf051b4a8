/*
 * Turns the current level's weight and muscle masses into the currentValue of each score record.
 * Most weight figures follow the same path: find the band that holds the input, check that the
 * record has data for it, then move along that band's straight line. Muscle parts are plain shares
 * of a maximum instead. The view is notified once everything is written; if the level or either
 * data component is absent, nothing is written or sent.
 */
#include "game/controllers/BodyScoreController.hpp"

#include <algorithm>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "game/data/IdleCardioBodyScoreData.hpp"
#include "game/data/IdleMuscleBodyScoreData.hpp"
#include "idle_engine/BodyScoreDataInfo.hpp"
#include "idle_engine/IdleCommonData.hpp"

namespace Brawnex::Scripts::ControllerRelated {

using Dovrak::Engine::Core::Notification;
namespace Idle = Dovrak::IdleGameEngine;

namespace {

// The ends may come in either order, as bands can be listed from high to low. A value equal to an
// end is outside, so 300 lies in neither 250 to 300 nor 300 to 350.
bool StrictlyBetween(float x, float a, float b) {
    return x > std::min(a, b) && x < std::max(a, b);
}

// A record with no band is left as it is rather than read out of range.
bool Usable(const Idle::BodyScoreDataInfo& r, std::size_t i) {
    // The three vectors run in parallel, so the index must fit each of them. This also catches an
    // empty record, for which Lookup still answers 0.
    return i < r.minMaxMainInterval.size() && i < r.minMaxScoreInterval.size() &&
           i < r.scoreChanges.size();
}

// Starts at the band's first score and drops by the band's rate for each unit below its first
// input. With input start 200, score start 30 and rate 0.5, an x of 190 gives 30 - 10 * 0.5 = 25.
void FallingScore(Idle::BodyScoreDataInfo& r, float x) {
    const std::size_t i = BodyScoreController::Lookup(r, x);
    if (Usable(r, i)) {
        r.currentValue =
            r.minMaxScoreInterval[i].x - (r.minMaxMainInterval[i].x - x) * r.scoreChanges[i];
    }
}

}  // namespace

std::size_t BodyScoreController::Lookup(const Idle::BodyScoreDataInfo& record, float x) {
    for (std::size_t i = 0; i < record.minMaxMainInterval.size(); ++i) {
        if (StrictlyBetween(x, record.minMaxMainInterval[i].x, record.minMaxMainInterval[i].y)) {
            return i;
        }
    }
    return 0;
}

Dovrak::Engine::Core::HandlerTable BodyScoreController::Handlers() const {
    using C = BodyScoreController;
    using Dovrak::Engine::Core::Handle;
    static constexpr auto kRows = Dovrak::Engine::Core::HandlerRows<C>({
        {Notification::SecondTick, Handle<&C::OnBodyMayChange>},
        {Notification::PlayGame, Handle<&C::OnBodyMayChange>},
        {Notification::LevelChanged, Handle<&C::OnBodyMayChange>},
    });
    return kRows;
}

void BodyScoreController::OnBodyMayChange(const Dovrak::Engine::Core::NotificationParam*) {
    SetUpBodyScores();
}

void BodyScoreController::SetUpBodyScores() {
    auto* app = App();
    auto* idle = app->GetIdleData();
    auto* cardio = app->GetBodyScoreData();
    auto* muscle = app->GetBodyScoreDataMuscle();
    const Idle::IdleLevel* level = idle->GetCurrentLevel();
    if (level == nullptr || cardio == nullptr || muscle == nullptr) {
        return;
    }
    const float w = level->weightOfPlayer;

    FallingScore(cardio->maleBodyFat, w);
    FallingScore(cardio->maleBmi, w);
    // Visceral fat is looked up by BMI, not by weight, so it must come after the BMI line or it
    // would use the previous value.
    FallingScore(cardio->maleVisceralFat, cardio->maleBmi.currentValue);

    const Idle::IdleLevel* male = idle->GetLevel(Idle::IdleLevelPlayerType::Male);
    if (male != nullptr && male->mode == Idle::IdleLevelType::FatBurning) {
        auto& r = cardio->maleBodyScoreData;
        const std::size_t i = Lookup(r, w);
        if (Usable(r, i)) {
            // This score rises as weight falls, counting up from the band's y score: input start
            // 300, weight 290, rate 0.2 and y score 40 give 10 * 0.2 + 40 = 42.
            r.currentValue =
                (r.minMaxMainInterval[i].x - w) * r.scoreChanges[i] + r.minMaxScoreInterval[i].y;
        }
    }

    // Linear share of the per-part maximum: mass 5 of 20 with a top score of 100 gives 25. The
    // test for a positive maximum prevents a division by zero.
    const auto partScore = [&](Idle::BodyScoreDataInfo& record, float mass) {
        record.currentValue =
            idle->maxMuscleIndividualWeight > 0
                ? mass / idle->maxMuscleIndividualWeight * muscle->maxScorePerMuscle
                : 0.0f;
    };
    partScore(muscle->maleArmsMuscle, level->armsMuscle);
    partScore(muscle->maleLegsMuscle, level->legsMuscle);
    partScore(muscle->maleChestMuscle, level->chestMuscle);
    partScore(muscle->maleAbsMuscle, level->absMuscle);
    partScore(muscle->maleBackMuscle, level->backMuscle);
    partScore(muscle->maleShoulderMuscle, level->shoulderMuscle);

    // The muscle body score takes its band from the cardio intervals; the
    // loader keeps both tables the same length, and the bound below keeps a
    // mismatch from reading past either.
    auto& m = muscle->maleBodyScoreData;
    const auto& c = cardio->maleBodyScoreData.minMaxMainInterval;
    const std::size_t bands = std::min(m.minMaxMainInterval.size(), c.size());
    std::size_t i = 0;
    for (std::size_t k = 0; k < bands; ++k) {
        // Both edges move up by 0.01, so a weight exactly on the upper edge counts as inside: for
        // 200 to 210, a weight of 210 matches and 200 falls to the band below. With no match, band
        // 0 is used.
        if (StrictlyBetween(w, c[k].x + 0.01f, c[k].y + 0.01f)) {
            i = k;
            break;
        }
    }
    if (Usable(m, i)) {
        float t = (m.minMaxMainInterval[i].x - w) * m.scoreChanges[i] + m.minMaxScoreInterval[i].y;
        // The carry-over is added only to scores below it: with a carry-over of 20, a score of 15
        // becomes 35, while 25 stays 25.
        if (t < muscle->carryOverBodyScore) {
            t += muscle->carryOverBodyScore;
        }
        m.currentValue = t;
    }
    app->Notify(Notification::PopulateBodyScoreView);
}

}  // namespace Brawnex::Scripts::ControllerRelated
