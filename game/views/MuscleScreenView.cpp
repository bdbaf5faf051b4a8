/*
 * Keeps the muscle screen and the fat-burning screen's offer button in step with the current
 * level. Notifications arrive through the handler table and lead to the Refresh methods, which
 * read the game data afresh and write it to the bound objects, so they can be repeated in any
 * order. The handlers only note in offerPending_ that the offer is due; LateUpdate opens it once
 * the screen is free. LateUpdate also times the passage's banner and moves the arms, as both
 * change from frame to frame.
 */
#include "game/views/MuscleScreenView.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/views/NumberForms.hpp"
#include "idle_engine/ExerciseCatalogue.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "idle_engine/IdleHolderData.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/view/ParticleEffect.hpp"

namespace Brawnex::Scripts::ViewRelated {

namespace Idle = Dovrak::IdleGameEngine;
using Dovrak::Engine::Core::Notification;
using Idle::IdleUnitType;

namespace {

// Muscle grows by ten-thousandths of a pound a repetition: shown to four decimals.
std::string Decimals(float v, int decimals) {
    // The largest finite float has 39 digits before the point; with a sign, the point, four
    // decimals and the end mark that makes 46 characters, so 48 hold it. Infinity and not-a-number
    // print as zero.
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals,
                  std::isfinite(v) ? static_cast<double>(v) : 0.0);
    return buffer;
}

// Looked up at each call instead of being kept, so a change of level is followed at once. It can
// be null, and the callers test for that before reading it.
Idle::IdleLevel* Level() {
    return Dovrak::Engine::Core::GameElement::App()->GetIdleData()->GetCurrentLevel();
}

}  // namespace

Dovrak::Engine::Core::HandlerTable MuscleScreenView::Handlers() const {
    using C = MuscleScreenView;
    using N = Notification;
    using Dovrak::Engine::Core::Handle;
    // Static, so the rows outlive the call. Several notifications share OnWorkoutsChanged because
    // it redraws the cards as a whole and needs no detail of what changed.
    static constexpr auto kRows = Dovrak::Engine::Core::HandlerRows<C>({
        {N::UiSet, Handle<&C::OnUiSet>},
        {N::MuscleWeightUpdated, Handle<&C::OnBodyChanged>},
        {N::UpdateInfoButton, Handle<&C::OnWorkoutsChanged>},
        {N::CompleteButton, Handle<&C::OnWorkoutsChanged>},
        {N::UpdateExerciseSpeed, Handle<&C::OnWorkoutsChanged>},
        {N::IdleButtonsUpdated, Handle<&C::OnWorkoutsChanged>},
        {N::ExerciseChanged, Handle<&C::OnWorkoutsChanged>},
        {N::UpdateExerciseTapperView, Handle<&C::OnRepetition>},
        {N::MuscleGameAdsAndDiamondsUpdated, Handle<&C::OnOfferChanged>},
        {N::PlayerWeightChanged, Handle<&C::OnWeightChanged>},
        // After the UI controller has put up the passage's banner: its first weight.
        {N::SetUpMuscleGame, Handle<&C::OnWeightChanged>},
        {N::ExerciseTapperTapped, Handle<&C::OnTap>},
    });
    return kRows;
}

// Draws everything, then sets the starting point for noticing the unlock. With the goal already
// reached at the first call, offerPending_ and wasUnlocked_ both become true: the offer opens
// once, and OnOfferChanged does not ask for it again.
void MuscleScreenView::OnUiSet(Param) {
    Refresh();
    const Idle::IdleLevel* level = Level();
    if (level != nullptr && level->mode == Idle::IdleLevelType::MuscleBuilding &&
        IsActive(passageBanner)) {
        SetText(passageSub, "lean at last: the muscle game begins!");
    }
    // A client who reached the goal before this run is offered the game once, at the start.
    if (!started_ && level != nullptr && level->mode == Idle::IdleLevelType::FatBurning &&
        level->isMuscleUnlocked) {
        offerPending_ = true;
    }
    // Set after the test above, so a later UiSet in the same run does not bring the offer back.
    started_ = true;
    // Without a level this counts as unlocked, so the first level seen afterwards is not mistaken
    // for a goal just reached.
    wasUnlocked_ = level == nullptr || level->isMuscleUnlocked;
}

void MuscleScreenView::OnBodyChanged(Param) {
    RefreshBodyParts();
}

void MuscleScreenView::OnWorkoutsChanged(Param) {
    RefreshWorkouts();
}

void MuscleScreenView::OnRepetition(Param) {
    RefreshRepetition();
}

