// The muscle-building game in the window: a boot into a muscle-mode save
// finds every object its screen binds, the screen plays, and the passage
// from the fat-burning game runs by weight through the screen's own buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/NotificationParam.hpp"
#include "engine/editable/PopUpType.hpp"
#include "game/PlayScreenFixture.hpp"
#include "game/data/AnimationData.hpp"
#include "game/data/TutorialData.hpp"
#include "game/data/UiElementsHolder.hpp"
#include "game/views/MuscleExerciseViews.hpp"
#include "game/views/PlayScreen.hpp"
#include "game/views/PlayerMuscleView.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "idle_engine/IdleHolderData.hpp"
#include "platform/core/view/SkinnedMesh.hpp"

namespace {

using namespace TestSupport;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Editable::DataRelated::PopUpType;
namespace Idle = Dovrak::IdleGameEngine;

// The tests start in one of two ways. BootMuscleSave reboots straight into the muscle game with
// every tutorial step done; FinishFirstTutorial alone stays in the fat-burning game with the
// muscle introduction still to come, which the tests of the offer and the passage need.
class MuscleScreen : public PlayScreenFixture {
protected:
    // The first tutorial played away, the client chosen.
    void FinishFirstTutorial() {
        Dovrak::Engine::Core::NotificationParam client(0);
        client.intData.Add(static_cast<std::int32_t>(Idle::IdleLevelClientType::Male));
        scene.app->Notify(Notification::ChooseClientInitially, &client);
        auto* tutorial = scene.app->GetTutorialData();
        for (auto& element : tutorial->tutorialElements) {
            // Steps listed in kMuscleIntro are left incomplete and the rest are marked complete,
            // so the muscle introduction can still play when the passage is made.
            const bool muscle = std::find(kMuscleIntro.begin(), kMuscleIntro.end(), element.type) !=
                                kMuscleIntro.end();
            element.isComplete = !muscle;
        }
        Level().SetIsSequentialTutorialsOver(true);
    }
    // Saves a client in the muscle game with its introduction over and boots
    // again on that save, with the screens built; the log starts afresh.
    void BootMuscleSave() {
        FinishFirstTutorial();
        // Must come after FinishFirstTutorial, which has just set the muscle steps back to
        // incomplete. Left that way, the introduction would still be due on the rebooted screen.
        for (auto& element : scene.app->GetTutorialData()->tutorialElements) {
            element.isComplete = true;
        }
        Level().SetIsTutorialOver(true);
        SetMuscleGame(500);
        // Pausing is the step that saves, so whatever the new boot has to find must be set above
        // this line. Build then starts again from the save.
        runtime->SetApplicationPaused(true);
        Build();
        // Cleared between the two builds: what NullViewLines counts afterwards comes from binding
        // the screens and from playing on them, not from the boots before.
        debugLog.clear();
        const auto built =
            Brawnex::Scripts::ViewRelated::BuildPlayScreen(*runtime, *runtime->GetScene());
        // ASSERT_TRUE returns from this helper alone, which is why it returns void. A failed build
        // is recorded, and the calling test carries on with its next line.
        ASSERT_TRUE(built.ok()) << built.error().Text();
        Frames(5);
    }
    // Paths are relative to the muscle game's root. The fat-burning objects and the pop-ups both
    // games share lie outside it and are reached with Object and Press directly.
    Platform::SceneObject* Muscle(const std::string& path) const {
        return Object("MuscleScreen/" + path);
    }
    bool PressMuscle(const std::string& path) { return Press("MuscleScreen/" + path); }
    // Matches the start of the logged message word for word. If that message is reworded, change
    // it here too, or the count stays at zero whatever happens.
    long NullViewLines() const {
        return std::count_if(debugLog.begin(), debugLog.end(), [](const std::string& line) {
            return line.starts_with("the pop-up view to show or hide is null");
        });
    }
    // Without a mesh the answer is -1, a value that fails both the "above zero" and the "equal to
    // zero" checks, so a missing mesh cannot pass for a flat shape.
    float ShapeWeight(const std::string& shape) const {
        const auto* mesh = Muscle("Screen/Gym/Client")->GetComponent<Platform::SkinnedMesh>();
        return mesh == nullptr ? -1.0f : mesh->GetBlendShapeWeight(shape);
    }

