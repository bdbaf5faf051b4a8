// The play screen's named animations on their tweens: each on its object
// with its id, property and time base, reaching its end state; pop-ups
// growing in on real time while the game's time stands still, again after a
// close; the same with reduced motion in one frame; and the trainer pop-up's
// clients back at the first each time it opens.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/Notification.hpp"
#include "game/PlayScreenFixture.hpp"
#include "game/data/ObjectiveEnums.hpp"
#include "game/data/TutorialData.hpp"
#include "game/data/UiElementsHolder.hpp"
#include "game/views/AnimateFlyingObjects.hpp"
#include "game/views/QuoteView.hpp"
#include "game/views/SectionViews.hpp"
#include "game/views/TrainerNotificationView.hpp"
#include "game/views/TriviaViews.hpp"
#include "platform/core/view/ScrollView.hpp"
#include "platform/core/view/TweenScheduler.hpp"

namespace {

using namespace TestSupport;
using Brawnex::Scripts::Data::ObjectiveStatus;
using Dovrak::Engine::Core::Notification;
using Platform::TweenClock;
using Platform::TweenProperty;

// Starts the play screen's animations through notifications or calls on their views, lets time
// pass, and compares the tween on each object with the expected property, clock and end value. The
// rows built by Rows() serve both the full-motion and the reduced-motion test, with TweenOf
// finding the tween and Value reading the object. Further tests cover the coin burst, the pop-up
// entrances and the client strip. Time scale and reduced motion are set on the runtime before an
// animation starts. The class is declared ahead so that Action can take it as a parameter.
class NamedTweens;
using Action = std::function<void(NamedTweens&)>;

// One animation and what to expect of it. Rows share one screen and run in table order, so each
// starts from what the row before left. An endless row must have a stop, since the first test
// calls it unchecked and an empty std::function throws.
struct NamedRow {
    const char* name;
    const char* path;  // the animated object
    const char* id;    // "" for a one-shot the view starts
    TweenProperty property;
    TweenClock clock;
    bool endless;   // a pulse: runs until its view stops it
    Action start;   // what the game does to run it
    Action stop;    // an endless one's view stopping it; none for the others
    float seconds;  // how long it runs, at the least, in normal motion
    float end;      // y for a move, x scale otherwise; an endless one's after its stop
};

class NamedTweens : public PlayScreenFixture {
public:
    // Static, so the table needs no fixture of its own: each action gets the running test as its
    // argument. Being written inside a member function, the lambdas may use the fixture's
    // protected members.
    static std::vector<NamedRow> Rows();

protected:
    void SetUp() override {
        PlayScreenFixture::SetUp();
        ASSERT_TRUE(Press("PopUps/ChooseClient/Panel/ChooseMale"));
        Frames(2);
        // The tutorial's steps close every pop-up as they come: done with.
        for (auto& element : scene.app->GetTutorialData()->tutorialElements) {
            element.isComplete = true;
        }
        Level().SetIsSequentialTutorialsOver(true);
        Level().SetIsTutorialOver(true);
        // Closes whatever is still open once the tutorial is marked as over, so that each test
        // begins without pop-ups.
        scene.app->Notify(Notification::CloseAllPopUp);
        Frames(2);
    }
    Brawnex::Scripts::Data::UiElementsHolder& Ui() { return *scene.app->GetUiElements(); }
    Platform::TweenScheduler& Tweens() { return runtime->GetScene()->GetTweens(); }
    // The object's tween under `id`; an empty id: its last unnamed one of the property.
    const Platform::Tween* TweenOf(const std::string& path, const std::string& id,
                                   TweenProperty property) {
        const Platform::SceneObject* o = Object(path);
        if (o == nullptr) {
            return nullptr;
        }
        // A named tween is found by its id alone and `property` is not looked at here, which is
        // why the table test checks the property itself.
        if (!id.empty()) {
            return Tweens().Find(*o, id);
        }
        const Platform::Tween* found = nullptr;
        // The loop does not stop at the first match: when an object has several unnamed tweens of
        // one property, the last in the list is returned.
        for (const Platform::Tween* t : Tweens().FindAll(*o)) {
            if (t->Id().empty() && t->Spec().property == property) {
                found = t;
            }
        }
        return found;
    }
    // Changes the first objective, the one whose claim button the table names as Objective0. The
    // fatal check leaves only this helper; the calling test goes on.
    void SetObjective(ObjectiveStatus status) {
        ASSERT_FALSE(Current().objectives.empty());
        Current().objectives[0].status = status;
        scene.app->Notify(Notification::ObjectivesUpdated);
    }
    // One number stands for each kind: y for a move, as the sections slide up and down, and x for
    // a scale.
    static float Value(const Platform::SceneObject& o, TweenProperty property) {
        return property == TweenProperty::Move ? o.localPosition.y : o.localScale.x;
    }
};

std::vector<NamedRow> NamedTweens::Rows() {
    using N = NamedTweens;
    // The two trivia buttons use the same id, so only the path tells their tweens apart. The
    // no-thanks row is given 3.5 seconds where the prize button has 2.
    return {
        {"weight label", "Status/Weight/Value", "out", TweenProperty::Scale, TweenClock::Real,
         false, [](N& t) { t.scene.app->Notify(Notification::PlayerWeightChanged); }, nullptr, 0.5f,
         1},
        {"week pulse", "Status/Week", "scale", TweenProperty::Scale, TweenClock::Real, true,
         [](N& t) { t.Ui().weekView->ShowWeekOver(); }, [](N& t) { t.Ui().weekView->ResetWeek(); },
         0.3f, 1},
        {"claim pulse", "PopUps/Objectives/Panel/List/Objective0/Claim", "out",
         TweenProperty::Scale, TweenClock::Real, true,
         [](N& t) { t.SetObjective(ObjectiveStatus::Complete); },
         [](N& t) { t.SetObjective(ObjectiveStatus::Claimed); }, 0.3f, 1},
        {"trainer hand", "Gym/Trainer/Hand", "out", TweenProperty::Scale, TweenClock::Real, true,
         [](N& t) { t.Ui().trainerNotificationView->ShowNotification(); },
         [](N& t) { t.scene.app->Notify(Notification::OpenTrainerPopUp); }, 0.3f, 1},
        {"top section slides away", "Top", "", TweenProperty::Move, TweenClock::Game, false,
         [](N& t) { t.scene.app->Notify(Notification::RaiseTopSection); }, nullptr, 1, -260},
        {"top section comes back", "Top", "", TweenProperty::Move, TweenClock::Game, false,
         [](N& t) {
             // Raises the section itself and gives it thirty frames, so the row does not depend on
             // the one before it having left the section away.
             t.scene.app->Notify(Notification::RaiseTopSection);
             t.Frames(30);
             t.scene.app->Notify(Notification::LowerTopSection);
         },
         nullptr, 1, 0},
        {"bottom section slides away", "Upgrades", "", TweenProperty::Move, TweenClock::Game, false,
         [](N& t) { t.scene.app->Notify(Notification::LowerBottomSection); }, nullptr, 1, 620},
        {"quote growth", "Gym/Quotes/Bubble", "quoteGrow", TweenProperty::Scale, TweenClock::Game,
         false, [](N& t) { t.Ui().quoteView->StartQuotes(); }, nullptr, 2, 1},
        {"trivia prize button", "PopUps/TriviaWon/Panel/Max", "triviaWonGrow", TweenProperty::Scale,
         TweenClock::Game, false, [](N& t) { t.Ui().trivialWinView->OnShow(); }, nullptr, 2, 1},
        {"trivia no-thanks button", "PopUps/TriviaWon/Panel/NoThanks", "triviaWonGrow",
         TweenProperty::Scale, TweenClock::Game, false,
         [](N& t) { t.Ui().trivialWinView->OnShow(); }, nullptr, 3.5f, 1},
    };
}

TEST_F(NamedTweens, EachRunsOnItsObjectWithItsTimeBaseToItsEnd) {
    for (const NamedRow& row : Rows()) {
        SCOPED_TRACE(row.name);
        row.start(*this);
        Seconds(row.seconds);
        // Looked up only after the time has run, so a finished tween must still be found on its
        // object.
        const Platform::Tween* tween = TweenOf(row.path, row.id, row.property);
        ASSERT_NE(tween, nullptr) << "no tween on " << row.path;
        EXPECT_EQ(tween->Spec().property, row.property);
        EXPECT_EQ(tween->Spec().clock, row.clock);
        EXPECT_EQ(tween->IsEndless(), row.endless);
        const Platform::SceneObject& o = *Object(row.path);
        if (row.endless) {
            EXPECT_TRUE(tween->IsPlaying()) << "the pulse runs until stopped";
            // No frame runs between the stop and the checks: the view must end the pulse at once
            // and leave the scale at 1, not at the size the pulse had reached.
            row.stop(*this);
            EXPECT_FALSE(tween->IsPlaying());
        } else {
            EXPECT_TRUE(tween->IsComplete());
        }
        EXPECT_NEAR(Value(o, row.property), row.end, 1e-3);
    }
}

TEST_F(NamedTweens, ReducedMotionPutsEachAtItsEndInOneFrame) {
    // Set before any row starts, so that each tween begins under reduced motion.
    runtime->SetReducedMotion(true);
    for (const NamedRow& row : Rows()) {
        SCOPED_TRACE(row.name);
        row.start(*this);
        // A single frame must do, whatever the row's `seconds` says. The row that brings the top
        // section back runs thirty frames inside its start, but still has just this one after the
        // lowering.
        Frames(1);
        const Platform::SceneObject& o = *Object(row.path);
        // A pulse holds at its plain size while it runs.
        EXPECT_NEAR(Value(o, row.property), row.end, 1e-3);
        const Platform::Tween* tween = TweenOf(row.path, row.id, row.property);
        ASSERT_NE(tween, nullptr);
        // Reduced motion does not finish a pulse: it sits at its end value but stays incomplete
        // until its view stops it.
        EXPECT_EQ(tween->IsComplete(), !row.endless);
        // An empty std::function tests as false, so one-shot rows skip this part.
        if (row.stop) {
            row.stop(*this);
            Frames(1);
            EXPECT_NEAR(Value(o, row.property), row.end, 1e-3);
        }
    }
}

TEST_F(NamedTweens, TheCoinBurstFliesOnGameTimeAndPulsesTheCounter) {
    for (const bool reduced : {false, true}) {
        SCOPED_TRACE(reduced ? "reduced motion" : "full motion");
        runtime->SetReducedMotion(reduced);
        auto* burst = Ui().staminaAnimator.Get();
        ASSERT_NE(burst, nullptr);
        delivered.clear();
        // Records only deliveries at depth 0, so CoinsCollected has to arrive at that depth to be
        // counted.
        scene.notificationCenter->SetDeliveryObserver(
            [this](Notification n, const Dovrak::Engine::Core::NotificationParam*, int depth) {
                if (depth == 0) {
                    delivered.push_back(n);
                }
            });
        scene.app->Notify(Notification::ShowStaminaAnimation);
        int frames = 0;
        // The burst switches its own object off when done, which ends the loop. The limit of 600
        // frames turns a burst that never ends into a failed check instead of a hang.
        while (burst->GetSceneObject().IsActiveSelf() && frames < 600) {
            Frames(1);
            ++frames;
        }
        ASSERT_FALSE(burst->GetSceneObject().IsActiveSelf());
        // A burst that never started would also leave the loop at once; this notification tells
        // the two apart.
        EXPECT_TRUE(Delivered(Notification::CoinsCollected));
        // The coin's moves have no id, so this is the last one listed for the coin.
        const Platform::Tween* leg = TweenOf("CoinBurst/Coins/Coin0", "", TweenProperty::Move);
        ASSERT_NE(leg, nullptr);
        EXPECT_EQ(leg->Spec().clock, TweenClock::Game);
        const Platform::Tween* pulse = TweenOf("Top/Stamina/Icon", "out", TweenProperty::Scale);
        ASSERT_NE(pulse, nullptr);
        // The coins fly on game time, but the counter's pulse runs on real time.
        EXPECT_EQ(pulse->Spec().clock, TweenClock::Real);
        Seconds(0.3);  // the last arrival's pulse
        EXPECT_NEAR(Object("Top/Stamina/Icon")->localScale.x, 1, 1e-3);
        if (reduced) {
            // Only the two short pauses of the burst are left: no flight time.
            EXPECT_LE(frames, 16);
        }
    }
}

// A pop-up with the notifications that open and close it. One opening can grow more than one
// panel: OpenTrainerPopUp brings both the objectives and the clients.
struct EntranceRow {
    Notification open, close;
    const char* panel;
    std::vector<const char*> alsoGrown;  // other objects the view grows with "out"
};

TEST_F(NamedTweens, PopUpsGrowInOnRealTimeWhileTheGameStandsStillAndAgainAfterAClose) {
    const std::vector<EntranceRow> rows = {
        {Notification::ShowOfflineTimer,
         Notification::OfflineClosed,
         "PopUps/Offline/Panel",
         {"PopUps/Offline/Panel/NoWeight/Collect"}},
        {Notification::SettingsOpen, Notification::SettingsClose, "PopUps/Settings/Panel", {}},
        {Notification::NotEnoughDiamondsShow,
         Notification::NotEnoughPopUpHide,
         "PopUps/NotEnoughDiamonds/Panel",
         {}},
        {Notification::ShowDehydrationPopUp,
         Notification::HideDehydrationPopUp,
         "PopUps/Dehydration/Panel",
         {}},
        {Notification::ShowWeekCompleted,
         Notification::HideWeekCompleted,
         "PopUps/WeekClaim/Panel",
         {}},
        {Notification::OpenTrainerPopUp,
         Notification::CloseTrainerPopUp,
         "PopUps/Objectives/Panel",
         {"PopUps/Clients/Panel"}},
        {Notification::OpenMusicPopUp, Notification::CloseMusicPopUp, "PopUps/Music/Panel", {}},
        {Notification::OpenCoolDown, Notification::CloseCoolDown, "PopUps/CoolDown/Panel", {}},
        {Notification::RateUsShow, Notification::RateUsHide, "PopUps/RateUs/Panel", {}},
    };
    // Closing the offline pop-up would bring the daily rewards, closing the rest.
    Level().isRewardViewToBeShown = false;
    // With game time at a standstill a tween on the game clock would never move, so reaching full
    // size shows that the entrance runs on real time.
    runtime->SetTimeScale(0);
    for (const EntranceRow& row : rows) {
        SCOPED_TRACE(row.panel);
        // Copied because the rows are const; the main panel then joins the others and gets the
        // same checks.
        std::vector<const char*> grown = row.alsoGrown;
        grown.push_back(row.panel);
        // The second round shows that the entrance plays again after a close and was not used up
        // by the first.
        for (int opening = 1; opening <= 2; ++opening) {
            SCOPED_TRACE("opening " + std::to_string(opening));
            scene.app->Notify(row.open);
            Seconds(0.6);
            for (const char* path : grown) {
                const Platform::Tween* out = TweenOf(path, "out", TweenProperty::Scale);
                ASSERT_NE(out, nullptr) << path;
                EXPECT_EQ(out->Spec().clock, TweenClock::Real) << path;
                EXPECT_NEAR(Object(path)->localScale.x, 1, 1e-3) << path;
            }
            scene.app->Notify(row.close);
            Frames(1);
            // Compared exactly, one frame after the close: hiding sets the scale to 0, with no
            // shrinking over time, and the next opening grows from there.
            EXPECT_EQ(Object(row.panel)->localScale.x, 0) << "a hidden pop-up waits at nothing";
        }
    }
    runtime->SetTimeScale(1);
}

TEST_F(NamedTweens, WithReducedMotionAPopUpIsOpenAtItsFullSizeInOneFrame) {
    runtime->SetReducedMotion(true);
    scene.app->Notify(Notification::SettingsOpen);
    Frames(1);
    // Exact, because reduced motion puts the panel on its end value in that frame.
    EXPECT_EQ(Object("PopUps/Settings/Panel")->localScale.x, 1);
}

TEST_F(NamedTweens, TheTrainerPopUpShowsTheClientsFromTheFirstEachTimeItOpens) {
    Platform::SceneObject* strip = Object("PopUps/Clients/Panel/Strip");
    ASSERT_NE(strip, nullptr);
    auto* scroll = strip->GetComponent<Platform::ScrollView>();
    ASSERT_NE(scroll, nullptr);
    // On a strip without room to scroll the offset would be 0 whatever the view did, and the
    // checks below would show nothing.
    ASSERT_GT(scroll->GetScrollRange().x, 0) << "the strip has room to scroll";
    runtime->SetTimeScale(0);  // the wait is real time: a still game brings it back too
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE("opening " + std::to_string(opening));
        scene.app->Notify(Notification::OpenTrainerPopUp);
        Frames(1);
        EXPECT_FALSE(strip->IsActiveSelf()) << "hidden while the panel grows in";
        // Long enough for the strip to come back after its wait.
        Seconds(0.6);
        EXPECT_TRUE(strip->IsActiveSelf());
        EXPECT_EQ(scroll->GetOffset().x, 0);
        // The arrows follow the strip: the way on to the far end is offered again.
        EXPECT_TRUE(Object("PopUps/Clients/Panel/LeftArrow")->IsActiveSelf());
        EXPECT_FALSE(Object("PopUps/Clients/Panel/RightArrow")->IsActiveSelf());
        // The player looks at the last client, then closes.
        scroll->SetNormalizedPosition({1, 0});
        // Makes sure the strip has really left its start, so that the second opening has something
        // to undo.
        EXPECT_GT(scroll->GetOffset().x, 0);
        scene.app->Notify(Notification::CloseTrainerPopUp);
        Frames(1);
    }
    runtime->SetTimeScale(1);
}

}  // namespace