// Looks for the step from locked to unlocked by comparing with wasUnlocked_. Outside the
// fat-burning mode the remembered value is left alone, as the offer has no place there.
void MuscleScreenView::OnOfferChanged(Param) {
    RefreshOffer();
    const Idle::IdleLevel* level = Level();
    if (level == nullptr || level->mode != Idle::IdleLevelType::FatBurning) {
        return;
    }
    // The weight goal just reached: the offer opens by itself, once, as soon as
    // no other pop-up is open.
    if (level->isMuscleUnlocked && !wasUnlocked_) {
        offerPending_ = true;
    }
    wasUnlocked_ = level->isMuscleUnlocked;
}

void MuscleScreenView::OnWeightChanged(Param) {
    if (const Idle::IdleLevel* level = Level(); level != nullptr && IsActive(passageBanner)) {
        SetText(passageWeight, NumberForms::ZeroHashes(level->weightOfPlayer) + " lbs");
    }
}

// The particle is optional: an unbound object or one without the effect still gets the button's
// animation.
void MuscleScreenView::OnTap(Param) {
    RestartAnimation(tapButton, "out");
    Platform::SceneObject* o = tapParticle.Get();
    if (auto* particle = o == nullptr ? nullptr : o->GetComponent<Platform::ParticleEffect>()) {
        particle->Play();
    }
}

void MuscleScreenView::Refresh() {
    RefreshBodyParts();
    RefreshWorkouts();
    RefreshRepetition();
    RefreshOffer();
}

void MuscleScreenView::RefreshBodyParts() {
    const Idle::IdleLevel* level = Level();
    if (level == nullptr) {
        return;
    }
    const auto* idle = App()->GetIdleData();
    const float cap = idle->maxMuscleIndividualWeight;
    for (const BodyPart& part : bodyParts) {
        // The catalogue links a type to a field of the level by a pointer to member. A type that
        // has no such field is passed over, and its row keeps the looks it had.
        const Idle::ExerciseEntry* exercise = Idle::ExerciseOf(part.type);
        if (exercise == nullptr || exercise->muscle == nullptr) {
            continue;
        }
        const float mass = level->*(exercise->muscle);
        SetText(part.value, Decimals(mass, 4) + "/" + NumberForms::ZeroHashes(cap));
        // A mass of 2.5 against a cap of 10 fills a quarter. A cap of zero or less shows a full
        // bar, which also avoids dividing by zero.
        SetFill(part.fill, cap > 0 ? std::clamp(mass / cap, 0.0f, 1.0f) : 1.0f);
    }
    SetText(muscleTotal, Decimals(level->muscleOfPlayer, 4) + " / " +
                             NumberForms::ZeroHashes(idle->maxMuscleWeight) + " lbs");
}

void MuscleScreenView::RefreshWorkouts() {
    const Idle::IdleLevel* level = Level();
    if (level == nullptr) {
        return;
    }
    const auto* holder = App()->GetIdleHolderData();
    for (const Workout& w : workouts) {
        const Idle::IdleInfo* info = level->GetCorrectInfo(w.type);
        const Idle::IdleInfoData* table = holder->GetCorrectInfoData(w.type);
        // The test for an empty list must come before the index is worked out: size() - 1 is
        // unsigned and would wrap round to a huge number.
        if (info == nullptr || table == nullptr || table->idleInfoDataList.empty()) {
            continue;
        }
        const auto& rows = table->idleInfoDataList;
        // Keeps the index inside the table: with ten rows, -1 reads row 0 and 12 reads row 9. The
        // negative case is raised to 0 before the cast, which would otherwise turn it into a huge
        // index.
        const std::size_t at =
            std::min(static_cast<std::size_t>(std::max(info->currentIndex, 0)), rows.size() - 1);
        // A muscle step's speed is the length of one repetition: upgrades shorten it.
        SetText(w.speed, NumberForms::TwoDecimals(rows[at].speed) + " s/rep");
        // The gain is the time the next row saves: 2.50 s followed by 2.30 s shows "-0.20 s". The
        // last row has no next one to compare with.
        if (at + 1 < rows.size()) {
            SetText(w.addition,
                    "-" + NumberForms::TwoDecimals(rows[at].speed - rows[at + 1].speed) + " s");
        } else {
            SetText(w.addition, "fastest");
        }
        Idle::IdleCurrency cost = rows[at].cost;
        SetTexts(w.cost, cost.ToShortString("#.##"));
        // Indexes start at 0 but the player counts from 1, so index 0 shows as level 1.
        SetText(w.level, std::to_string(info->currentIndex + 1));
    }
}

