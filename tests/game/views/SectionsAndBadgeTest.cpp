// The play screen's sliding sections and speed selector as the UI set-up
// leaves them, the objects a collapsed exercise gives back, the week pop-up's
// text, the daily rewards after the tutorial, and the coach's badge.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/Notification.hpp"
#include "game/PlayScreenFixture.hpp"
#include "game/data/ObjectiveEnums.hpp"
#include "game/data/TutorialData.hpp"
#include "game/data/UiElementsHolder.hpp"
#include "game/views/SectionViews.hpp"
#include "idle_engine/UpdateElement.hpp"

namespace {

using namespace TestSupport;
using Brawnex::Scripts::Data::ObjectiveStatus;
using Brawnex::Scripts::Data::TutorialType;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Editable::DataRelated::PopUpType;

// Drives the play screen by notifications, with a few presses, and checks which objects show,
// where the sliding sections come to rest and which pop-ups are listed. The set-up chooses a
// client first, so the tests start on a screen free for play. Tests then change tutorial steps,
// level flags or objectives directly and send the notification that makes the views read them, or
// let time pass where the view looks for itself. Several tests run a table of cases on one screen,
// so state carries over from one case to the next.
class Sections : public PlayScreenFixture {
protected:
    void SetUp() override {
        PlayScreenFixture::SetUp();
        ASSERT_TRUE(Press("PopUps/ChooseClient/Panel/ChooseMale"));
        Frames(2);
    }
    Brawnex::Scripts::Data::TutorialData& Tutorial() { return *scene.app->GetTutorialData(); }
    Brawnex::Scripts::Data::UiElementsHolder& Ui() { return *scene.app->GetUiElements(); }
    // A failed assertion here leaves only this helper; the calling test goes on.
    void Complete(TutorialType type, bool complete) {
        auto* element = Tutorial().GetCorrectElement(type);
        ASSERT_NE(element, nullptr);
        element->isComplete = complete;
    }
    // Returns the first active button in the order X1, X2, X3, Pause. With none active it returns
    // a word that matches no expected name, so the failure message shows what happened.
    std::string Selector() const {
        for (const char* name : {"X1", "X2", "X3", "Pause"}) {
            if (Object(std::string("Gym/SpeedSelector/") + name)->IsActiveSelf()) {
                return name;
            }
        }
        return "none";
    }
    // Reads the object's own flag and ignores its parents, so a path can count as shown while
    // something above it is hidden.
    bool Shown(const std::string& path) const { return Object(path)->IsActiveSelf(); }
};

TEST_F(Sections, SetUiFollowsTheFirstTutorialsForTheFloorAndTheSections) {
    struct Case {
        bool startExercising, helpGetSlim, upgradeSpeed;
        const char* selector;
        bool spinning;
        float topY, bottomY;  // where each section's slide ends, from its layout place
    };
    // Each step controls one thing: StartExercising the selector and the spin, HelpGetSlim the top
    // section (from -260 to 0), UpgradeSpeed the bottom one (from 620 to 0). The last case leaves
    // StartExercising incomplete with the others done, which shows they are independent, and it
    // also makes a floor that was turning stop again.
    for (const Case& c :
         {Case{false, false, false, "Pause", false, -260, 620},
          Case{true, false, false, "X1", true, -260, 620},
          Case{true, true, false, "X1", true, 0, 620}, Case{true, true, true, "X1", true, 0, 0},
          Case{false, true, true, "Pause", false, 0, 0}}) {
        Complete(TutorialType::StartExercising, c.startExercising);
        Complete(TutorialType::HelpGetSlim, c.helpGetSlim);
        Complete(TutorialType::UpgradeSpeed, c.upgradeSpeed);
        scene.app->Notify(Notification::SetUi);
        // The sections slide rather than jump, so their places are read only after the slides have
        // had time to end.
        Frames(30);
        const std::string at = "after StartExercising " + std::to_string(c.startExercising) +
                               " HelpGetSlim " + std::to_string(c.helpGetSlim) + " UpgradeSpeed " +
                               std::to_string(c.upgradeSpeed);
        EXPECT_EQ(Selector(), c.selector) << at;
        EXPECT_EQ(Ui().turntable.Get()->canSpin, c.spinning) << at;
        EXPECT_NEAR(Object("Top")->localPosition.y, c.topY, 0.5) << at;
        EXPECT_NEAR(Object("Upgrades")->localPosition.y, c.bottomY, 0.5) << at;
        // Setting up the UI must not open a pop-up as a side effect, whatever the tutorial's
        // state.
        EXPECT_TRUE(Level().popUps.empty()) << at;
    }
}

TEST_F(Sections, TheBottomToggleTakesTheQuotesAlongAndTheRestSwapsWithTheDoubleTap) {
    struct Case {
        std::int32_t toggle;
        std::vector<std::string> hidden;  // by a ToggleOff, back on a ToggleOn
    };
    // Toggle 4 hides two objects together, the quotes with the upgrades, and 7 hides three. The
    // numbers are what the notification carries as its first integer.
    for (const Case& c : {Case{4, {"Gym/Quotes", "Upgrades"}}, Case{5, {"Tappers"}},
                          Case{6, {"Top"}}, Case{7, {"Status", "Gym", "Controls"}}}) {
        // Off comes before on, so each case ends with its objects showing again and the next
        // starts from a full screen.
        for (const bool on : {false, true}) {
            Dovrak::Engine::Core::NotificationParam toggle(0);
            toggle.intData.Add(c.toggle);
            scene.app->Notify(on ? Notification::ToggleOn : Notification::ToggleOff, &toggle);
            for (const std::string& path : c.hidden) {
                EXPECT_EQ(Shown(path), on) << "toggle " << c.toggle << " " << path;
            }
            // The double-tap button works the other way round: it shows while this group is hidden
            // and goes when the group returns.
            if (c.toggle == 7) {
                EXPECT_EQ(Ui().doubleTapButton.Get()->IsActiveSelf(), !on);
            }
        }
    }
}

TEST_F(Sections, ACollapsedExerciseGivesBackOnlyWhatTheTutorialNoLongerHides) {
    Platform::SceneObject* stop = Object("Controls/Stop");
    ASSERT_NE(stop, nullptr);
    struct Case {
        const char* name;
        bool tutorialOver;
        std::vector<std::pair<TutorialType, bool>> listers;  // elements listing it, complete?
        bool shown;
    };
    // An object comes back unless an incomplete step lists it. With two listers, a completed
    // StartExercising does not release what an incomplete UpgradeSpeed still holds. Once the
    // tutorial is over the lists no longer count, so the last case shows the object despite its
    // incomplete step.
    for (const Case& c :
         {Case{"listed by none", false, {}, true},
          Case{"hidden by an incomplete step", false, {{TutorialType::UpgradeSpeed, false}}, false},
          Case{"hidden by a completed step", false, {{TutorialType::UpgradeSpeed, true}}, true},
          Case{"the last lister decides",
               false,
               {{TutorialType::StartExercising, true}, {TutorialType::UpgradeSpeed, false}},
               false},
          Case{"all over", true, {{TutorialType::UpgradeSpeed, false}}, true}}) {
        // Takes the stop button out of every step's list, both what the scene put there and what
        // the previous case added. Otherwise an old lister would decide the new case.
        for (auto& element : Tutorial().tutorialElements) {
            std::erase_if(element.objectsToBeHiddenBeforeComplete,
                          [stop](const auto& o) { return o.Get() == stop; });
        }
        for (const auto& [type, complete] : c.listers) {
            Complete(type, complete);
            Tutorial().GetCorrectElement(type)->objectsToBeHiddenBeforeComplete.emplace_back(stop);
        }
        Level().SetIsTutorialOver(c.tutorialOver);
        // Hides the button first and insists on it, so that a button showing afterwards was
        // brought back by CollapseExercise and not simply left on.
        scene.app->Notify(Notification::HideExpansionObjects);
        ASSERT_FALSE(stop->IsActiveSelf()) << c.name;
        scene.app->Notify(Notification::CollapseExercise);
        EXPECT_EQ(stop->IsActiveSelf(), c.shown) << c.name;
    }
}

TEST_F(Sections, TheWeekPopUpNamesTheDayOnTwoLines) {
    // Weeks count from 0 in the data and from 1 in the text, so 0 must read as day 1.
    Current().week = 0;
    scene.app->Notify(Notification::ShowWeekCompleted);
    EXPECT_EQ(Text("PopUps/WeekClaim/Panel/Body"),
              "You have completed\n<color=#90F682>Day 1</color> of Training!");
    // Compares the whole list, so a second pop-up or the same one listed twice would fail.
    EXPECT_EQ(Level().popUps, std::vector<PopUpType>{PopUpType::WeekClaimPopUp});
}

TEST_F(Sections, TheEndOfTheTutorialOpensADueDailyRewardAtOnceAndTheQuotesLater) {
    for (const bool due : {false, true}) {
        // The pass with a reward due must not count pop-ups left from the one before.
        Level().popUps.clear();
        Level().isRewardViewToBeShown = due;
        Tutorial().pauseBeforeShowingQuote = 2;
        scene.app->Notify(Notification::SequentialTutorialFinished);
        // The flag is used up by the notification, so the same reward isn't offered a second time.
        EXPECT_FALSE(Level().isRewardViewToBeShown);
        EXPECT_EQ(Level().popUps.size(), due ? 1u : 0u) << "due " << due;
        if (due) {
            EXPECT_EQ(Level().popUps.front(), PopUpType::DailyRewards);
        }
        EXPECT_TRUE(scene.app->GetUpdater()->DoesIdExist("quoteUpdater")) << "due " << due;
        // Just past the 2 second pause set above. The updater must exist during the pause and
        // remove itself once it has run.
        Seconds(2.2);
        EXPECT_FALSE(scene.app->GetUpdater()->DoesIdExist("quoteUpdater")) << "due " << due;
    }
}

TEST_F(Sections, TheCoachsBadgeShowsWhileAGoalWaitsAndItsHandPointsOncePerRun) {
    auto& objectives = Current().objectives;
    // The loop below writes to the last objective, which would be undefined on an empty list.
    ASSERT_FALSE(objectives.empty());
    struct Step {
        ObjectiveStatus status;
        bool badge, hand;
    };
    // The hand's first showing lasts until the goal is claimed; after that
    // only the badge lights up.
    for (const Step& s :
         {Step{ObjectiveStatus::Incomplete, false, false},
          Step{ObjectiveStatus::Complete, true, true}, Step{ObjectiveStatus::Complete, true, true},
          Step{ObjectiveStatus::Claimed, false, false},
          Step{ObjectiveStatus::Complete, true, false}}) {
        // Resets the goals and then changes just the last one, so a view that looked only at the
        // first goal would fail.
        for (auto& objective : objectives) {
            objective.status = ObjectiveStatus::Incomplete;
        }
        objectives.back().status = s.status;
        // No notification is sent here. The badge has to notice the new status by itself within
        // this time.
        Seconds(1.1);
        EXPECT_EQ(Shown("Gym/Trainer/Badge"), s.badge) << static_cast<int>(s.status);
        EXPECT_EQ(Shown("Gym/Trainer/Hand"), s.hand) << static_cast<int>(s.status);
        // The muscle gym's corner says the same, ready for when that game is on.
        const auto* muscle = Object("MuscleScreen/Screen/Gym/Trainer/Badge");
        ASSERT_NE(muscle, nullptr);
        EXPECT_EQ(muscle->IsActiveSelf(), s.badge) << static_cast<int>(s.status);
    }
}

TEST_F(Sections, OpeningTheTrainersPopUpPutsTheHandAway) {
    Current().objectives.front().status = ObjectiveStatus::Complete;
    Seconds(1.1);
    // The hand has to be out before the press, or its absence afterwards would prove nothing.
    ASSERT_TRUE(Shown("Gym/Trainer/Hand"));
    ASSERT_TRUE(Press("Gym/Trainer/TrainerButton"));
    EXPECT_FALSE(Shown("Gym/Trainer/Hand"));
    // Opening the pop-up claims nothing: the goal still waits, so the badge stays on.
    EXPECT_TRUE(Shown("Gym/Trainer/Badge"));
    EXPECT_EQ(Level().popUps, std::vector<PopUpType>{PopUpType::TrainerPopUp});
}

}  // namespace
