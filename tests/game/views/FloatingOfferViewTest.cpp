// The floating offer on the play screen: which floater crosses for each offer,
// its crossing along a path in real time, the miss that always follows (even
// after a tap, or when nothing could cross), the offer's pop-up and the
// running boost's timer; the time machine's stay at other game speeds and
// the welcome-back pop-up's weight gain.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "game/PlayScreenFixture.hpp"
#include "game/data/UiElementsHolder.hpp"
#include "game/views/RRVViewHandler.hpp"
#include "game/views/RewardPopUpViews.hpp"
#include "idle_engine/PrettyPrintFromSeconds.hpp"
#include "platform/core/view/Canvas.hpp"

namespace {

using Brawnex::Scripts::Data::RRVType;
using Brawnex::Scripts::ViewRelated::RRVViewHandler;
using Dovrak::Engine::Core::Notification;

// Starts each test with a client chosen and a crossing time of 2 seconds, which the waits in the
// tests are measured against.
class FloatingOfferViewTest : public TestSupport::PlayScreenFixture {
protected:
    void SetUp() override {
        PlayScreenFixture::SetUp();
        ASSERT_TRUE(Press("PopUps/ChooseClient/Panel/ChooseMale"));
        Frames(2);
        handler = Object("RRV")->GetComponent<RRVViewHandler>();
        ASSERT_NE(handler, nullptr);
        Level().moveTime = 2;
    }
    // Sets the type in both places that hold it, then empties the log before notifying, so Count
    // sees only what this offer caused.
    void StartOffer(RRVType type) {
        Level().currentRRV = type;
        Level().currentRRVValues.type = type;
        delivered.clear();
        scene.app->Notify(Notification::RRVStartMoving);
    }
    int Count(Notification n) const {
        return static_cast<int>(std::count(delivered.begin(), delivered.end(), n));
    }
    // Name of the first active floater, or "" when none is. A floater entry may have no object,
    // hence the test before its flag is read.
    std::string Shown() const {
        for (const auto& f : handler->floaters) {
            if (f.movingObject && f.movingObject->IsActiveSelf()) {
                return f.movingObject->name;
            }
        }
        return "";
    }
    // The middle of the object's rectangle on the canvas, to be compared with points on a path.
    Platform::Vector2 Centre(const std::string& path) const {
        const Platform::Rect r = Platform::CanvasRectOf(*Object(path));
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    // Belongs to the RRV scene object; the fixture only borrows it.
    RRVViewHandler* handler = nullptr;
};

TEST_F(FloatingOfferViewTest, EachOfferCrossesOnItsFloaterAndIsMissedAtTheEnd) {
    struct Case {
        RRVType type;
        const char* floater;  // "" when none crosses
    };
    // Hydration and MuscleRecovery share the Ice floater; each other offer has its own, and None
    // sends nothing across.
    const Case cases[] = {
        {RRVType::Hydration, "Ice"},
        {RRVType::MuscleRecovery, "Ice"},
        {RRVType::Stamina, "StaminaBoost"},
        {RRVType::Energy, "ProteinBar"},
        {RRVType::Speed, "Speed"},
        {RRVType::Power, "Power"},
        {RRVType::Diamonds, "Diamond"},
        {RRVType::TimeTravel, "TimeTravel"},
        {RRVType::None, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        StartOffer(c.type);
        Frames(1);
        EXPECT_EQ(Shown(), c.floater);
        // One frame and 1.9 seconds stay short of the 2-second crossing, so no miss may have come
        // yet. The next 0.2 passes its end, and exactly one must follow, even for None, where
        // nothing was seen.
        Seconds(1.9);
        EXPECT_EQ(Count(Notification::RRVMissed), 0);
        Seconds(0.2);
        EXPECT_EQ(Shown(), "") << "hidden once it has crossed";
        EXPECT_EQ(Count(Notification::RRVMissed), 1);
    }
}

TEST_F(FloatingOfferViewTest, TheFloaterWalksItsPathByLengthFromStartToEnd) {
    StartOffer(RRVType::TimeTravel);
    // Taken after the start, because the handler chooses the path when the offer begins to move.
    const auto& path = handler->paths.at(static_cast<std::size_t>(handler->indexOfPath));
    const std::string floater = "RRV/Floaters/TimeTravel";
    // A distance under 30 canvas units counts as the same place, which leaves room for the
    // movement of a frame.
    const auto near = [](Platform::Vector2 a, Platform::Vector2 b) {
        return std::hypot(a.x - b.x, a.y - b.y) < 30;
    };
    EXPECT_TRUE(near(Centre(floater), path.PointAt(0)));
    Seconds(1);
    // One second of two is half the path, give or take 0.03 for whole frames. The position is then
    // compared at the fraction actually reached, not at 0.5, so that slack does not add up.
    EXPECT_NEAR(handler->pathFraction, 0.5f, 0.03f);
    EXPECT_TRUE(near(Centre(floater), path.PointAt(handler->pathFraction)));
    // Now 1.9 of 2 seconds have gone, about 0.95 of the path, so the floater is near its end but
    // still crossing.
    Seconds(0.9);
    EXPECT_GT(handler->pathFraction, 0.9f);
    EXPECT_FALSE(std::isnan(handler->pathFraction));
}

TEST_F(FloatingOfferViewTest, ATappedFloaterStopsAndHidesButIsStillMissedOnTime) {
    StartOffer(RRVType::TimeTravel);
    Seconds(0.5);
    ASSERT_TRUE(Press("RRV/Floaters/TimeTravel"));
    Frames(1);
    EXPECT_EQ(Count(Notification::RRVClicked), 1);
    EXPECT_EQ(Shown(), "");
    // After the tap the handler holds no moving object, so nothing is carried further along the
    // path while the time for the miss runs on.
    EXPECT_EQ(handler->movingObject.Get(), nullptr);
    EXPECT_TRUE(Object("PopUps/RRV")->IsActiveSelf()) << "the tap opens the offer";
    EXPECT_TRUE(Object("PopUps/RRV/Panel/Offers/TimeTravel")->IsActiveSelf());
    EXPECT_FALSE(Object("PopUps/RRV/Panel/Offers/Diamonds")->IsActiveSelf());
    EXPECT_EQ(Count(Notification::RRVMissed), 0);
    // With the 0.5 before the tap this makes 2.1 seconds, just past the crossing time, so the miss
    // is due although the floater has long been hidden.
    Seconds(1.6);
    EXPECT_EQ(Count(Notification::RRVMissed), 1) << "the miss is not cancelled by a tap";
    EXPECT_TRUE(Level().isRRVClicked) << "and the tapped offer stays open";
    EXPECT_TRUE(Object("PopUps/RRV")->IsActiveSelf());
    // Declining has to close the pop-up and also take it out of the registry.
    ASSERT_TRUE(Press("PopUps/RRV/Panel/NoThanks"));
    Frames(1);
    EXPECT_FALSE(Object("PopUps/RRV")->IsActiveSelf());
    EXPECT_TRUE(Level().popUps.empty()) << "declined: the registry is empty again";
}

TEST_F(FloatingOfferViewTest, WithoutAPathOrACrossingTimeNothingCrossesButTheMissFollows) {
    struct Case {
        const char* what;
        float moveTime;
        bool paths;
    };
    for (const Case& c : {Case{"no crossing time", 0, true}, Case{"no path", 2, false},
                          Case{"a negative time", -1, true}}) {
        SCOPED_TRACE(c.what);
        // A copy, because the case without a path clears the handler's own list; it is put back at
        // the end of each round so the next case has its paths again.
        const auto kept = handler->paths;
        if (!c.paths) {
            handler->paths.clear();
        }
        Level().moveTime = c.moveTime;
        StartOffer(RRVType::Diamonds);
        Frames(2);
        EXPECT_EQ(Shown(), "");
        // At once without a crossing time, else when the crossing would have ended.
        Seconds(c.moveTime > 0 ? c.moveTime : 0);
        // Exactly one miss must come even though nothing crossed; without it the offer would never
        // end.
        EXPECT_EQ(Count(Notification::RRVMissed), 1) << "the cycle goes on";
        // With a time of 0, dividing the elapsed time by it could give NaN, which would then
        // spread into the floater's position.
        EXPECT_FALSE(std::isnan(handler->pathFraction));
        handler->paths = kept;
    }
}

TEST_F(FloatingOfferViewTest, ALayoutWithoutAPathIsReportedWhenBound) {
    EXPECT_EQ(handler->paths.size(), 3U);
    // An object with no paths beneath it. A second handler is added and bound there by hand, and
    // the log is emptied first so that the message found must come from this Bind.
    Platform::SceneObject* bare = Object("RRV/Boost");
    auto& lone = bare->AddComponent<RRVViewHandler>();
    debugLog.clear();
    lone.Bind(Brawnex::Scripts::ViewRelated::ViewBinder(bare));
    EXPECT_TRUE(lone.paths.empty());
    EXPECT_TRUE(std::any_of(debugLog.begin(), debugLog.end(), [](const std::string& m) {
        return m.find("no path") != std::string::npos;
    }));
}

TEST_F(FloatingOfferViewTest, TheOfferPopUpShowsThePriceOrHidesTheDiamondButton) {
    // Shown first, then hidden, on the same pop-up, so the second round also proves that a button
    // already on is switched off.
    for (bool hide : {false, true}) {
        SCOPED_TRACE(hide);
        Level().currentRRV = RRVType::Speed;
        Level().currentRRVValues.type = RRVType::Speed;
        Level().currentRRVValues.diamondPrice = 25;
        Level().currentRRVValues.hideDiamondButton = hide;
        delivered.clear();
        scene.app->Notify(Notification::RRVPrepareView);
        // The view answers RRVPrepareView with a single RRVViewPrepared.
        EXPECT_EQ(Count(Notification::RRVViewPrepared), 1);
        EXPECT_EQ(Object("PopUps/RRV/Panel/Diamond")->IsActiveSelf(), !hide);
        // The price is read only when its button shows; with the button hidden its text does not
        // matter.
        if (!hide) {
            EXPECT_EQ(Text("PopUps/RRV/Panel/Diamond/Price"), "25");
        }
        EXPECT_TRUE(Object("PopUps/RRV/Panel/Offers/Speed")->IsActiveSelf());
        EXPECT_FALSE(Object("PopUps/RRV/Panel/Offers/Power")->IsActiveSelf());
        scene.app->Notify(Notification::RRVClosePopUp);
        EXPECT_FALSE(Object("PopUps/RRV")->IsActiveSelf());
    }
}

TEST_F(FloatingOfferViewTest, TheRunningBoostShowsItsSecondsAndIconOnTheScreenOfItsGame) {
    using Dovrak::IdleGameEngine::IdleLevelType;
    struct Case {
        IdleLevelType mode;
        const char* shown;
        const char* hidden;
    };
    // Each game has its own boost object. The one on the other game's screen must stay off, so a
    // boost is never shown twice.
    for (const Case& c :
         {Case{IdleLevelType::FatBurning, "RRV/Boost", "MuscleScreen/Screen/Boost"},
          Case{IdleLevelType::MuscleBuilding, "MuscleScreen/Screen/Boost", "RRV/Boost"}}) {
        SCOPED_TRACE(c.shown);
        Current().mode = c.mode;
        Level().currentRRV = RRVType::Power;
        Level().isRRVOn = true;
        Level().currentRRVTimer = 42;
        // Called directly, so the result depends only on the fields set above and not on a tick of
        // the controller.
        handler->UpdateRRVView();
        const std::string boost = c.shown;
        EXPECT_TRUE(Object(boost)->IsActiveSelf());
        EXPECT_FALSE(Object(c.hidden)->IsActiveSelf());
        EXPECT_EQ(Text(boost + "/Seconds"), "42");
        EXPECT_TRUE(Object(boost + "/Icons/Power")->IsActiveSelf());
        EXPECT_FALSE(Object(boost + "/Icons/Speed")->IsActiveSelf());
        // Turning the boost off must hide it, and it leaves the screen clear before the next game
        // is tried.
        Level().isRRVOn = false;
        handler->UpdateRRVView();
        EXPECT_FALSE(Object(boost)->IsActiveSelf());
    }
}

// The stay is real time: the same number of frames whatever the game's speed.
TEST_F(FloatingOfferViewTest, TheTimeMachineEndsAfterItsStayAtAnyGameSpeed) {
    for (float scale : {0.5f, 1.0f, 2.0f}) {
        SCOPED_TRACE(scale);
        scene.app->Notify(Notification::CloseAllPopUp);
        Level().ttShowTime = 2;
        // The jump is 300 seconds, which the title must give as 5 minutes. It is separate from
        // ttShowTime, the 2 seconds the pop-up stays.
        Level().currenttt = 300;
        runtime->SetTimeScale(scale);
        scene.app->Notify(Notification::TimeTravelStarted);
        EXPECT_EQ(Text("PopUps/TimeTravel/Panel/Title"),
                  "Time travelling for <color=#FFD23F>5 minutes</color>");
        delivered.clear();
        // 1.9 seconds is short of the stay and the further 0.2 passes it. At scale 2 a stay
        // measured in game time would already be over here, and at 0.5 it would still be running
        // at the second check.
        Seconds(1.9);
        EXPECT_FALSE(Delivered(Notification::TimeTravelComplete));
        Seconds(0.2);
        EXPECT_TRUE(Delivered(Notification::TimeTravelComplete));
        EXPECT_FALSE(Object("PopUps/TimeTravel")->IsActiveSelf());
    }
}

// The welcome-back pop-up: the weight gain's form and which group shows.
TEST_F(FloatingOfferViewTest, TheWelcomeBackPopUpShowsTheGainInItsForm) {
    namespace Idle = Dovrak::IdleGameEngine;
    struct Case {
        bool weight;
        float gained;
        const char* text;
    };
    auto* viewer = scene.app->GetUiElements()->offlineViewer.Get();
    ASSERT_NE(viewer, nullptr);
    // Weights keep two decimals at most and drop trailing zeros: 0.125 reads 0.13 and 2 reads 2.
    // The last case expects the text to be written even though its group is hidden.
    for (const Case& c : {Case{true, 0.5f, "0.5lbs"}, Case{true, 2, "2lbs"},
                          Case{true, 0.125f, "0.13lbs"}, Case{false, 0, "0lbs"}}) {
        SCOPED_TRACE(c.text);
        Level().isWeightAffectedOffline = c.weight;
        Level().actualWeightGained = c.gained;
        viewer->ShowTime(3725);
        EXPECT_EQ(Text("PopUps/Offline/Panel/Weight/Gained"), c.text);
        EXPECT_EQ(Object("PopUps/Offline/Panel/Weight")->IsActiveSelf(), c.weight);
        EXPECT_EQ(Object("PopUps/Offline/Panel/NoWeight")->IsActiveSelf(), !c.weight);
        // 3725 seconds are 1 hour, 2 minutes and 5 seconds. The expected text comes from the same
        // printer, so this checks that the long form is used, not how it is worded.
        EXPECT_EQ(Text("PopUps/Offline/Panel/TimeAway"),
                  Idle::PrettyPrintFromSeconds::GetPrettyString(3725, Idle::TypeOfPrint::LongHand));
        viewer->HideObject();
        EXPECT_FALSE(Object("PopUps/Offline")->IsActiveSelf());
    }
}

}  // namespace