void MuscleScreenView::RefreshRepetition() {
    const auto* data = App()->GetLevelData();
    SetFill(repFill, std::clamp(data->currentFillAmount, 0.0f, 1.0f));
    // The cast drops any fraction, so only whole taps show, and below one tap the label is
    // emptied.
    const auto taps = static_cast<long>(data->currentTapValue);
    SetText(repCount, taps > 0 ? std::to_string(taps) + " taps" : std::string());
}

void MuscleScreenView::RefreshOffer() {
    const Idle::IdleLevel* level = Level();
    if (level == nullptr) {
        return;
    }
    Idle::IdleCurrency price = level->diamondsForMuscleGame;
    const float goal = App()->GetIdleData()->weightToStartMuscleTraining;
    if (level->isMuscleUnlocked) {
        SetText(offerCaption, "READY!");
    } else {
        SetText(offerCaption, price.ToShortString("#.##") + " diamonds");
    }
    // The weight at which the price has fallen to nothing: three diamonds a pound.
    const auto* data = App()->GetLevelData();
    // With a maxWeight of 300 and a price of 450 diamonds, the price is used up after 150 pounds,
    // at 150. The text shows the higher of this and the goal, so a goal of 160 would read "Free at
    // 160".
    const float free =
        App()->GetIdleData()->maxWeight - static_cast<float>(data->diamondsForMuscleGame) / 3;
    SetText(offerGoal, "Free at " + NumberForms::ZeroHashes(std::max(free, goal)) + " lbs, now " +
                           NumberForms::ZeroHashes(level->weightOfPlayer) + " lbs");
    // A negative number of videos needed is shown as 0.
    SetText(offerVideos, "\u25B6 VIDEOS  " + std::to_string(level->currentAdsWatchedForMuscleGame) +
                             "/" + std::to_string(std::max(level->muscleVideosUnlock, 0)));
}

// Runs the parts that depend on time or on what else is open. The due offer goes first, as it can
// put a pop-up over the screen and end this frame's work.
void MuscleScreenView::LateUpdate() {
    auto* app = App();
    const Idle::IdleLevel* level = Level();
    if (level == nullptr) {
        return;
    }
    // The offer's button: on the fat-burning screen once the first tutorial is
    // over, while no pop-up or passage covers it.
    const bool showOffer = level->mode == Idle::IdleLevelType::FatBurning &&
                           app->GetLevelData()->IsSequentialTutorialsOver() &&
                           app->GetLevelData()->popUps.empty() && !IsActive(passageBanner);
    // The flag is cleared before the notification goes out, so one request opens one pop-up. The
    // return matters because showOffer was worked out before the pop-up was asked for; the next
    // frame works it out again.
    if (offerPending_ && showOffer) {
        offerPending_ = false;
        app->Notify(Notification::MuscleTrainingPopUpShow);
        return;
    }
    // Acts only when the state changes. Otherwise the "ready" animation would restart each frame
    // and never get past its beginning.
    if (IsActive(offer) != showOffer && offer) {
        offer->SetActive(showOffer);
        if (showOffer && level->isMuscleUnlocked) {
            RestartAnimation(offer, "ready");
        }
    }
    if (level->mode == Idle::IdleLevelType::MuscleBuilding && IsActive(passageBanner)) {
        // Unscaled time keeps the wait the same when the game's speed changes. Time counts only in
        // the muscle-building mode, so the banner's stay during the last weight loss does not
        // shorten it. Setting it back to zero gives a later banner its full stay.
        passageShown_ += GetTime().unscaledDeltaTime;
        if (passageShown_ > passageLinger) {
            passageShown_ = 0;
            SetActive(passageBanner, false);
        }
    }
    // The arms rise with the repetition and come down in the pause after it.
    const float fill = app->GetIdleData()->isExercising
                           ? std::clamp(app->GetLevelData()->currentFillAmount, 0.0f, 1.0f)
                           : 0.0f;
    // Half a sine wave over the fill: with a lift of 60, a fill of 0 gives 0, 0.5 gives -60 and 1
    // is back at 0. Negative is upwards on the canvas.
    const float dy = -std::sin(fill * std::numbers::pi_v<float>) * lift;
    for (const ObjRef* arm : {&armLeft, &armRight}) {
        if (Platform::SceneObject* o = arm->Get()) {
            // The height is set outright, not added to, so it cannot drift. This makes 0 the arms'
            // resting height: another one given by the layout would be overwritten here.
            o->localPosition.y = dy;
        }
    }
}

}  // namespace Brawnex::Scripts::ViewRelated
