// How the play screen's panels look in their states: nothing drawn over
// anything else that the player has to read or press.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/NotificationParam.hpp"
#include "game/PlayScreenFixture.hpp"
#include "game/views/NumberForms.hpp"
#include "idle_engine/IdleHolderData.hpp"
#include "platform/core/Button.hpp"
#include "platform/core/view/Canvas.hpp"
#include "platform/core/view/HitTest.hpp"
#include "platform/core/view/Image.hpp"
#include "platform/sdl/PointerInput.hpp"

namespace {

using namespace TestSupport;
using Dovrak::Engine::Core::Notification;
namespace Forms = Brawnex::Scripts::ViewRelated::NumberForms;

// True only if the rectangles share some area. The comparisons are strict, so touching edges pass:
// with one from x 0 to 10 and the other starting at 10, 10 < 10 is false and there is no overlap.
bool Overlap(const Platform::Rect& a, const Platform::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

using PlayScreenLooks = PlayScreenFixture;

TEST_F(PlayScreenLooks, AFinishedDaySaysDoneInsteadOfTrainingAndItsClaimLeavesTheBarClear) {
    // The screen starts with the client choice open; this clears it without choosing anyone.
    scene.app->Notify(Notification::CloseAllPopUp);
    EXPECT_TRUE(Object("Status/Week/Title")->IsActiveSelf());
    EXPECT_FALSE(Object("Status/Week/Done")->IsActiveSelf());
    // The day is filled by hand and its completion announced, which spares the test from training
    // through it.
    Current().weekPercentage = 1;
    scene.app->Notify(Notification::WeekCompleted);
    Frames(2);
    // Fatal, because the overlap checks below mean something only while the claim button is out.
    ASSERT_TRUE(Object("Status/Week/Claim")->IsActiveSelf());
    EXPECT_TRUE(Object("Status/Week/Done")->IsActiveSelf());
    EXPECT_FALSE(Object("Status/Week/Title")->IsActiveSelf()) << "not both texts in one place";
    // Canvas rectangles share one coordinate space, so objects under different parents can be
    // compared.
    const auto rect = [&](const char* path) { return Platform::CanvasRectOf(*Object(path)); };
    EXPECT_FALSE(Overlap(rect("Status/Week/Claim"), rect("Status/Week/Bar")));
    EXPECT_FALSE(Overlap(rect("Status/Week/Claim"), rect("Status/Week/Day")));
    EXPECT_FALSE(Overlap(rect("Status/Week/Claim"), rect("Status/Week/Done")));

    // The claim starts the next day: back to the training look.
    ASSERT_TRUE(Press("Status/Week/Claim"));
    Frames(15);
    EXPECT_TRUE(Object("Status/Week/Title")->IsActiveSelf());
    EXPECT_FALSE(Object("Status/Week/Done")->IsActiveSelf());
}

}  // namespace

namespace {

using namespace TestSupport;

// Goes the player's whole way, from the first choice through a running treadmill to the bought
// machine. The exercise must already be running before the unlock, or the last checks would not
// show that it goes on.
TEST_F(PlayScreenLooks, AnUnlockClosesTheListWithItsBackdropAndTheClientGoesOnExercising) {
    ASSERT_TRUE(Press("PopUps/ChooseClient/Panel/ChooseMale"));
    // Each pause lets the previous press take effect before the next button is looked for.
    Seconds(0.5);
    ASSERT_TRUE(Press("Tutorial/HelpGetSlim/Banner/Action"));
    Seconds(0.5);
    ASSERT_TRUE(Press("Controls/Picker"));
    Seconds(0.5);
    ASSERT_TRUE(Press("ExerciseList/Panel/Treadmill/Select"));
    Seconds(0.5);
    ASSERT_TRUE(Press("Controls/Start"));
    Seconds(1);
    ASSERT_TRUE(Idle().isExercising);
    // Ends the guided sequence by its flag, so the rest of the test can use the list freely.
    Level().SetIsSequentialTutorialsOver(true);
    // Plenty to pay for the unlock. The balance is written straight into the client, so
    // UnitsUpdated has to follow for the screen to take notice.
    Current().unit = Dovrak::IdleGameEngine::IdleCurrency(1e6);
    scene.app->Notify(Dovrak::Engine::Core::Notification::UnitsUpdated);
    Frames(2);

    ASSERT_TRUE(Press("Controls/Picker"));
    Seconds(0.5);
    // The locked button opens the unlock pop-up over the list, so two layers are open and both
    // must be gone in the end.
    ASSERT_TRUE(Press("ExerciseList/Panel/CrossTraining/Locked"));
    Seconds(0.5);
    ASSERT_TRUE(Object("PopUps/Unlock")->IsActiveSelf());
    ASSERT_TRUE(Press("PopUps/Unlock/Panel/CrossTraining/Unlock"));
    Seconds(1);
    // Buying the machine also selects it; no further press on the list is made.
    EXPECT_EQ(Current().currentExercise, Dovrak::IdleGameEngine::IdleUnitType::CrossTraining);
    EXPECT_FALSE(Object("PopUps/Unlock")->IsActiveSelf());
    EXPECT_FALSE(Object("ExerciseList/Close")->IsActiveSelf()) << "the backdrop goes with the list";
    // The list closes by shrinking its panel to zero height, so the scale is what tells that it is
    // shut, not the active flag.
    EXPECT_EQ(Object("ExerciseList/Panel")->localScale.y, 0) << "the list is closed";
    EXPECT_TRUE(Idle().isExercising) << "the client moves to the new machine and goes on";
    // A hidden start button agrees with the flag above: the player is not asked to start again.
    EXPECT_FALSE(Object("Controls/Start")->IsActiveSelf());
}

}  // namespace

namespace {

using namespace TestSupport;
using Dovrak::Engine::Core::Notification;
namespace Forms = Brawnex::Scripts::ViewRelated::NumberForms;
using PopUpType = Dovrak::Engine::Editable::DataRelated::PopUpType;

TEST_F(PlayScreenLooks, TheRestingTappersPopUpShowsTheDiamondPriceAndClosesOncePaid) {
    ASSERT_TRUE(Press("PopUps/ChooseClient/Panel/ChooseMale"));
    Frames(2);
    // Set before the pop-up opens, and enough to pay its price.
    Level().SetDiamonds(Dovrak::IdleGameEngine::IdleCurrency(50));
    // Asks for the pop-up directly, so no tapper has to be worn out first.
    scene.app->Notify(Notification::PrepareCoolDownView);
    Frames(15);
    ASSERT_EQ(Level().popUps, std::vector<PopUpType>{PopUpType::CoolDownPopUp});
    // The expected text comes from the level's own price in the same short form, so a new price
    // needs no change here.
    EXPECT_EQ(Text("PopUps/CoolDown/Panel/Diamonds/Price"),
              Level().tapperDiamondValue.ToShortString("#.##"));
    // No videos yet: the free refill says so and takes no press.
    const auto* video = Object("PopUps/CoolDown/Panel/Video")->GetComponent<Platform::Button>();
    ASSERT_NE(video, nullptr);
    EXPECT_FALSE(video->interactable);
    EXPECT_NE(Text("PopUps/CoolDown/Panel/Video/Why").find("not in the game yet"),
              std::string::npos);

    ASSERT_TRUE(Press("PopUps/CoolDown/Panel/Diamonds"));
    Frames(15);
    // Exactly the price is taken, once: a second charge or a missing one would change the balance.
    EXPECT_EQ(Level().Diamonds().RealValue(), 50 - Level().tapperDiamondValue.RealValue());
    EXPECT_TRUE(Level().popUps.empty()) << "paid, the pop-up closes";
    EXPECT_FALSE(Object("PopUps/CoolDown")->IsActiveSelf());
}

}  // namespace

namespace {

using namespace TestSupport;
using PopUpType = Dovrak::Engine::Editable::DataRelated::PopUpType;

// Tries the ways out in turn: the back key, a press on the dimmed screen, and the back key again
// for the exercise list. Each part starts from a closed screen, which the checks between them make
// sure of.
TEST_F(PlayScreenLooks, EscapeAndAPressOutsideCloseTheTopPopUp) {
    ASSERT_TRUE(Press("PopUps/ChooseClient/Panel/ChooseMale"));
    Frames(2);
    Platform::PointerInput pointer;
    // Back returns whether it found something to press, so false here means that the key had no
    // effect.
    EXPECT_FALSE(pointer.Back(*runtime->GetScene())) << "no pop-up: the key presses nothing";

    ASSERT_TRUE(Press("Top/Settings"));
    Frames(15);
    ASSERT_EQ(Level().popUps, std::vector<PopUpType>{PopUpType::Settings});
    EXPECT_TRUE(pointer.Back(*runtime->GetScene()));
    Frames(15);
    EXPECT_TRUE(Level().popUps.empty());
    EXPECT_FALSE(Object("PopUps/Settings")->IsActiveSelf());

    // A press outside the panel, on the dimmed screen, closes it too; one on the panel does not.
    ASSERT_TRUE(Press("Top/Settings"));
    Frames(15);
    const Platform::Rect panel = Platform::CanvasRectOf(*Object("PopUps/Settings/Panel"));
    // The point lies 20 in from the panel's left edge and 20 above its bottom, as y grows
    // downwards. PressAt returns false because no button takes the press, and the pop-up stays.
    EXPECT_FALSE(
        Platform::PressAt(*runtime->GetScene(), {panel.x + 20, panel.y + panel.height - 20}));
    Frames(2);
    ASSERT_EQ(Level().popUps, std::vector<PopUpType>{PopUpType::Settings});
    // A spot on the dimmed screen outside the panel. If the settings panel grows to cover it, this
    // point has to move.
    EXPECT_TRUE(Platform::PressAt(*runtime->GetScene(), {540, 1880}));
    Frames(15);
    EXPECT_TRUE(Level().popUps.empty());

    // The exercise list is closed by the key as by its backdrop.
    ASSERT_TRUE(Press("Controls/Picker"));
    Frames(15);
    // Without this the final check could pass on a list that never opened.
    ASSERT_TRUE(Object("ExerciseList/Close")->IsActiveSelf());
    EXPECT_TRUE(pointer.Back(*runtime->GetScene()));
    Frames(15);
    EXPECT_FALSE(Object("ExerciseList/Close")->IsActiveSelf());
}

// The player has to pick a client before playing, so this pop-up gives the back key nothing to
// press and stays open. No choice is made first: it is the state the screen starts in.
TEST_F(PlayScreenLooks, TheClientChoiceIsNotDismissed) {
    Platform::PointerInput pointer;
    EXPECT_FALSE(pointer.Back(*runtime->GetScene()));
    EXPECT_EQ(Level().popUps, std::vector<PopUpType>{PopUpType::ChooseClient});
}

}  // namespace

namespace {

using namespace TestSupport;

// Each tutorial prompt: its text inside its bubble with a margin, the bubble
// clear of the machines' belts and bases, the arrow clear of every price.
TEST_F(PlayScreenLooks, TutorialBubblesKeepTheirTextInsideAndLeaveTheBeltAndPricesClear) {
    // Nothing here shows a step first; the rectangles come from the layout, whether or not the
    // prompt is out at the moment.
    const auto rect = [&](const std::string& path) {
        return Platform::CanvasRectOf(*Object(path));
    };
    // The least gap between the text and each side of its bubble, in canvas units.
    constexpr float kMargin = 12;
    // Single parts are listed instead of whole machines, so a bubble may lie over the empty space
    // around them.
    const std::vector<std::string> machineParts = {"Gym/Machines/Treadmill/Belt",
                                                   "Gym/Machines/Treadmill/Base",
                                                   "Gym/Machines/CrossTraining/Base",
                                                   "Gym/Machines/CrossTraining/Pedal",
                                                   "Gym/Machines/Cycling/Frame",
                                                   "Gym/Machines/Skipping/Mat",
                                                   "Gym/Client/Body"};
    std::vector<std::string> prices;
    for (const char* card :
         {"Stamina", "Treadmill", "CrossTraining", "Cycling", "Skipping", "StairClimbing"}) {
        // For the Stamina card this gives Upgrades/Stamina/Enabled/Cost.
        prices.push_back(std::string("Upgrades/") + card + "/Enabled/Cost");
    }
    prices.push_back("Tappers/Hydration/Tap/Price");
    int bubbles = 0;
    // Walks the scene's own steps, so a new tutorial prompt is checked without being named here.
    for (const auto& step : Object("Tutorial")->GetChildren()) {
        const std::string base = "Tutorial/" + step->name;
        // A step without a banner has no bubble to measure and does not count towards the total.
        if (Object(base + "/Banner") == nullptr) {
            continue;
        }
        ++bubbles;
        const Platform::Rect bubble = rect(base + "/Banner");
        const Platform::Rect text = rect(base + "/Banner/Text");
        EXPECT_GE(text.x - bubble.x, kMargin) << base;
        EXPECT_GE(text.y - bubble.y, kMargin) << base;
        // The right-hand gap is the bubble's right edge less the text's. A bubble at 100, 400
        // wide, with a text at 120, 360 wide, leaves 500 - 480 = 20, which passes.
        EXPECT_GE(bubble.x + bubble.width - (text.x + text.width), kMargin) << base;
        EXPECT_GE(bubble.y + bubble.height - (text.y + text.height), kMargin) << base;
        // The action button and the arrow are optional, so each is compared only where the step
        // has one.
        if (Object(base + "/Banner/Action") != nullptr) {
            EXPECT_FALSE(Overlap(text, rect(base + "/Banner/Action"))) << base;
        }
        for (const std::string& part : machineParts) {
            EXPECT_FALSE(Overlap(bubble, rect(part))) << base << " covers " << part;
        }
        if (Object(base + "/Pointer") != nullptr) {
            const Platform::Rect arrow = rect(base + "/Pointer");
            EXPECT_FALSE(Overlap(arrow, text)) << base;
            for (const std::string& price : prices) {
                EXPECT_FALSE(Overlap(arrow, rect(price))) << base << " covers " << price;
            }
        }
    }
    // Guards the loop itself: if the steps were renamed and all of them skipped, nothing above
    // would fail.
    EXPECT_GE(bubbles, 10);
}

}  // namespace

namespace {

using namespace TestSupport;
using Dovrak::Engine::Core::Notification;
namespace Forms = Brawnex::Scripts::ViewRelated::NumberForms;

TEST_F(PlayScreenLooks, TheUnlockPopUpShowsTheExercisesOwnPictureNameAndBurn) {
    ASSERT_TRUE(Press("PopUps/ChooseClient/Panel/ChooseMale"));
    Frames(2);
    // Ties the notification that opens an entry to the entry's name in the scene and to its type
    // in the data.
    struct Case {
        Notification lock;
        const char* name;
        Dovrak::IdleGameEngine::IdleUnitType type;
    };
    using U = Dovrak::IdleGameEngine::IdleUnitType;
    std::vector<std::string> bodies;
    for (const Case& c :
         {Case{Notification::CrossTrainingLockButtonPressed, "CrossTraining", U::CrossTraining},
          Case{Notification::CyclingLockButtonPressed, "Cycling", U::Cycling},
          Case{Notification::SkippingLockButtonPressed, "Skipping", U::Skipping},
          Case{Notification::StairClimbingLockButtonPressed, "StairClimbing", U::StairClimbing}}) {
        // Sent directly, so the list need not be opened and no exercise has to be affordable.
        scene.app->Notify(c.lock);
        Frames(15);
        const std::string entry = std::string("PopUps/Unlock/Panel/") + c.name;
        // The entry must be visible with all its parents, which also proves that the pop-up around
        // it is open.
        ASSERT_TRUE(Object(entry)->IsActiveInHierarchy()) << c.name;
        EXPECT_TRUE(Object(entry + "/Picture")->IsActiveInHierarchy()) << c.name;
        // The picture is made of child objects; an empty one would be active and still show
        // nothing.
        EXPECT_FALSE(Object(entry + "/Picture")->GetChildren().empty()) << c.name;
        // The expected burn is read from the first entry of the exercise's data, so the text is
        // checked against the numbers the game uses.
        const float calories = scene.app->GetIdleHolderData()
                                   ->GetCorrectInfoData(c.type)
                                   ->idleInfoDataList.front()
                                   .caloriesBurnt;
        const std::string body = Text(entry + "/Body");
        // With a start of 0, rfind can match only at the beginning and returns 0 or npos. This
        // makes it a prefix test, and whatever follows the burn is left open.
        EXPECT_EQ(body.rfind("Burns " + Forms::ZeroHashes(calories) + " calories a second", 0), 0u)
            << body;
        bodies.push_back(body);
        // Closed before the next turn, so each entry is judged on a freshly opened pop-up.
        scene.app->Notify(Notification::UnlockPopUpClose);
        Frames(15);
    }
    // Each exercise says its own burn, not one line for all.
    std::sort(bodies.begin(), bodies.end());
    // unique finds only neighbouring duplicates, hence the sort before it. It returns end() when
    // nothing was removed, so two equal texts would fail here.
    EXPECT_EQ(std::unique(bodies.begin(), bodies.end()), bodies.end());
    EXPECT_TRUE(Object("PopUps/Unlock/Panel/Male")->GetChildren().empty()) << "no ♂ glyph";
}

}  // namespace

namespace {

using namespace TestSupport;

// What the figure shows of a client: the colours of its parts and which hair is out.
std::string FigureLook(const std::function<Platform::SceneObject*(const std::string&)>& at) {
    std::string look;
    // The colours and the hair go into one string, so two looks differ as soon as a single part
    // does. The lookup is passed in because this free function cannot reach the fixture's Object.
    for (const char* part : {"Gym/Client/ArmLeft", "Gym/Client/Body/Head", "Gym/Client/Body/Torso",
                             "Gym/Client/Body/Head/Hair"}) {
        look += at(part)->GetComponent<Platform::Image>()->color.ToHex() + " ";
    }
    return look + (at("Gym/Client/Body/Head/HairLong")->IsActiveSelf() ? "long" : "short");
}

TEST_F(PlayScreenLooks, EachClientIsDrawnInItsOwnLookWithItsName) {
    const auto at = [&](const std::string& path) { return Object(path); };
    ASSERT_TRUE(Press("PopUps/ChooseClient/Panel/ChooseMale"));
    Frames(2);
    // Taken before the change of client, because both clients are drawn with the same objects and
    // the first look is gone afterwards.
    const std::string male = FigureLook(at);
    EXPECT_TRUE(Object("Gym/NameTag/Male")->IsActiveSelf());
    EXPECT_FALSE(Object("Gym/NameTag/Female")->IsActiveSelf());
    const std::string maleName = Text("Gym/NameTag/Male");
    EXPECT_FALSE(maleName.empty());

    // The second client, as a player meets her: a new game on the same device.
    scene.app->Notify(Dovrak::Engine::Core::Notification::ShowChooseClientPopUp);
    Frames(15);
    ASSERT_TRUE(Press("PopUps/ChooseClient/Panel/ChooseFemale"));
    Frames(2);
    // Confirms that the choice took effect; otherwise the looks would be compared for one and the
    // same client.
    ASSERT_EQ(Current().playerClientType, Dovrak::IdleGameEngine::IdleLevelClientType::Female);
    const std::string female = FigureLook(at);
    EXPECT_NE(female, male);
    EXPECT_TRUE(Object("Gym/NameTag/Female")->IsActiveSelf());
    EXPECT_FALSE(Object("Gym/NameTag/Male")->IsActiveSelf());
    // Each name has its own label, so the texts are compared as well as which label is out.
    EXPECT_NE(Text("Gym/NameTag/Female"), maleName);
}

}  // namespace

namespace {

using namespace TestSupport;

// The flying numbers shown now, in the order of their labels.
std::vector<std::string> Flying(const std::function<Platform::SceneObject*(const std::string&)>& at,
                                const std::function<std::string(const std::string&)>& text) {
    std::vector<std::string> shown;
    // The labels are Fly0 to Fly3. Hidden ones are skipped, so the result holds only the numbers
    // now in the air, by label and not by the time they were sent.
    for (int i = 0; i < 4; ++i) {
        const std::string path = "Feedback/Fly" + std::to_string(i);
        if (at(path)->IsActiveSelf()) {
            shown.push_back(text(path));
        }
    }
    return shown;
}

TEST_F(PlayScreenLooks, TapsAndPurchasesSendTheirGainFlyingUp) {
    const auto at = [&](const std::string& path) { return Object(path); };
    const auto text = [&](const std::string& path) { return Text(path); };
    ASSERT_TRUE(Press("PopUps/ChooseClient/Panel/ChooseMale"));
    Frames(2);
    // Nothing may be flying yet, or the exact lists compared below would hold more than the tap's
    // own number.
    EXPECT_TRUE(Flying(at, text).empty());
    Level().SetIsSequentialTutorialsOver(true);
    // A rate of 7 a second makes the tap's gain easy to tell: the label must read +7.
    Current().unitPerSecond = Dovrak::IdleGameEngine::IdleCurrency(7);
    ASSERT_TRUE(Press("Tappers/Stamina/Tap"));
    Frames(1);
    EXPECT_EQ(Flying(at, text), std::vector<std::string>{"+7"});
    // Read after a single frame, near the start of the flight. Since y grows downwards, a smaller
    // value later means that the label has risen.
    const float startY = Platform::CanvasRectOf(*Object("Feedback/Fly0")).y;
    Seconds(0.5);
    EXPECT_LT(Platform::CanvasRectOf(*Object("Feedback/Fly0")).y, startY) << "it flies up";
    Seconds(1);
    // The label must be gone before the purchase, whose check expects exactly one number.
    EXPECT_TRUE(Flying(at, text).empty()) << "and goes";

    // A rate purchase: what it added.
    const auto& table = scene.app->GetIdleHolderData()->unitData.idleUnitDataList;
    // Sets the client up as owning the steps up to entry 2, with entry 3 next to buy. The rate is
    // therefore that of entry 2, while the cost below is that of entry 3.
    Current().currentIndexOfUnit = 3;
    Current().unitPerSecond = table[2].staminaIncrement;
    // The fields were written directly, so the screen is told to take them over before the
    // purchase.
    scene.app->Notify(Dovrak::Engine::Core::Notification::UiSet);
    // One more than the cost, so the purchase just goes through.
    Current().unit = table[3].cost + Dovrak::IdleGameEngine::IdleCurrency(1);
    scene.app->Notify(Dovrak::Engine::Core::Notification::StaminaIncrementButtonTapped);
    Frames(1);
    // The table holds whole rates and not steps: if entry 2 gave 5 and entry 3 gave 8, the label
    // should say +3 /s.
    Dovrak::IdleGameEngine::IdleCurrency gain =
        table[3].staminaIncrement - table[2].staminaIncrement;
    EXPECT_EQ(Flying(at, text), std::vector<std::string>{"+" + gain.ToShortString("#.##") + " /s"});
}

}  // namespace

namespace {

using namespace TestSupport;

TEST_F(PlayScreenLooks, TheRunningExercisesCardSaysThePoundsItBurns) {
    ASSERT_TRUE(Press("PopUps/ChooseClient/Panel/ChooseMale"));
    Seconds(0.5);
    // Follows the tutorial to the treadmill, because the card can only show a burn once an
    // exercise has been chosen and started.
    ASSERT_TRUE(Press("Tutorial/HelpGetSlim/Banner/Action"));
    Seconds(0.5);
    ASSERT_TRUE(Press("Controls/Picker"));
    Seconds(0.5);
    ASSERT_TRUE(Press("ExerciseList/Panel/Treadmill/Select"));
    Seconds(0.5);
    EXPECT_EQ(Text("Upgrades/Treadmill/Burn"), "") << "nothing measured yet";
    ASSERT_TRUE(Press("Controls/Start"));
    Seconds(1);
    // Taken a second after the start, so the minute measured below is one of steady exercise.
    const float start = Current().weightOfPlayer;
    // A full minute, so the weight lost is already in pounds a minute and compares with the card
    // without conversion.
    Seconds(60);
    ASSERT_TRUE(Idle().isExercising);
    const std::string burn = Text("Upgrades/Treadmill/Burn");
    ASSERT_TRUE(burn.starts_with("-") && burn.ends_with(" lb/min")) << burn;
    // Dropping the minus sign leaves a number followed by the unit, and stof stops at the first
    // character that does not belong to the number: -0.25 lb/min gives 0.25.
    const float shown = std::stof(burn.substr(1));
    const float lost = start - Current().weightOfPlayer;  // over a minute
    EXPECT_GT(shown, 0);
    // The card may be off by half of the real loss, but by at least 0.05, so rounding does not
    // fail a small one. A loss of 0.4 allows 0.2, and a loss of 0.06 allows 0.05 instead of 0.03.
    EXPECT_NEAR(shown, lost, std::max(0.05f, lost * 0.5f)) << "about what a minute took off";
    ASSERT_TRUE(Press("Controls/Stop"));
    Seconds(1);
    EXPECT_EQ(Text("Upgrades/Treadmill/Burn"), "") << "a stopped client burns nothing";
}

}  // namespace

namespace {

using namespace TestSupport;
using PopUpType = Dovrak::Engine::Editable::DataRelated::PopUpType;

TEST_F(PlayScreenLooks, TheTimeMachineButtonSellsItsTiersForDiamonds) {
    ASSERT_TRUE(Press("PopUps/ChooseClient/Panel/ChooseMale"));
    Frames(2);
    // Enough diamonds for the first tier. The exact balance is compared before and after the jump.
    Level().SetDiamonds(Dovrak::IdleGameEngine::IdleCurrency(50));
    // A known rate, from which the gain of the jump is worked out at the end.
    Current().unitPerSecond = Dovrak::IdleGameEngine::IdleCurrency(3);
    ASSERT_TRUE(Press("Gym/TimeMachine"));
    Frames(2);
    // The time machine is listed under the same type as the store, so the type alone cannot tell
    // them apart and the object is checked as well.
    ASSERT_EQ(Level().popUps, std::vector<PopUpType>{PopUpType::Store});
    ASSERT_TRUE(Object("PopUps/TimeMachine")->IsActiveSelf());
    // Spans and prices are compared with the level's own values, so a change of balance there
    // needs no change here.
    EXPECT_EQ(Text("PopUps/TimeMachine/Panel/Tier1/Span"),
              Forms::Duration(static_cast<std::int64_t>(Level().tt1)));
    EXPECT_EQ(Text("PopUps/TimeMachine/Panel/Tier1/Price"), Level().tt1Cost.ToShortString("#.##"));
    EXPECT_EQ(Text("PopUps/TimeMachine/Panel/Tier4/Span"),
              Forms::Duration(static_cast<std::int64_t>(Level().tt4)));

    // The back key closes it like any pop-up.
    Platform::PointerInput pointer;
    EXPECT_TRUE(pointer.Back(*runtime->GetScene()));
    Frames(2);
    EXPECT_TRUE(Level().popUps.empty());
    EXPECT_FALSE(Object("PopUps/TimeMachine")->IsActiveSelf());

    // A tier goes on to the offer; the jump is paid there.
    ASSERT_TRUE(Press("Gym/TimeMachine"));
    Frames(2);
    ASSERT_TRUE(Press("PopUps/TimeMachine/Panel/Tier1"));
    Frames(15);
    EXPECT_FALSE(Object("PopUps/TimeMachine")->IsActiveSelf());
    ASSERT_EQ(Level().popUps, std::vector<PopUpType>{PopUpType::TimeTravelTutorialPopUp});
    // The hour is written out here and not read from tt1, so another length for the first tier
    // needs a new number.
    EXPECT_NE(Text("PopUps/TimeTravelOffer/Panel/Body").find(Forms::Duration(3600)),
              std::string::npos);
    // Choosing a tier must not charge yet: the player can still see the offer with the whole
    // balance.
    EXPECT_DOUBLE_EQ(Level().Diamonds().RealValue(), 50) << "nothing paid before the start";
    // Read just before the start, so units earned while the menus were open do not count as part
    // of the jump.
    const double before = Current().unit.RealValue();
    ASSERT_TRUE(Press("PopUps/TimeTravelOffer/Panel/Start"));
    // Waits out the jump's show with some to spare, at 30 frames for each unit of ttShowTime: a
    // value of 4 gives (4 + 1) * 30 = 150 frames.
    Frames(static_cast<int>((Level().ttShowTime + 1) * 30));
    EXPECT_DOUBLE_EQ(Level().Diamonds().RealValue(), 50 - Level().tt1Cost.RealValue());
    // The jump pays the rate of 3 for each second skipped, so a tt1 of 3600 must bring more than
    // 10799. It is a lower bound only, as units earned during the frames may come on top.
    EXPECT_GT(Current().unit.RealValue(), before + 3 * Level().tt1 - 1);
}

}  // namespace

namespace {

using namespace TestSupport;
using PopUpType = Dovrak::Engine::Editable::DataRelated::PopUpType;

// Counterpart of the time machine test: the same pop-up type is on the list, but the other window
// must be out.
TEST_F(PlayScreenLooks, TheDiamondChipOpensTheStoreWithTheBalance) {
    ASSERT_TRUE(Press("PopUps/ChooseClient/Panel/ChooseMale"));
    Frames(2);
    Level().SetDiamonds(Dovrak::IdleGameEngine::IdleCurrency(1234));
    ASSERT_TRUE(Press("Top/Diamonds"));
    Frames(2);
    ASSERT_EQ(Level().popUps, std::vector<PopUpType>{PopUpType::Store});
    EXPECT_TRUE(Object("PopUps/StoreLayout/Store")->IsActiveSelf());
    // The balance is shown in short form, so 1234 becomes 1.23K, unlike the amount in an
    // objective's row.
    EXPECT_EQ(Text("PopUps/StoreLayout/Store/Panel/Balance/Value"), "1.23K");
    EXPECT_FALSE(Object("PopUps/TimeMachine")->IsActiveSelf())
        << "the plain store, not the machine";
    ASSERT_TRUE(Press("PopUps/StoreLayout/Store/Panel/Close"));
    Frames(2);
    EXPECT_TRUE(Level().popUps.empty());
    EXPECT_FALSE(Object("PopUps/StoreLayout/Store")->IsActiveSelf());
}

}  // namespace

namespace {

using namespace TestSupport;

TEST_F(PlayScreenLooks, ABoughtValueSwellsAndSettles) {
    ASSERT_TRUE(Press("PopUps/ChooseClient/Panel/ChooseMale"));
    Frames(2);
    const auto& table = scene.app->GetIdleHolderData()->unitData.idleUnitDataList;
    // The first entry of the table is the new client's first purchase; one unit more than its cost
    // makes sure it goes through.
    Current().unit = table[0].cost + Dovrak::IdleGameEngine::IdleCurrency(1);
    scene.app->Notify(Dovrak::Engine::Core::Notification::StaminaIncrementButtonTapped);
    Frames(3);
    // Three frames in, the swell must be under way, and 1.02 keeps a rounding difference from
    // passing as one.
    EXPECT_GT(Object("Upgrades/Stamina/Current")->localScale.x, 1.02f);
    Seconds(1);
    // After a second the value is back at its normal size, so repeated purchases cannot leave it
    // larger.
    EXPECT_NEAR(Object("Upgrades/Stamina/Current")->localScale.x, 1, 1e-3);
}

}  // namespace