    // Membership is all that counts here, not the order. A muscle step missing from this list
    // would be marked complete by FinishFirstTutorial, and the passage test would never see it
    // come up.
    static constexpr std::array kMuscleIntro = {
        Brawnex::Scripts::Data::TutorialType::HelpBulkUp,
        Brawnex::Scripts::Data::TutorialType::StartMuscleExercise,
        Brawnex::Scripts::Data::TutorialType::StartArmsExercise,
        Brawnex::Scripts::Data::TutorialType::StartExercisingMuscle,
        Brawnex::Scripts::Data::TutorialType::TapEnergy,
        Brawnex::Scripts::Data::TutorialType::UpgradeEnergy,
        Brawnex::Scripts::Data::TutorialType::TapMusclePower,
        Brawnex::Scripts::Data::TutorialType::UpgradeMusclePower,
        Brawnex::Scripts::Data::TutorialType::Reenergize,
        Brawnex::Scripts::Data::TutorialType::TimeTravelMuscle,
    };
};

TEST_F(MuscleScreen, ABootIntoAMuscleSaveFindsEveryObjectTheScreenBindsAndPlays) {
    BootMuscleSave();
    // Fatal on purpose: had the save come back in the fat-burning mode, every check below would
    // fail for that one reason.
    ASSERT_EQ(Current().mode, Idle::IdleLevelType::MuscleBuilding);
    EXPECT_EQ(MissingObjects(), 0);
    EXPECT_EQ(NullViewLines(), 0);
    Level().popUps.clear();
    scene.app->Notify(Notification::CloseAllPopUp);  // the welcome back, if any
    Frames(2);
    // The muscle screen covers the fat-burning one, with its own controls and selector.
    EXPECT_TRUE(Muscle("Screen")->IsActiveSelf());
    EXPECT_FALSE(Object("Gym")->IsActiveSelf());
    EXPECT_FALSE(Muscle("Offer")->IsActiveSelf());
    // IsActiveInHierarchy also needs every parent to be active, so these checks prove the controls
    // are really on show and not merely switched on inside a hidden branch.
    EXPECT_TRUE(Muscle("Screen/Controls")->IsActiveInHierarchy());
    EXPECT_TRUE(Muscle("Screen/Gym/SpeedSelector/X1")->IsActiveInHierarchy());
    EXPECT_TRUE(Muscle("Screen/Controls/Start")->IsActiveInHierarchy());
    EXPECT_TRUE(Muscle("Screen/Upgrades/Arms")->IsActiveInHierarchy());
    EXPECT_FALSE(Muscle("Screen/Upgrades/Legs")->IsActiveInHierarchy());
    // Nothing here has opened the exercise list, so the lock is judged by its own flag, which
    // holds whether or not the list around it is shown.
    EXPECT_TRUE(Muscle("Screen/ExerciseList/Panel/Legs/Locked")->IsActiveSelf());
    EXPECT_EQ(Text("MuscleScreen/Screen/Controls/Picker/Name"), "Arms");
    // The arms start at 1 of a cap of 10. The same 1 is the baseline that the workout further down
    // has to exceed.
    EXPECT_EQ(Text("MuscleScreen/Screen/Gym/BodyParts/Arms/Value"), "1.0000/10");
    EXPECT_GT(ShapeWeight("arms"), 0.0f) << "the arms have a tenth of their cap";
    EXPECT_EQ(ShapeWeight("legs"), 0.0f);

    // Energy flows and the screen shows it.
    const std::string energy = Text("MuscleScreen/Screen/Top/Energy/Value");
    // No button is pressed in these two seconds, so the changed text can come only from energy
    // that accrues by itself.
    Seconds(2);
    EXPECT_NE(Text("MuscleScreen/Screen/Top/Energy/Value"), energy);

    // A workout started and tapped: the repetition bar fills, the arms grow.
    ASSERT_TRUE(PressMuscle("Screen/Controls/Start"));
    Frames(2);
    EXPECT_TRUE(Idle().isExercising);
    EXPECT_FALSE(Muscle("Screen/Controls/Start")->IsActiveSelf());
    ASSERT_TRUE(PressMuscle("Screen/Controls/Tap"));
    Seconds(0.5);
    const float fill = scene.app->GetLevelData()->currentFillAmount;
    EXPECT_GT(fill, 0.0f);
    // For the bar, it is enough that its object exists; the amount it shows was read from the
    // level data just above.
    const auto* bar = Muscle("Screen/Gym/RepBar/Bar/Fill");
    ASSERT_NE(bar, nullptr);
    EXPECT_GT(Current().armsMuscle, 1.0f);
    Seconds(20);
    EXPECT_LT(Current().energyValue, 100.0f) << "the gauge drains while lifting";
    EXPECT_NE(Text("MuscleScreen/Screen/Status/Energy/Value"), "100%");
    EXPECT_EQ(NullViewLines(), 0);
}

TEST_F(MuscleScreen, EveryPopUpOfTheMuscleGameHasItsView) {
    BootMuscleSave();
    // Pairs a notification with the view it must bring up, as a path under the muscle game's root.
    struct Row {
        Notification open;
        const char* shown;
    };
    // Notifications named for the fat-burning game must reach the muscle game's own views here:
    // NotEnoughStaminaShow opens NotEnoughEnergy, and HydrationRefilled opens Reenergize.
    for (const Row& row : {Row{Notification::NotEnoughStaminaShow, "PopUps/NotEnoughEnergy"},
                           Row{Notification::ShowDehydrationPopUp, "PopUps/Exhausted"},
                           Row{Notification::HydrationRefilled, "PopUps/Reenergize"},
                           Row{Notification::LegsLockButtonPressed, "PopUps/Unlock"},
                           Row{Notification::OpenBodyScoreSection, "PopUps/BodyScore"},
                           Row{Notification::ShowOfflineTimer, "PopUps/Offline"}}) {
        scene.app->Notify(Notification::CloseAllPopUp);
        // The welcome back has its own closing notification. Sending both before each row keeps a
        // view left over from the boot, above all the offline one, from passing for one that the
        // row opened.
        scene.app->Notify(Notification::OfflineClosed);
        scene.app->Notify(row.open);
        Frames(1);
        EXPECT_TRUE(Muscle(row.shown)->IsActiveSelf()) << row.shown;
    }
    // Later rows have sent CloseAllPopUp since the unlock pop-up was opened. These checks still
    // work because they read the panels' own flags, which keep the choice made for the legs.
    EXPECT_TRUE(Muscle("PopUps/Unlock/Panel/Legs")->IsActiveSelf());
    EXPECT_FALSE(Muscle("PopUps/Unlock/Panel/Chest")->IsActiveSelf());
    EXPECT_EQ(NullViewLines(), 0);
    EXPECT_EQ(MissingObjects(), 0);
}

// The shared cool-down pop-up pictures the muscle game's tapper that rests.
TEST_F(MuscleScreen, TheCoolDownPopUpShowsTheRestingMuscleTapper) {
    BootMuscleSave();
    using Dovrak::IdleGameEngine::TapperType;
    // Both tappers run through the same pop-up in turn, so the second pass also proves that the
    // first picture is hidden again.
    for (const auto& [tapper, picture] :
         {std::pair{TapperType::Energy, "Energy"}, std::pair{TapperType::Power, "Power"}}) {
        SCOPED_TRACE(picture);
        scene.app->Notify(Notification::CloseAllPopUp);
        // Set before the notification, because the pop-up picks its picture from this field when
        // it opens.
        Level().coolDownTapper = tapper;
        scene.app->Notify(Notification::OpenCoolDown);
        Frames(1);
        for (const char* each : {"Stamina", "Speed", "Energy", "Power"}) {
            // Exactly one of the four pictures may be active. The string_view makes this a
            // comparison of text; two plain char pointers would be compared by address.
            EXPECT_EQ(Object(std::string("PopUps/CoolDown/Panel/") + each)->IsActiveSelf(),
                      std::string_view(each) == picture)
                << each;
        }
    }
    EXPECT_EQ(MissingObjects(), 0);
    // Every picture is bound: none is shown or hidden through a null object.
    EXPECT_EQ(std::count_if(debugLog.begin(), debugLog.end(),
                            [](const std::string& m) { return m.starts_with("the object to "); }),
              0);
}

TEST_F(MuscleScreen, TheMuscleGymOpensTheSharedMusicAndClientPopUpsAboveIt) {
    BootMuscleSave();
    // The buttons belong to the muscle screen, but the panels they open are the shared ones
    // outside it, hence PressMuscle for the one and Object for the other.
    for (const auto& [button, panel] :
         {std::pair{"Screen/Gym/Music", "PopUps/Music/Panel"},
          std::pair{"Screen/Gym/Trainer/TrainerButton", "PopUps/Clients/Panel"}}) {
        SCOPED_TRACE(button);
        scene.app->Notify(Notification::CloseAllPopUp);
        Frames(2);
        ASSERT_TRUE(PressMuscle(button));
        Frames(12);
        EXPECT_TRUE(Object(panel)->IsActiveInHierarchy());
        // Its close button is what a press at its place reaches, over the muscle screen.
        const Platform::Rect r = Platform::CanvasRectOf(*Object(std::string(panel) + "/Close"));
        // Tests the centre of the close button. A panel can be active and still lie beneath the
        // muscle screen, in which case the hit would be some object of that screen.
        const auto hit =
            Platform::HitTest(*runtime->GetScene(), {r.x + r.width / 2, r.y + r.height / 2});
        ASSERT_NE(hit.object, nullptr);
        EXPECT_EQ(hit.object, Object(std::string(panel) + "/Close"));
    }
    // One entry, not two: the music pop-up left the list when everything was closed before the
    // second button, and the clients pop-up was entered once.
    EXPECT_EQ(Level().popUps.size(), 1u);
}

// Follows one client from just above the threshold to the muscle game: a treadmill run brings up
// the offer, its Start button asks for confirmation, the banner plays while the mode changes, and
// the introduction takes over. Each stage relies on the state the one before it left, so the order
// cannot be changed.
TEST_F(MuscleScreen, ThePassageByWeightRunsThroughTheScreen) {
    FinishFirstTutorial();
    Level().popUps.clear();
    scene.app->Notify(Notification::CloseAllPopUp);
    Frames(2);
    // Just above the weight at which the muscle game's price has fallen to nothing.
    Current().weightOfPlayer = 201.01f;
    // The weight was written straight into the data, so the change has to be announced before the
    // screen is checked against it.
    scene.app->Notify(Notification::LevelChanged);
    Frames(2);
    // The offer's button shows before the game is unlocked. The flag must still be false here for
    // the check after the run to prove that losing weight set it.
    ASSERT_FALSE(Current().isMuscleUnlocked);
    EXPECT_TRUE(Muscle("Offer")->IsActiveSelf()) << "the offer waits on the fat-burning screen";
    // Beside it, the fat-burning body score.
    ASSERT_TRUE(PressMuscle("Offer/BodyScore"));
    Frames(2);
    EXPECT_TRUE(Muscle("PopUps/BodyScoreCardio")->IsActiveSelf());
    EXPECT_EQ(Text("MuscleScreen/PopUps/BodyScoreCardio/Panel/Weight"), "201.01 lbs");
    scene.app->Notify(Notification::CloseBodyScoreSection);
    Frames(2);
    EXPECT_FALSE(Muscle("PopUps/BodyScoreCardio")->IsActiveSelf());
    ASSERT_TRUE(Press("Controls/Picker"));
    Frames(15);
    ASSERT_TRUE(Press("ExerciseList/Panel/Treadmill/Select"));
    Frames(15);
    ASSERT_TRUE(Press("Controls/Start"));
    // Reads the live list on every call and looks at all of it, so the offer is found even when
    // another pop-up is open too.
    const auto offered = [this] {
        const auto& open = Level().popUps;
        return std::find(open.begin(), open.end(), PopUpType::MuscleTrainingPopUp) != open.end();
    };
    // Runs one second at a time so that hydration can be topped up in between, and stops at the
    // first second with the offer. The limit of 900 ends a run that never gets there, and the
    // assertion below then prints the weight reached.
    for (int s = 0; s < 900 && !offered(); ++s) {
        Seconds(1);
        // Kept drinking: only the weight matters here.
        Current().hydrationValue = 100;
    }
    ASSERT_TRUE(offered()) << "weight " << Current().weightOfPlayer;
    EXPECT_TRUE(Current().isMuscleUnlocked);
    EXPECT_TRUE(Muscle("PopUps/MuscleOfferWeight")->IsActiveSelf());
    Frames(15);
    ASSERT_TRUE(PressMuscle("PopUps/MuscleOfferWeight/Panel/Start"));
    Frames(15);
    EXPECT_TRUE(Muscle("PopUps/Sure")->IsActiveSelf());
    ASSERT_TRUE(PressMuscle("PopUps/Sure/Panel/Yes"));
    Frames(2);
    // The last weight loss shows, with the fat-burning controls out of the way.
    EXPECT_TRUE(Muscle("Passage/Banner")->IsActiveSelf());
    EXPECT_FALSE(Object("Controls")->IsActiveSelf());
    EXPECT_FALSE(Muscle("PopUps/Sure")->IsActiveSelf());
    // The banner comes up while the mode is still fat burning; the switch falls somewhere in the
    // 60 frames that follow. Checking the mode on both sides pins that order.
    EXPECT_EQ(Current().mode, Idle::IdleLevelType::FatBurning);
    Frames(60);
    EXPECT_EQ(Current().mode, Idle::IdleLevelType::MuscleBuilding);
    // The run ended near 201 lbs, but the passage sets the weight to the minimum itself, which the
    // banner then shows as 150 lbs.
    EXPECT_FLOAT_EQ(Current().weightOfPlayer, Idle().minWeightToLose);
    EXPECT_EQ(Text("MuscleScreen/Passage/Banner/Weight"), "150 lbs");
    EXPECT_TRUE(Muscle("Passage/Banner")->IsActiveSelf())
        << "told for a moment over the new screen";
    Seconds(3);
    EXPECT_FALSE(Muscle("Passage/Banner")->IsActiveSelf());
    EXPECT_TRUE(Muscle("Screen")->IsActiveSelf());
    EXPECT_FALSE(Object("Gym")->IsActiveSelf());
    // The introduction of the muscle game takes over, on its own screen.
    EXPECT_TRUE(Muscle("Tutorial/HelpBulkUp")->IsActiveSelf());
    // This step is open because FinishFirstTutorial left the muscle steps incomplete. Its button
    // completes it, and the next step must then show without further help.
    ASSERT_TRUE(PressMuscle("Tutorial/HelpBulkUp/Banner/Action"));
    Frames(3);
    EXPECT_TRUE(scene.app->GetTutorialData()->IsTutorialComplete(
        Brawnex::Scripts::Data::TutorialType::HelpBulkUp));
    EXPECT_TRUE(Muscle("Tutorial/StartMuscleExercise")->IsActiveSelf());
    // The introduction's next steps on the screen's own buttons.
    ASSERT_TRUE(PressMuscle("Screen/Controls/Picker"));
    Frames(15);
    EXPECT_TRUE(Muscle("Tutorial/StartArmsExercise")->IsActiveSelf());
    ASSERT_TRUE(PressMuscle("Screen/ExerciseList/Panel/Arms/Select"));
    Frames(15);
    EXPECT_TRUE(Muscle("Tutorial/StartExercisingMuscle")->IsActiveSelf());
    ASSERT_TRUE(PressMuscle("Screen/Controls/Start"));
    Frames(5);
    EXPECT_TRUE(Idle().isExercising);
    // The log is not cleared anywhere in this test, so the count also covers the fat-burning part
    // and the passage itself.
    EXPECT_EQ(NullViewLines(), 0);
    EXPECT_EQ(MissingObjects(), 0);
}

// BootMuscleSave would not do here, since it saves a client already in the muscle game. This one
// is unlocked at 180 lbs but still in the fat-burning game, so the offer has to come from the boot
// itself.
TEST_F(MuscleScreen, AClientPastTheGoalIsOfferedTheGameOnceAtTheStart) {
    FinishFirstTutorial();
    Current().weightOfPlayer = 180;
    Current().isMuscleUnlocked = true;
    runtime->SetApplicationPaused(true);
    Build();
    const auto built =
        Brawnex::Scripts::ViewRelated::BuildPlayScreen(*runtime, *runtime->GetScene());
    ASSERT_TRUE(built.ok()) << built.error().Text();
    Frames(5);
    scene.app->Notify(Notification::OfflineClosed);  // the welcome back, if any
    Frames(3);
    const auto& open = Level().popUps;
    // Comparing the whole list rules out a second copy of the offer as well as any other pop-up
    // beside it.
    ASSERT_EQ(open, std::vector<PopUpType>{PopUpType::MuscleTrainingPopUp});
    EXPECT_TRUE(Muscle("PopUps/MuscleOfferWeight")->IsActiveSelf());
    ASSERT_TRUE(PressMuscle("PopUps/MuscleOfferWeight/Panel/Close"));
    // Gives a repeated offer 30 frames in which to turn up before the list is checked for being
    // empty.
    Frames(30);
    EXPECT_TRUE(Level().popUps.empty()) << "not offered again in this run";
    EXPECT_TRUE(Muscle("Offer")->IsActiveSelf()) << "its button stays";
    EXPECT_EQ(Text("MuscleScreen/Offer/Button/Sub"), "READY!");
}

// The muscle figure's shape against the group's mass, with a straight curve.
struct ShapeRow {
    // May lie outside the range from zero to the cap; the rows include a negative mass and one
    // above the cap.
    float mass;
    float cap;
    // The expected blend weight, on a scale of 0 to 100.
    float weight;
};
class MuscleShape : public PlayScreenFixture, public ::testing::WithParamInterface<ShapeRow> {};

TEST_P(MuscleShape, FollowsTheMassAgainstItsCap) {
    const ShapeRow& row = GetParam();
    using Brawnex::Scripts::ViewRelated::PlayerMuscleView;
    Platform::SceneObject& figure = runtime->GetScene()->CreateObject("Figure");
    auto& mesh = figure.AddComponent<Platform::SkinnedMesh>();
    // The order matters, because the view reaches a shape by its index and not by its name.
    mesh.shapes = {{"arms", 0, {}}, {"legs", 0, {}}};
    auto& view = figure.AddComponent<PlayerMuscleView>();
    Brawnex::Scripts::ViewRelated::PlayerMeshInfo legs;
    legs.skinnedMeshes = &mesh;
    // Counted back from the number of shapes: 2 - 1 = 1, the index of "legs".
    legs.propertyCountToIndexDifference = 1;  // the last shape
    // One entry, for the legs of the male client. The calls further down for the arms and for the
    // female client therefore have nothing to match.
    view.playerBodyInfosCollected = {
        {Idle::IdleLevelClientType::Male,
         {{Idle::IdleLevelClientType::Male, Idle::IdleUnitType::Legs, {}, {legs}, "Male-Legs"}},
         "Male"}};
    // The cap must be in place before ShowPlayerBody, which measures the mass against it.
    Idle().maxMuscleIndividualWeight = row.cap;
    view.ShowPlayerBody(Idle::IdleLevelClientType::Male, row.mass, Idle::IdleUnitType::Legs);
    EXPECT_FLOAT_EQ(mesh.GetBlendShapeWeight("legs"), row.weight);
    EXPECT_FLOAT_EQ(mesh.GetBlendShapeWeight("arms"), 0.0f);
    // Another group or client changes nothing.
    view.ShowPlayerBody(Idle::IdleLevelClientType::Male, row.mass, Idle::IdleUnitType::Arms);
    view.ShowPlayerBody(Idle::IdleLevelClientType::Female, row.mass, Idle::IdleUnitType::Legs);
    EXPECT_FLOAT_EQ(mesh.GetBlendShapeWeight("arms"), 0.0f);
}

// Half the cap gives 5 / 10 = 50, and 15 of 10 stays at 100. A mass of -1 gives 0, and a cap of
// zero with some mass counts as full instead of dividing by zero.
INSTANTIATE_TEST_SUITE_P(Rows, MuscleShape,
                         ::testing::Values(ShapeRow{0, 10, 0}, ShapeRow{5, 10, 50},
                                           ShapeRow{10, 10, 100}, ShapeRow{15, 10, 100},
                                           ShapeRow{-1, 10, 0}, ShapeRow{3, 0, 100}));

TEST_F(MuscleScreen, AnArmsStepPlaysTheRepetitionFasterByItsShare) {
    BootMuscleSave();
    auto* handler = scene.app->GetUiElements()->muscleExerciseStatusHandler.Get();
    ASSERT_NE(handler, nullptr);
    auto* view = handler->exerciseView.Get();
    ASSERT_NE(view, nullptr);
    scene.app->GetAnimationData()->armAnimationLength = 1.5f;
    auto& rows = scene.app->GetIdleHolderData()->armsData.idleInfoDataList;
    // Guards the writes to rows[0] and rows[1] below, which do no bounds check of their own.
    ASSERT_GE(rows.size(), 2u);
    rows[0].speed = 3;
    rows[1].speed = 2.4f;
    // Makes the second row the current one, to be compared with the first.
    Current().GetCorrectInfo(Idle::IdleUnitType::Arms)->currentIndex = 1;
    view->UpdateExerciseSpeed();
    // The second step takes 2.4 against the first one's 3, a share of (3 - 2.4) / 3 = 0.2, which
    // added to 1 gives 1.2. The tolerance is there because 2.4 has no exact float form.
    EXPECT_NEAR(view->percentageOfIncrease, 1.2f, 1e-5);
    EXPECT_NEAR(view->currentSpeed, 0.96f, 1e-5);
}

TEST_F(MuscleScreen, TheGoalsButtonOpensTheObjectivesAndTheTappersSayWhichWasTapped) {
    BootMuscleSave();
    // The Trainer object itself opens the objectives; its child TrainerButton, pressed in an
    // earlier test, opens the clients.
    ASSERT_TRUE(PressMuscle("Screen/Gym/Trainer"));
    Frames(15);
    EXPECT_EQ(Level().popUps, std::vector<PopUpType>{PopUpType::TrainerPopUp});
    EXPECT_TRUE(Object("PopUps/Objectives")->IsActiveSelf());
    ASSERT_TRUE(Press("PopUps/Objectives/Panel/Close"));
    Frames(15);
    EXPECT_TRUE(Level().popUps.empty());

    // Emptied so that a TapperTapped delivered earlier cannot satisfy the check after the tap.
    delivered.clear();
    ASSERT_TRUE(PressMuscle("Screen/Tappers/Energy/Tap"));
    EXPECT_TRUE(Delivered(Notification::TapperTapped));
}

}  // namespace

