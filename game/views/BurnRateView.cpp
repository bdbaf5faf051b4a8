// The measured burn on the running exercise's card.
#include "game/views/BurnRateView.hpp"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "idle_engine/ExerciseCatalogue.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "platform/core/SceneObject.hpp"
#include "platform/core/TextLabel.hpp"
#include "platform/core/Time.hpp"

namespace Brawnex::Scripts::ViewRelated {

namespace Idle = Dovrak::IdleGameEngine;

void BurnRateView::Update() {
    auto* app = App();
    const Idle::IdleLevel* level = app == nullptr ? nullptr : app->GetIdleData()->GetCurrentLevel();
    const bool measuring = level != nullptr && level->mode == Idle::IdleLevelType::FatBurning &&
                           app->GetIdleData()->isExercising;
    if (!measuring) {
        // A stop, a dry gauge or another exercise: the next run is measured afresh.
        if (!weights_.empty()) {
            // Show sees the empty list and blanks the labels; testing for emptiness first keeps
            // this to one redraw per stop.
            weights_.clear();
            Show();
        }
        sinceSample_ = 0;
        return;
    }
    sinceSample_ += GetTime().deltaTime;
    if (weights_.empty() || sinceSample_ >= 1) {
        // The first sample is taken at once. After that the part over a second is carried on, so
        // frame lengths do not stretch the sampling: 1.02 leaves 0.02.
        sinceSample_ = weights_.empty() ? 0 : sinceSample_ - 1;
        weights_.push_back(level->weightOfPlayer);
        // n samples span n - 1 seconds, so a window of 30 keeps 31 samples.
        while (static_cast<float>(weights_.size()) > windowSeconds + 1) {
            weights_.pop_front();
        }
        Show();
    }
}

void BurnRateView::Show() {
    const Idle::IdleLevel* level = App()->GetIdleData()->GetCurrentLevel();
    if (level == nullptr) {
        return;
    }
    const auto seconds = weights_.empty() ? 0.0f : static_cast<float>(weights_.size() - 1);
    std::string text;
    if (seconds >= minimumSeconds) {
        // From 160 to 159.75 over 30 seconds is 0.25 / 30 * 60 = 0.5, shown as "-0.50 lb/min". A
        // gain counts as 0. minimumSeconds must stay above zero, since it also keeps a single
        // sample from dividing by zero.
        const float perMinute = std::max(0.0f, weights_.front() - weights_.back()) / seconds * 60;
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "-%.2f lb/min", static_cast<double>(perMinute));
        text = buffer;
    }
    for (const BurnLabel& burn : labels) {
        if (auto* label = burn.label ? burn.label->GetComponent<Platform::TextLabel>() : nullptr) {
            // Blanking the other cards moves the figure along when another exercise becomes
            // current.
            label->text = burn.exercise == level->currentExercise ? text : std::string();
        }
    }
}

void BurnRateView::Bind(const ViewBinder& b) {
    // Starting from an empty list lets the screen be bound again without doubled labels.
    labels.clear();
    Platform::SceneObject* screen = b.Root();
    for (const Idle::ExerciseEntry& exercise : Idle::kExerciseCatalogue) {
        // A card without a burn label simply shows none.
        if (Platform::SceneObject* o =
                screen == nullptr || !Idle::IsCardioExercise(exercise.type)
                    ? nullptr
                    : screen->Find("Upgrades/" + std::string(exercise.name) + "/Burn")) {
            labels.push_back({exercise.type, o});
        }
    }
}

}  // namespace Brawnex::Scripts::ViewRelated
