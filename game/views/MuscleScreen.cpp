// The muscle game's composition: one block per view, each naming the objects
// of muscle_screen.json it binds to (paths below the layout's root).
#include "game/views/MuscleScreen.hpp"

#include <string>
#include <vector>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/NotificationCenter.hpp"
#include "game/data/TuningLoader.hpp"
#include "game/data/UiElementsHolder.hpp"
#include "game/views/AccessoryViews.hpp"
#include "game/views/BodyBindings.hpp"
#include "game/views/BodyScoreViews.hpp"
#include "game/views/DailyRewardViews.hpp"
#include "game/views/ExerciseViews.hpp"
#include "game/views/FxBindings.hpp"
#include "game/views/IdleButtonViews.hpp"
#include "game/views/MuscleExerciseViews.hpp"
#include "game/views/MuscleScreenView.hpp"
#include "game/views/MuscleTutorialPromptView.hpp"
#include "game/views/ObjectiveBindings.hpp"
#include "game/views/PlayerMuscleView.hpp"
#include "game/views/PopUpViews.hpp"
#include "game/views/RRVViewHandler.hpp"
#include "game/views/ReadyMuscleBuildingView.hpp"
#include "game/views/RewardPopUpViews.hpp"
#include "game/views/SectionViews.hpp"
#include "game/views/StatisticsView.hpp"
#include "game/views/TapperView.hpp"
#include "game/views/TrainerNotificationView.hpp"
#include "game/views/TriviaBindings.hpp"
#include "game/views/UnlockViews.hpp"
#include "game/views/UpdateScreenElements.hpp"
#include "game/views/ViewBinder.hpp"
#include "idle_engine/ExerciseCatalogue.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/view/SkinnedMesh.hpp"
#include "platform/core/view/UiLayout.hpp"

