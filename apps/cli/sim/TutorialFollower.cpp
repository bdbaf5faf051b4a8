// The tutorial as a new player follows it.
#include "apps/cli/sim/TutorialFollower.hpp"

#include <algorithm>

#include "engine/core/ApplicationGame.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/data/TutorialData.hpp"
#include "idle_engine/IdleCommonData.hpp"

namespace Brawnex::Cli::Sim {
namespace {

using B = ButtonType;
using T = Scripts::Data::TutorialType;
using Dovrak::IdleGameEngine::IdleLevelClientType;

// What each step points at: a button to tap, and whether it is a purchase
// (then the player waits until it is affordable). A step not listed asks
// only for the tutorial's own button.
struct StepAction {
    T step;
    B button;
    bool purchase;
};
constexpr StepAction kStepActions[] = {
    {T::StartTreadmill, B::TreadmillButton, false},
    {T::StartExercising, B::StartExercise, false},
    {T::TapStamina, B::StaminaTapperButton, false},
    {T::UpgradeStamina, B::StaminaIncrementButton, true},
    {T::TapSpeed, B::SpeedTapperButton, false},
    {T::UpgradeSpeed, B::TreadmillUpgrade, true},
    {T::Hydration, B::HydrationTapperButton, false},
    {T::Reenergize, B::HydrationTapperButton, false},
    {T::TimeTravel, B::TimeTravelTutorialPopUpShow, false},
    {T::TimeTravelMuscle, B::TimeTravelTutorialPopUpShow, false},
    {T::StartArmsExercise, B::Arms, false},
    {T::StartExercisingMuscle, B::StartExercise, false},
    {T::TapEnergy, B::EnergyTapperButton, false},
    {T::UpgradeEnergy, B::EnergyIncrementButton, true},
    {T::TapMusclePower, B::SpeedTapperButton, false},
    {T::UpgradeMusclePower, B::ArmsUpgrade, true},
};

// A step appears a moment after the one before it ends (the authored pauses
// are up to a second and a half) and takes a moment to read; the player does
// not tap what is not there yet.
constexpr double kReadSeconds = 1.0;

}  // namespace

void TutorialFollower::Attach(const Dovrak::Engine::Core::ApplicationGame& app) {
    app_ = &app;
    watched_.clear();
    const auto* data = app.GetTutorialData();
    if (data == nullptr) {
        return;
    }
    for (const T type : data->eventTutorials) {
        if (const auto* e = Element(type); e != nullptr) {
            const auto n = static_cast<std::size_t>(e->eventNotification);
            if (n >= watched_.size()) {
                watched_.resize(n + 1, false);
            }
            watched_[n] = true;
        }
    }
}

const Scripts::Data::TutorialElement* TutorialFollower::Element(T type) const {
    auto* data = app_ != nullptr ? app_->GetTutorialData() : nullptr;
    return data != nullptr ? data->GetCorrectElement(type) : nullptr;
}

void TutorialFollower::Shown(Dovrak::Engine::Core::Notification notification) {
    for (const T type : app_->GetTutorialData()->eventTutorials) {
        const auto* e = Element(type);
        if (e != nullptr && !e->isComplete && e->eventNotification == notification &&
            std::find(shownEvents_.begin(), shownEvents_.end(), type) == shownEvents_.end()) {
            shownEvents_.push_back(type);
        }
    }
}

bool TutorialFollower::Step(Player& player) {
    if (app_ == nullptr || app_->GetTutorialData() == nullptr) {
        return false;
    }
    if (player.Now() < readyAt_) {
        return true;  // reading the step that has just appeared
    }
    // The step on screen: the first unfinished one of the first session, else
    // the oldest event step that has appeared.
    T onScreen = T::None;
    if (!player.SequentialTutorialsOver()) {
        for (const T type : app_->GetTutorialData()->sequentialTutorials) {
            if (const auto* e = Element(type); e != nullptr && !e->isComplete) {
                onScreen = type;
                break;
            }
        }
    }
    std::erase_if(shownEvents_, [this](T type) {
        const auto* e = Element(type);
        return e == nullptr || e->isComplete;
    });
    if (onScreen == T::None && !shownEvents_.empty()) {
        onScreen = shownEvents_.front();
    }
    if (onScreen == T::None) {
        return false;
    }
    const auto* e = Element(onScreen);
    if (e->currentButtonPress >= e->countOfButtonsPress) {
        return true;  // pressed enough: the step is waiting before it ends
    }
    // A step that asks for several taps gets them in quick succession.
    for (std::int32_t left = e->countOfButtonsPress - e->currentButtonPress; left > 0; --left) {
        if (!DoWhatStepAsks(player, onScreen) || !player.Tutorial(onScreen)) {
            return true;
        }
    }
    if (Element(onScreen)->isComplete) {
        readyAt_ = player.Now() + kReadSeconds;
    }
    return true;
}

bool TutorialFollower::DoWhatStepAsks(Player& player, T type) {
    if (type == T::CharacterChoose) {
        // Any client that has a level; which one is the player's choice.
        std::vector<IdleLevelClientType> clients;
        for (auto c : {IdleLevelClientType::Male, IdleLevelClientType::Female,
                       IdleLevelClientType::BlackMale, IdleLevelClientType::BlackFemale}) {
            if (app_->GetIdleData()->GetLevel(c) >= 0) {
                clients.push_back(c);
            }
        }
        if (!clients.empty() && !app_->GetLevelData()->IsCharacterChosen()) {
            const auto pick = player.Random().Range(0, static_cast<std::int32_t>(clients.size()));
            player.ChooseClient(clients[static_cast<std::size_t>(pick)]);
        }
        return true;
    }
    const auto* action = std::find_if(std::begin(kStepActions), std::end(kStepActions),
                                      [type](const StepAction& a) { return a.step == type; });
    if (action == std::end(kStepActions)) {
        return true;
    }
    if (type == T::TimeTravel || type == T::TimeTravelMuscle) {
        // The free jump the step offers: open it, then start it.
        player.Press(B::TimeTravelTutorialPopUpShow);
        player.Press(B::StartTimeTravel);
        return true;
    }
    if (type == T::Hydration || type == T::Reenergize) {
        if (player.DrinkAffordable()) {
            player.Press(action->button);
        }
        return true;
    }
    if (!action->purchase) {
        player.Press(action->button);
        return true;
    }
    for (const Offer& offer : player.Offers()) {
        if (offer.button == action->button) {
            return player.Buy(offer);
        }
    }
    return false;
}

}  // namespace Brawnex::Cli::Sim