namespace {

TEST_F(MuscleScreen, TheOpenExerciseListTakesThePressesMeantForTheOfferBeneathIt) {
    FinishFirstTutorial();
    Level().popUps.clear();
    scene.app->Notify(Notification::CloseAllPopUp);
    Frames(2);
    // The offer has to be showing first, or a press landing on the list would prove nothing about
    // what lies beneath it.
    ASSERT_TRUE(Muscle("Offer")->IsActiveSelf());
    scene.app->Notify(Notification::ExpandExercise);
    Frames(15);
    ASSERT_TRUE(Object("ExerciseList")->IsActiveInHierarchy());
    // The list is drawn over the muscle game's buttons on the fat-burning gym.
    for (const char* button : {"Offer/Button", "Offer/BodyScore"}) {
        const Platform::Rect r = Platform::CanvasRectOf(*Muscle(button));
        const Platform::HitResult hit =
            Platform::HitTest(*runtime->GetScene(), {r.x + r.width / 2, r.y + r.height / 2});
        // Without a hit the walk below would not run at all, and the failure message would read
        // the name of a null object.
        ASSERT_NE(hit.object, nullptr) << button;
        bool inList = false;
        // The hit may be any object inside the list, such as a row's button, so the search climbs
        // through the parents until it meets the list or runs out at the root.
        for (const Platform::SceneObject* o = hit.object; o != nullptr; o = o->GetParent()) {
            inList = inList || o == Object("ExerciseList");
        }
        EXPECT_TRUE(inList) << button
                            << " took a press through the open list: " << hit.object->name;
    }
}

}  // namespace