namespace Brawnex::Scripts::ViewRelated {

namespace {

namespace Idle = Dovrak::IdleGameEngine;
using Idle::IdleLevelClientType;
using Idle::IdleLevelPlayerType;
using Idle::IdleUnitType;

// The client types that get an exercise preset and a set of figure shapes in BindExercises. A type
// added here also needs a case in ClientName, or the ids of its shapes would start with "None".
constexpr IdleLevelClientType kClients[] = {IdleLevelClientType::Male, IdleLevelClientType::Female,
                                            IdleLevelClientType::BlackMale,
                                            IdleLevelClientType::BlackFemale};

// The muscle exercises in catalogue order, and their picker colours.
struct Workout {
    // Doubles as a piece of object paths and trigger names: the props, the picker row, the upgrade
    // card, the body part gauge and the unlock entry are looked up by it. The catalogue's name and
    // the layout's object names therefore have to match exactly.
    std::string name;
    IdleUnitType type;
    std::uint32_t color;
    bool canBeLocked;
};
// Filters the exercise catalogue down to the muscle-building entries and keeps their order. The
// list is built afresh at each call, so callers that loop over it separately still see the same
// names, types and colours in the same order.
std::vector<Workout> Workouts() {
    constexpr std::uint32_t kColours[] = {0xFF8C42FF, 0x8B5CF6FF, 0xFFB020FF,
                                          0xE5484DFF, 0x3FA9F5FF, 0xF472B6FF};
    std::vector<Workout> workouts;
    for (const Idle::ExerciseEntry& e : Idle::kExerciseCatalogue) {
        if (e.mode == Idle::IdleLevelType::MuscleBuilding) {
            // The size is read before the new entry goes in, so it is the entry's own position:
            // the third workout sees size 2 and gets 0xFFB020FF. A seventh would see 6, and 6 % 6
            // brings it back to the first colour. An entry counts as lockable when the catalogue
            // gives it an unlock cost, whatever the amount.
            workouts.push_back({std::string(e.name), e.type, kColours[workouts.size() % 6],
                                e.unlockCost != nullptr});
        }
    }
    return workouts;
}

// The figure's blend shapes, one per muscle group, in the mesh's order.
constexpr std::pair<IdleUnitType, const char*> kShapes[] = {
    {IdleUnitType::Arms, "arms"},   {IdleUnitType::Legs, "legs"},
    {IdleUnitType::Chest, "chest"}, {IdleUnitType::Abs, "abs"},
    {IdleUnitType::Back, "back"},   {IdleUnitType::Shoulders, "shoulders"}};

// Gives the prefix of the ids built in BindExercises, such as "Male-arms" for the male client's
// arm shape. Types outside the four clients fall back to "None".
std::string ClientName(IdleLevelClientType type) {
    switch (type) {
        case IdleLevelClientType::Male:
            return "Male";
        case IdleLevelClientType::Female:
            return "Female";
        case IdleLevelClientType::BlackMale:
            return "BlackMale";
        case IdleLevelClientType::BlackFemale:
            return "BlackFemale";
        default:
            return "None";
    }
}

// Adds to the end and leaves what the list already holds, which is how the muscle screen joins
// lists shared with the play screen. The two arguments must be different lists, because a vector
// can't insert a range of its own elements into itself.
void Append(ObjRefs& to, const ObjRefs& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// Registers the muscle screen's labels and bars with the shared label updater, next to those
// already listed there. Without an updater in the holder nothing is bound.
void BindLabels(const ViewBinder& b, Data::UiElementsHolder& ui) {
    UpdateScreenElements* labels = ui.screenElementsUpdater.Get();
    if (labels == nullptr) {
        return;
    }
    Append(labels->energyText, b.Objects({"Screen/Top/Energy/Value"}));
    Append(labels->energyPerSecondText, b.Objects({"Screen/Top/Energy/Rate"}));
    Append(labels->diamondTexts, b.Objects({"Screen/Top/Diamonds/Value"}));
    Append(labels->weekFill, b.Objects({"Screen/Status/Week/Bar/Fill"}));
    Append(labels->weekText, b.Objects({"Screen/Status/Week/Day"}));
    Append(labels->energyFillText, b.Objects({"Screen/Status/Energy/Value"}));
    Append(labels->energyFill,
           b.Objects({"Screen/Status/Energy/Bar/Normal", "Screen/Status/Energy/Bar/Warning",
                      "Screen/Status/Energy/Bar/Danger"}));
    // A single slot, not a list: this assignment replaces the section that was there, unlike the
    // appended labels around it.
    labels->energySection = b.Object("Screen/Status/Energy");
    Append(labels->currentEnergyTexts, b.Objects({"Screen/Upgrades/Energy/Current"}));
    Append(labels->nextEnergyUpgradeValueTexts, b.Objects({"Screen/Upgrades/Energy/Next"}));
    // The card has a cost label on both its enabled and its disabled face, so both are listed and
    // neither is left with an old price when the faces swap.
    Append(labels->nextEnergyCostTexts, b.Objects({"Screen/Upgrades/Energy/Enabled/Cost",
                                                   "Screen/Upgrades/Energy/Disabled/Cost"}));
    Append(labels->energyLevelTexts, b.Objects({"Screen/Upgrades/Energy/Badge/Level"}));
    Append(labels->muscleRecoveryPrice, b.Objects({"Screen/Tappers/Drink/Tap/Price"}));
    Append(labels->muscleGameDiamondsMale, b.Objects({"PopUps/MuscleOffer/Panel/Diamonds/Price"}));
}

// Builds the workout part of the gym in dependency order: the animated view, the status button and
// the expanding list come first, because the handler made after them stores their addresses. The
// locks and the figure's blend shapes follow, and both go through the same workout or client types
// as the view.
void BindExercises(const ViewBinder& b, Data::UiElementsHolder& ui) {
    auto& view = AddView<MuscleExerciseView>(b, "Screen/Gym");
    // The four presets share one character object and the default "start" and "stop" triggers, so
    // they differ in client type alone. A change of client leaves the same figure in the gym.
    for (IdleLevelClientType client : kClients) {
        view.playerPresets.push_back({client, b.Object("Screen/Gym/Client")});
    }
    // Client type, animator and the start and stop triggers keep their defaults; just the
    // exercise, its props and its "goTo" trigger vary. A workout named Arms gets the trigger
    // "goToArms", which the character's animator has to know under that spelling.
    for (const Workout& w : Workouts()) {
        MuscleExerciseData data;
        data.exerciseType = w.type;
        data.props = b.Objects({"Screen/Gym/Props/" + w.name});
        data.triggerGoToExercise = "goTo" + w.name;
        view.exerciseData.push_back(std::move(data));
    }

    auto& status = AddView<MuscleExerciseButtonStatus>(b, "Screen/Controls/Picker");
    status.whichPlacesToDisplayCurrentExerciseImages = b.Objects({"Screen/Controls/Picker/Icon"});
    status.exerciseName = b.Object("Screen/Controls/Picker/Name");
    // The picker keeps every workout in its place (the introduction points at
    // the arms while they are the current one): no holders to take out.
    for (const Workout& w : Workouts()) {
        // Two entries per workout, one for each player type, with the same icon and colours. A
        // lookup by player and exercise thus finds a match for both, and six workouts would give
        // twelve entries.
        for (IdleLevelPlayerType player :
             {IdleLevelPlayerType::Male, IdleLevelPlayerType::Female}) {
            status.exercises.push_back({player, w.type, "dumbbell", 0x24354DFF, w.color});
        }
    }

    auto& expander = AddView<ExpandCollapseExpander>(b, "Screen/ExerciseList");
    expander.expansionHolder = b.Objects({"Screen/ExerciseList/Panel"});
    expander.collapseButton = b.Objects({"Screen/ExerciseList/Close"});

    // Joins the three views made above, so that a choice in the picker can reach the status
    // button, the list and the gym through one object. The holder's slot set below is the way in
    // for the rest of the game.
    auto& handler = AddView<MuscleExerciseStatusHandler>(b, "Screen/Controls");
    handler.expansionHandler = &expander;
    handler.statusHandler = &status;
    handler.exerciseView = &view;
    handler.startButton = b.Object("Screen/Controls/Start");
    ui.muscleExerciseStatusHandler = &handler;

    // The locks join the picker's other entries.
    if (auto* locks = ui.exerciseButtonsStatus.Get()) {
        // Workouts without an unlock cost get no lock entry. For the others the row's "Locked" and
        // "Select" parts are handed over as separate lists, along with the price label that sits
        // inside "Locked".
        for (const Workout& w : Workouts()) {
            if (w.canBeLocked) {
                const std::string row = "Screen/ExerciseList/Panel/" + w.name;
                locks->exerciseButtons.push_back({w.type, b.Objects({row + "/Locked"}),
                                                  b.Objects({row + "/Select"}),
                                                  b.Objects({row + "/Locked/Price"})});
            }
        }
    }

    // Each muscle group's shape on the figure, the same figure for every client.
    auto& figure = AddView<PlayerMuscleView>(b, "Screen/Gym/Client");
    // Both the client object and its mesh may be absent. The shape entries are still built in that
    // case, with a null mesh, so the figure's list has the same length either way.
    Platform::SceneObject* client = b.Object("Screen/Gym/Client").Get();
    auto* mesh = client == nullptr ? nullptr : client->GetComponent<Platform::SkinnedMesh>();
    for (IdleLevelClientType type : kClients) {
        PlayerMuscleInfoCollected collected{type, {}, ClientName(type)};
        // Shapes are found in the mesh by name, so the order of this table decides the order of
        // the entries, not which blend shape an exercise drives.
        for (const auto& [unit, shape] : kShapes) {
            // Early gains show: the first tenth of the cap already gives half the shape.
            PlayerMuscleInfo info{
                type, unit, {{{0, 0}, {0.02f, 0.2f}, {0.1f, 0.5f}, {1, 1}}}, {}, {}};
            PlayerMeshInfo meshInfo;
            meshInfo.skinnedMeshes = mesh;
            if (mesh != nullptr) {
                // The lookup result is tested for presence, not for its value, so a shape at index
                // 0 counts as found. A name the mesh doesn't have leaves the index difference at
                // its default.
                if (const auto index = mesh->BlendShapeIndex(shape)) {
                    // Stores the position counted back from the end of the mesh's shapes. In a
                    // mesh of six, index 0 gives 6 - 0 = 6 and index 5 gives 6 - 5 = 1, so a found
                    // shape yields at least 1. Whoever turns this back into an index must subtract
                    // it from the count of the same mesh.
                    meshInfo.propertyCountToIndexDifference =
                        static_cast<std::int32_t>(mesh->BlendShapeCount() - *index);
                }
            }
            info.meshInfo.push_back(meshInfo);
            info.id = collected.id + "-" + shape;
            collected.exerciseInfo.push_back(std::move(info));
        }
        // The move comes after the inner loop because the ids built there read collected.id.
        figure.playerBodyInfosCollected.push_back(std::move(collected));
    }
    ui.playerMuscleView = &figure;
}

// Creates the gym's own floor spinner, speed selector and sliding top section, then extends the
// week and tapper views if the holder already has them. Those two are shared with the play screen,
// so they are added to and not created again.
void BindGym(const ViewBinder& b, Data::UiElementsHolder& ui) {
    auto& spinner = AddView<Spinner>(b, "Screen/Gym/Floor");
    spinner.stripes = b.Object("Screen/Gym/Floor/Stripes");
    ui.turntableMuscle = &spinner;
    auto& selector = AddView<SpinXView>(b, "Screen/Gym/SpeedSelector");
    // Pairs each speed, pause included, with the object that shows it. The list is assigned whole,
    // so a further speed needs its entry here.
    selector.xViews = {{SpinX::X1, b.Object("Screen/Gym/SpeedSelector/X1")},
                       {SpinX::X2, b.Object("Screen/Gym/SpeedSelector/X2")},
                       {SpinX::X3, b.Object("Screen/Gym/SpeedSelector/X3")},
                       {SpinX::Pause, b.Object("Screen/Gym/SpeedSelector/Pause")}};
    ui.spinButtonViewMuscle = &selector;
    auto& top = AddView<AnimateSection>(b, "Screen/Top");
    top.portion = b.Object("Screen/Top");
    top.awayPos = {0, -260, 0};
    ui.muscleSection = &top;
    if (auto* week = ui.weekView.Get()) {
        Append(week->weekContentHolders, b.Objects({"Screen/Status/Week"}));
        Append(week->hideWhenWeekIsIncomplete, b.Objects({"Screen/Status/Week/Claim"}));
        Append(week->showOnCompleteWeekBeforePress, b.Objects({"Screen/Status/Week/Done"}));
    }
    if (auto* tappers = ui.tapperView.Get()) {
        // The name is the tapper's object in the layout, the type its key in the game. The Drink
        // tapper, whose price label BindLabels registers, gets no entry in this list.
        for (const auto& [name, type] : {std::pair{"Energy", Idle::TapperType::Energy},
                                         std::pair{"Power", Idle::TapperType::Power}}) {
            const std::string p = std::string("Screen/Tappers/") + name;
            // The values fill the struct by position: rings, cool-down, tap area, supply fill,
            // cool-down fill. Several neighbours have the same type, so a swapped pair would still
            // compile and drive the wrong objects.
            tappers->tapperProperties.push_back(
                {type, b.Objects({p + "/Rings"}), b.Objects({p + "/CoolDown"}),
                 b.Objects({p + "/Tap"}), b.Object(p + "/Tap/Supply/Fill"),
                 b.Object(p + "/CoolDown/Progress/Fill")});
        }
    }
}

// Puts the energy card ahead of the workouts' cards. The card names are the object names below
// "Screen/Upgrades", the same objects from which BindScreenView takes the speed, addition and
// level labels.
void BindUpgrades(Dovrak::Engine::Core::ApplicationGame& app, const ViewBinder& b) {
    std::vector<UpgradeCard> cards{{"Energy", IdleUnitType::EnergyIncrement}};
    for (const Workout& w : Workouts()) {
        cards.push_back({w.name, w.type});
    }
    BindUpgradeCards(app, b, "Screen/Upgrades", cards);
}

// Collects the parts of one body-score row. The path is given without a trailing slash, as the
// part names add their own: "PopUps/BodyScore/Panel/Arms" leads to ".../Arms/Value" and
// ".../Arms/Scale/Start". Each row used with it needs this same set of children.
BodyScoreMetric Metric(const ViewBinder& b, const std::string& row) {
    BodyScoreMetric m;
    m.text = b.Object(row + "/Value");
    m.evaluationText = b.Object(row + "/Evaluation");
    // The two ends of the scale, start first. They are objects and not numbers, so the layout can
    // move or resize the scale without a change here.
    m.indicatorValues = {{b.Object(row + "/Scale/Start"), b.Object(row + "/Scale/End")}};
    m.indicator = b.Object(row + "/Scale/Indicator");
    m.scoreFront = b.Object(row + "/Scale/Front");
    m.scoreRear = b.Object(row + "/Scale/Rear");
    m.scoreFrontColors = {0xFFB02080, 0x3DDC8480};
    m.scoreRearColors = {0x18253AFF, 0x18253AFF};
    return m;
}

// Follows one pattern for most pop-ups: add the view to its object, bind it to the same path, then
// publish it in the holder. The path is repeated in both calls and must stay the same in the two.
void BindPopUps(const ViewBinder& b, Data::UiElementsHolder& ui) {
    auto& offer = AddView<MiscellaneousPopUpView>(b, "PopUps/MuscleOffer");
    offer.Bind(b, "PopUps/MuscleOffer");
    // One offer serves both genders. The male and female slots point to the same view, so a change
    // made through one slot shows in the other; the weight offer below is shared in the same way.
    ui.muscleTrainingPopUpMale = &offer;
    ui.muscleTrainingPopUpFemale = &offer;
    auto& weight = AddView<MiscellaneousPopUpView>(b, "PopUps/MuscleOfferWeight");
    weight.Bind(b, "PopUps/MuscleOfferWeight");
    ui.muscleTrainingPopUpMaleWeight = &weight;
    ui.muscleTrainingPopUpFemaleWeight = &weight;
    auto& sure = AddView<MiscellaneousPopUpView>(b, "PopUps/Sure");
    sure.Bind(b, "PopUps/Sure");
    ui.surePopUp = &sure;

    auto& exhausted = AddView<DehydrationPopUpView>(b, "PopUps/Exhausted");
    exhausted.Bind(b, "PopUps/Exhausted");
    ui.exhaustedPopUpView = &exhausted;
    auto& reenergize = AddView<RehydrationPopUpView>(b, "PopUps/Reenergize");
    reenergize.Bind(b, "PopUps/Reenergize");
    ui.reenergizePopUpView = &reenergize;
    auto& energy = AddView<NonEnoughView>(b, "PopUps/NotEnoughEnergy");
    energy.Bind(b, "PopUps/NotEnoughEnergy");
    ui.energyNotEnoughView = &energy;
    auto& offline = AddView<OfflineSecondsViewer>(b, "PopUps/Offline");
    offline.Bind(b, "PopUps/Offline");
    ui.offlineMuscleViewer = &offline;

    // The unlock pop-up presents the muscle exercises that can be locked.
    auto& unlock = AddView<UnlockExerciseView>(b, "PopUps/Unlock");
    unlock.bgs = b.Objects({"PopUps/Unlock"});
    unlock.bg = b.Object("PopUps/Unlock/Panel");
    unlock.maleObjects = b.Objects({"PopUps/Unlock/Panel/Male"});
    unlock.femaleObjects = b.Objects({"PopUps/Unlock/Panel/Female"});
    // Goes by the same flag as the picker's locks, so a workout that can show a lock also has an
    // entry to present here. The entry's last field is left empty.
    for (const Workout& w : Workouts()) {
        if (w.canBeLocked) {
            const std::string entry = "PopUps/Unlock/Panel/" + w.name;
            unlock.exercisesToUnlock.push_back(
                {w.type, b.Objects({entry}), b.Objects({entry + "/Price"}), {}});
        }
    }
    ui.unlockMuscleExerciseView = &unlock;

    auto& score = AddView<MiscellaneousPopUpView>(b, "PopUps/BodyScore");
    score.Bind(b, "PopUps/BodyScore");
    ui.bodyScoreMusclePopUp = &score;
    // A second view on the same object: the pop-up view above is bound to the panel as a pop-up,
    // while this one holds the report's labels and scales. Both are published, each in its own
    // slot.
    auto& report = AddView<BodyScoreMuscleView>(b, "PopUps/BodyScore");
    // Ends in a slash because the part names are added to it directly.
    const std::string panel = "PopUps/BodyScore/Panel/";
    BindClientIcons(b, panel, report.header);
    report.header.maleHeading = b.Object(panel + "MaleHeading");
    report.header.femaleHeading = b.Object(panel + "FemaleHeading");
    report.header.weightText = b.Object(panel + "Weight");
    report.header.scoreText = b.Object(panel + "Score");
    report.header.scoreEvaluationText = b.Object(panel + "ScoreEvaluation");
    report.arms = Metric(b, panel + "Arms");
    report.legs = Metric(b, panel + "Legs");
    report.chest = Metric(b, panel + "Chest");
    report.abs = Metric(b, panel + "Abs");
    report.back = Metric(b, panel + "Back");
    report.shoulder = Metric(b, panel + "Shoulder");
    report.energy = Metric(b, panel + "Energy");
    ui.bodyScoreMuscleView = &report;

    // The fat-burning report is laid out in the muscle screen's file too, and is built like the
    // muscle report with four other metrics. Its slots in the holder are assigned, so they point
    // to these objects from here on.
    auto& cardioScore = AddView<MiscellaneousPopUpView>(b, "PopUps/BodyScoreCardio");
    cardioScore.Bind(b, "PopUps/BodyScoreCardio");
    ui.bodyScorePopUp = &cardioScore;
    auto& cardio = AddView<BodyScoreView>(b, "PopUps/BodyScoreCardio");
    const std::string cardioPanel = "PopUps/BodyScoreCardio/Panel/";
    BindClientIcons(b, cardioPanel, cardio.header);
    cardio.header.maleHeading = b.Object(cardioPanel + "MaleHeading");
    cardio.header.femaleHeading = b.Object(cardioPanel + "FemaleHeading");
    cardio.header.weightText = b.Object(cardioPanel + "Weight");
    cardio.header.scoreText = b.Object(cardioPanel + "Score");
    cardio.header.scoreEvaluationText = b.Object(cardioPanel + "ScoreEvaluation");
    cardio.bf = Metric(b, cardioPanel + "BodyFat");
    cardio.bmi = Metric(b, cardioPanel + "Bmi");
    cardio.vf = Metric(b, cardioPanel + "VisceralFat");
    cardio.water = Metric(b, cardioPanel + "Water");
    ui.bodyScoreView = &cardio;
}

// Completes the view that leads from the fat-burning game to the muscle game. It takes two binders
// because the passage hides parts of the play screen and shows parts of the muscle screen, and
// each path is valid below one root only.
void BindPassage(const ViewBinder& b, const ViewBinder& play, Platform::Scene& scene) {
    auto* passage = scene.FindObjectOfType<ReadyMuscleBuildingView>();
    if (passage == nullptr) {
        return;
    }
    // Takes the play screen's turntable, not the muscle gym's spinner from BindGym. If the view
    // has no application or the application has no holder, the spinner stays as it was and the
    // rest is still bound.
    if (auto* ui = passage->App() == nullptr ? nullptr : passage->App()->GetUiElements()) {
        passage->mainSpinner = ui->turntable;
    }
    passage->uiToHideForWeightLoss =
        play.Objects({"Controls", "Upgrades", "Tappers", "Gym/SpeedSelector", "UnlockHand"});
    passage->uiToShowForWeightLoss = b.Objects({"Passage/Banner"});
    // The banner stays over the new screen for a moment (MuscleScreenView): the
    // last pounds go in a fraction of a second.
    passage->confettiOnWeightLossComplete = b.Object("Passage/Confetti");
    // Taken by reference so that the view's own slots are overwritten. They all get the one client
    // object, and the number of slots stays as the view has it.
    for (auto& character : passage->muscleCharacters) {
        character = b.Object("Screen/Gym/Client");
    }
}

// Fills the view that keeps the gym's gauges, the upgrade cards' figures, the offer and the
// passage banner, with one body part and one card entry per workout.
void BindScreenView(Dovrak::Engine::Core::ApplicationGame& app, const ViewBinder& b) {
    auto& view = AddView<MuscleScreenView>(b, "");
    for (const Workout& w : Workouts()) {
        const std::string part = "Screen/Gym/BodyParts/" + w.name;
        view.bodyParts.push_back({w.type, b.Object(part + "/Value"), b.Object(part + "/Bar/Fill")});
        const std::string card = "Screen/Upgrades/" + w.name;
        view.workouts.push_back({w.type, b.Object(card + "/Speed"), b.Object(card + "/Addition"),
                                 b.Object(card + "/Badge/Level"),
                                 b.Objects({card + "/Enabled/Cost", card + "/Disabled/Cost"})});
    }
    view.muscleTotal = b.Object("Screen/Status/Muscle/Value");
    view.repFill = b.Object("Screen/Gym/RepBar/Bar/Fill");
    view.repCount = b.Object("Screen/Gym/RepBar/Count");
    view.tapButton = b.Object("Screen/Controls/Tap");
    view.tapParticle = b.Object("Screen/Gym/TapParticle");
    view.armLeft = b.Object("Screen/Gym/Client/ArmLeft");
    view.armRight = b.Object("Screen/Gym/Client/ArmRight");
    view.offer = b.Object("Offer");
    view.offerCaption = b.Object("Offer/Button/Sub");
    view.offerGoal = b.Object("PopUps/MuscleOffer/Panel/Goal");
    view.offerVideos = b.Object("PopUps/MuscleOffer/Panel/Videos/Caption");
    view.passageBanner = b.Object("Passage/Banner");
    view.passageWeight = b.Object("Passage/Banner/Weight");
    view.passageSub = b.Object("Passage/Banner/Sub");
    // Registered last, once the fields are filled in. The list gets the view's address, so the
    // view has to stay alive as long as the application runs its controllers.
    app.controllers->emplace_back(&view);
}

}  // namespace

// An empty folder means the default assets folder. The brackets are needed because "/" binds
// tighter than "?:"; without them the subfolder and file name would be added to the given folder
// alone and lost for the default one.
std::filesystem::path MuscleScreenLayout(const std::filesystem::path& assetsFolder) {
    return (assetsFolder.empty() ? Data::DefaultAssetsFolder() : assetsFolder) / "ui" /
           "muscle_screen.json";
}

// Loads the layout below the play screen's root, puts the shared overlays back on top and binds
// the views. Returns an empty string on success and the loader's error text on failure, in which
// case nothing is reordered or bound.
std::string BuildMuscleScreen(Dovrak::Engine::Core::ApplicationGame& app,
                              Platform::SceneObject& playRoot,
                              const std::filesystem::path& assetsFolder,
                              const Platform::UiLayoutHooks& hooks) {
    const Platform::UiLayoutResult result = Platform::LoadUiLayout(
        playRoot.GetScene(), MuscleScreenLayout(assetsFolder), &playRoot, hooks);
    if (!result) {
        return result.error().Text();
    }
    // The play screen's pop-ups, prompts and notice serve both games: drawn above.
    // So is its exercise list, which opens over the muscle game's offer and
    // body-score buttons on the fat-burning gym.
    for (const char* above : {"ExerciseList", "RRV", "Tutorial", "PopUps", "Notice"}) {
        // Each found object moves to the last place, so the loop's order becomes the drawing
        // order. With ten children and all five present, ExerciseList ends at index 5 and Notice
        // at 9, on top. Names that aren't found are skipped.
        if (Platform::SceneObject* o = playRoot.Find(above)) {
            o->SetSiblingIndex(playRoot.GetChildren().size() - 1);
        }
    }
    BindMuscleScreen(app, *result.value(), playRoot);
    return {};
}

// Expects a play screen that is already bound: the label updater, week view, tapper view, lock
// list, turntable and time machine slots are read here, not created. Call it once per holder,
// since a second call would append the same objects to the shared lists again.
void BindMuscleScreen(Dovrak::Engine::Core::ApplicationGame& app, Platform::SceneObject& root,
                      Platform::SceneObject& playRoot) {
    Data::UiElementsHolder& ui = *app.GetUiElements();
    const ViewBinder b(&root);
    const ViewBinder play(&playRoot);
    // Lists the parts that belong to one game alone, so the two can be shown and hidden as groups.
    // The play screen names its parts singly, as its pop-ups and notice have to stay for both
    // games; the muscle game's parts lie under one object.
    ui.cardioUiElements = play.Objects(
        {"Top", "Status", "Gym", "Controls", "Upgrades", "Tappers", "UnlockHand", "ExerciseList"});
    ui.muscleBuildingUiElements = b.Objects({"Screen"});
    BindLabels(b, ui);
    BindExercises(b, ui);
    BindGym(b, ui);
    BindMuscleTapperPresses(b);
    BindUpgrades(app, b);
    BindPopUps(b, ui);
    BindReturnSummary(b);
    BindDailyRewardButton(b, ui, "Screen/Gym/DailyReward", true);
    BindAccessoriesInGym(app, b, "Screen/Gym");
    BindPassage(b, play, root.GetScene());
    BindScreenView(app, b);
    BindTriviaMuscle(b, ui);
    BindTrainerNotification(b, ui, "Screen/Gym", true);
    auto& prompts = AddView<MuscleTutorialPromptView>(b, "Tutorial");
    prompts.BindMuscle(b);
    app.controllers->emplace_back(&prompts);
    BindRRVMuscleViews(b, play);
    // The time machine's pop-ups serve both games.
    ui.ttTutorialViewMuscle = ui.ttTutorialView;
    // Copies the slots as they stand at this moment. A time machine view put into the holder later
    // would not reach the muscle slots.
    ui.ttMuscleView = ui.ttView;
    ui.ttMusclePopUpView = ui.ttPopUpView;

    // The muscle screen's parts join the play screen's in these shared lists, so code that hides
    // or moves a section handles both games without asking which one runs. "Screen/Controls" is in
    // two of them, for pop-ups and for the rest of the interface.
    Append(ui.objectToHideWhenShowingPopUp,
           b.Objects({"Screen/Controls", "Screen/Gym/SpeedSelector"}));
    Append(ui.topSectionParent, b.Objects({"Screen/Top"}));
    Append(ui.bottomSectionObject, b.Objects({"Screen/Upgrades"}));
    Append(ui.tapperSectionParent, b.Objects({"Screen/Tappers"}));
    Append(ui.restOfUI, b.Objects({"Screen/Status", "Screen/Gym", "Screen/Controls"}));
    BindMuscleScreenEffects(app, b, ui);
}

}  // namespace Brawnex::Scripts::ViewRelated
