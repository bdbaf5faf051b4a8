// The play screen's composition: one block per view, in the order of the
// UI elements holder, each naming the objects it binds to.
#include "game/views/PlayScreenBindings.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/NotificationCenter.hpp"
#include "game/data/UiElementsHolder.hpp"
#include "game/views/AccessoryViews.hpp"
#include "game/views/BodyBindings.hpp"
#include "game/views/BodyViews.hpp"
#include "game/views/BurnRateView.hpp"
#include "game/views/CharacterStatusView.hpp"
#include "game/views/ClientViews.hpp"
#include "game/views/DailyRewardViews.hpp"
#include "game/views/ExerciseViews.hpp"
#include "game/views/FeedbackView.hpp"
#include "game/views/FxBindings.hpp"
#include "game/views/IdleButtonViews.hpp"
#include "game/views/MusicViews.hpp"
#include "game/views/ObjectiveBindings.hpp"
#include "game/views/PopUpViews.hpp"
#include "game/views/RRVViewHandler.hpp"
#include "game/views/RewardPopUpViews.hpp"
#include "game/views/SaveNoticeView.hpp"
#include "game/views/SectionViews.hpp"
#include "game/views/StatisticsView.hpp"
#include "game/views/TapperView.hpp"
#include "game/views/TimeMachineView.hpp"
#include "game/views/TrainerNotificationView.hpp"
#include "game/views/TriviaBindings.hpp"
#include "game/views/TutorialPromptView.hpp"
#include "game/views/UnlockViews.hpp"
#include "game/views/UpdateScreenElements.hpp"
#include "game/views/ViewBinder.hpp"
#include "idle_engine/ExerciseCatalogue.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "platform/core/TextLabel.hpp"
#include "platform/core/view/Animator.hpp"
#include "platform/core/view/Image.hpp"
#include "platform/core/view/SkinnedMesh.hpp"
#include "ui_presets/Timer.hpp"

namespace Brawnex::Scripts::ViewRelated {

namespace {

namespace Idle = Dovrak::IdleGameEngine;
using Idle::IdleLevelClientType;
using Idle::IdleLevelPlayerType;
using Idle::IdleUnitType;

// The picker icon's colour of each cardio exercise, in catalogue order.
constexpr std::uint32_t kPickerColours[] = {0xFF8C42FF, 0x8B5CF6FF, 0xE5484DFF, 0xFFB020FF,
                                            0x3FA9F5FF};
// The counts must match exactly, because Machines() picks a colour by an exercise's position among
// the FatBurning entries. A sixth such entry without a colour would read past the end of the
// array, so adding a cardio exercise to the catalogue stops the build until a colour is added
// here.
static_assert(static_cast<std::size_t>(std::count_if(Idle::kExerciseCatalogue.begin(),
                                                     Idle::kExerciseCatalogue.end(),
                                                     [](const Idle::ExerciseEntry& e) {
                                                         return e.mode ==
                                                                Idle::IdleLevelType::FatBurning;
                                                     })) == std::size(kPickerColours),
              "a picker colour for every cardio exercise");

// The cardio machines: layout name (the exercise's own), exercise, the
// character's walk-to parameter, the picker icon's colour, and whether the
// picker shows it locked.
struct Machine {
    std::string name;
    IdleUnitType type;
    std::string goTo;
    std::uint32_t color;
    bool canBeLocked;
};
// Keeps the FatBurning entries of the catalogue in catalogue order. The list is built afresh on
// each call and returned by value; a range-for keeps that temporary alive for the whole loop, so
// references to its elements must not outlive the loop.
std::vector<Machine> Machines() {
    std::vector<Machine> machines;
    for (const Idle::ExerciseEntry& e : Idle::kExerciseCatalogue) {
        if (e.mode == Idle::IdleLevelType::FatBurning) {
            const std::string name(e.name);
            // The size is read before the new element goes in, so it is the new machine's own
            // index: the first machine takes colour 0, the fifth colour 4. An entry named
            // Treadmill would get the parameter goToTreadmill. An entry without an unlock cost
            // can't be locked and so gets no lock row in BindExercises.
            machines.push_back({name, e.type, "goTo" + name, kPickerColours[machines.size()],
                                e.unlockCost != nullptr});
        }
    }
    return machines;
}
// BindExercises gives each client listed here a preset and a body entry. The looks table in
// BindClientLooks names the same four types separately, so a new client type has to be added in
// both places.
constexpr IdleLevelClientType kClients[] = {IdleLevelClientType::Male, IdleLevelClientType::Female,
                                            IdleLevelClientType::BlackMale,
                                            IdleLevelClientType::BlackFemale};

// Copies the look of the scene's settings toggle (its "On" child) to the layout's switch.
class ToggleMirror : public Dovrak::Engine::Core::GameElement {
public:
    // The scene's toggle, assigned by BindToggleMirror. It is looked up again on each update, so
    // the mirror copes with a toggle that isn't there.
    ObjRef source;
    // The first two are the switch's own children and stay empty when the layout lacks them; face
    // is the object that gets tinted, which BindToggleMirror sets to the switch itself.
    ObjRef on, off, face;

protected:
    // The switch's looks are found once its children exist (the layout makes
    // a button before the nodes below it).
    void Init() override {
        on = GetSceneObject().Find("On");
        off = GetSceneObject().Find("Off");
    }
    // Polls the toggle instead of waiting for a change notice, so it makes no difference what
    // flipped it. Without a toggle, or without its "On" child, the switch keeps the look it last
    // had.
    void LateUpdate() override {
        Platform::SceneObject* s = source.Get();
        Platform::SceneObject* sourceOn = s == nullptr ? nullptr : s->Find("On");
        if (sourceOn == nullptr) {
            return;
        }
        const bool isOn = sourceOn->IsActiveSelf();
        // SetActive is called only when the state really differs. The second test looks reversed
        // because "Off" must hold the opposite state: with the toggle on and "Off" still active,
        // both values are true, and "Off" is switched off.
        if (on && on->IsActiveSelf() != isOn) {
            on->SetActive(isOn);
        }
        if (off && off->IsActiveSelf() == isOn) {
            off->SetActive(!isOn);
        }
        SetColor(face, isOn ? 0x3DDC84FFu : 0x5A6472FFu);
    }
};

// Builds the views around the exercises and the client's figure. The list panel, the picker and
// the gym view come before the handler, which has to refer to all three.
void BindExercises(const ViewBinder& b, Data::UiElementsHolder& ui) {
    auto& view = AddView<ExerciseView>(b, "Gym");
    // All four clients share one figure and one starting spot, since the gym has a single
    // "Gym/Client" object; BindClientLooks makes the difference between them.
    for (IdleLevelClientType client : kClients) {
        view.playerPresets.push_back({client, b.Object("Gym/Client"), b.Object("Gym/Spots/Floor")});
    }
    // One entry for each pair of player type and machine: with five machines that makes ten. Both
    // player types use the same machine object, spot and walk-to parameter, so an exercise has an
    // entry whichever player type is in use.
    for (IdleLevelPlayerType player : {IdleLevelPlayerType::Male, IdleLevelPlayerType::Female}) {
        for (const Machine& m : Machines()) {
            // The machine's name is part of the layout path, both here and under "Gym/Spots/".
            // Renaming an exercise in the catalogue therefore means renaming its nodes in the
            // layout too.
            const std::string machine = std::string("Gym/Machines/") + m.name;
            view.exerciseData.push_back({player, m.type, b.Objects({machine}),
                                         b.Object(std::string("Gym/Spots/") + m.name), m.goTo,
                                         "isRunning", b.Object(machine)});
        }
    }

    auto& status = AddView<ExerciseButtonStatus>(b, "Controls/Picker");
    status.statusImages = b.Objects({"Controls/Picker/Icon"});
    status.exerciseName = b.Object("Controls/Picker/Name");
    // The same pairs again for the picker. Every exercise has the same "dumbbell" picture and
    // first colour, so only the second colour, taken from the machine, tells them apart.
    for (IdleLevelPlayerType player : {IdleLevelPlayerType::Male, IdleLevelPlayerType::Female}) {
        for (const Machine& m : Machines()) {
            status.exercises.push_back({player, m.type, "dumbbell", 0x24354DFF, m.color});
        }
    }

    // The view sits on "ExerciseList" while the part it expands is the panel below, so hiding the
    // panel leaves the view's own object active.
    auto& expander = AddView<ExpandCollapseExpander>(b, "ExerciseList");
    expander.expansionHolder = b.Objects({"ExerciseList/Panel"});
    expander.collapseButton = b.Objects({"ExerciseList/Close"});

    // Joins the three views made above and the start button. Only the handler is published in the
    // holder; the expander, the picker status and the gym view are handed over through it.
    auto& handler = AddView<ExerciseStatusHandler>(b, "Controls");
    handler.expansionHandler = &expander;
    handler.statusHandler = &status;
    handler.exerciseView = &view;
    handler.startButton = b.Object("Controls/Start");
    ui.exerciseStatusHandler = &handler;

    auto& locks = AddView<ExerciseButtonsStatusView>(b, "ExerciseList/Panel");
    for (const Machine& m : Machines()) {
        // A machine without an unlock cost gets no entry, so the layout needs no "Locked" or
        // "Price" node in its row.
        if (!m.canBeLocked) {
            continue;
        }
        const std::string row = std::string("ExerciseList/Panel/") + m.name;
        locks.exerciseButtons.push_back({m.type, b.Objects({row + "/Locked"}),
                                         b.Objects({row + "/Select"}),
                                         b.Objects({row + "/Locked/Price"})});
    }
    ui.exerciseButtonsStatus = &locks;

    // The figure: its fat shape follows the weight, its limbs the animator.
    auto& body = AddView<PlayerBodyView>(b, "Gym/Client");
    // The object is tested before its component is asked for, so a layout without the figure
    // leaves the mesh null and the rest of the binding goes on.
    auto* mesh = b.Object("Gym/Client")
                     ? b.Object("Gym/Client")->GetComponent<Platform::SkinnedMesh>()
                     : nullptr;
    // Each client gets its own entry, but all of them point at the same mesh. The middle member
    // stays at its default value.
    for (IdleLevelClientType client : kClients) {
        PlayerMeshInfo info;
        info.skinnedMeshes = mesh;
        body.playerBodyInfos.push_back({client, {}, {info}});
    }
    ui.playerBodyView = &body;
    auto& figure = AddView<ClientFigureView>(b, "Gym/Client");
    // The same guard as for the mesh. The limbs are bound one by one as well, next to the
    // animator, and their paths are the ones BindClientLooks paints, so a renamed limb must be
    // changed in both functions.
    figure.animator = b.Object("Gym/Client")
                          ? b.Object("Gym/Client")->GetComponent<Platform::Animator>()
                          : nullptr;
    figure.body = b.Object("Gym/Client/Body");
    figure.legLeft = b.Object("Gym/Client/LegLeft");
    figure.legRight = b.Object("Gym/Client/LegRight");
    figure.armLeft = b.Object("Gym/Client/ArmLeft");
    figure.armRight = b.Object("Gym/Client/ArmRight");

    // The treadmill is the only machine bound to a motion view here, and its path is written out
    // instead of being built from the machine list. If the machine is renamed, these lines must
    // follow by hand.
    auto& belt = AddView<MachineMotionView>(b, "Gym/Machines/Treadmill");
    belt.animator = b.Object("Gym/Machines/Treadmill")
                        ? b.Object("Gym/Machines/Treadmill")->GetComponent<Platform::Animator>()
                        : nullptr;
    belt.moving = b.Object("Gym/Machines/Treadmill/Belt/Marks");

    auto& hands = AddView<UnlockExerciseReadyView>(b, "ExerciseList");
    hands.Bind(b);
    ui.unlockExerciseIndicatorView = &hands;
}

void BindGymFloor(const ViewBinder& b, Data::UiElementsHolder& ui) {
    // The view sits on the floor and refers to the stripes as a separate child object.
    auto& spinner = AddView<Spinner>(b, "Gym/Floor");
    spinner.stripes = b.Object("Gym/Floor/Stripes");
    ui.turntable = &spinner;
    auto& selector = AddView<SpinXView>(b, "Gym/SpeedSelector");
    // Each speed has an object of its own, and so has the pause, which counts as one more value of
    // the same type. A new speed needs both a value and a node in the layout.
    selector.xViews = {{SpinX::X1, b.Object("Gym/SpeedSelector/X1")},
                       {SpinX::X2, b.Object("Gym/SpeedSelector/X2")},
                       {SpinX::X3, b.Object("Gym/SpeedSelector/X3")},
                       {SpinX::Pause, b.Object("Gym/SpeedSelector/Pause")}};
    ui.spinButtonView = &selector;

    auto& week = AddView<WeekView>(b, "Status/Week");
    week.weekContentHolders = b.Objects({"Status/Week"});
    week.hideWhenWeekIsIncomplete = b.Objects({"Status/Week/Claim"});
    week.showOnCompleteWeekBeforePress = b.Objects({"Status/Week/Done"});
    week.hideOnCompleteWeek = b.Objects({"Status/Week/Title"});
    ui.weekView = &week;

    auto& top = AddView<AnimateSection>(b, "Top");
    top.portion = b.Object("Top");
    // The two sections leave in opposite vertical directions, hence the opposite signs: -260 for
    // the top one and 620 for the upgrades. Each offset is fixed here, so it has to be adjusted by
    // hand if the layout makes a section taller.
    top.awayPos = {0, -260, 0};
    ui.animateSection = &top;
    auto& bottom = AddView<AnimateSection>(b, "Upgrades");
    bottom.portion = b.Object("Upgrades");
    bottom.awayPos = {0, 620, 0};
    ui.bottomSection = &bottom;
}

void BindUpgrades(Dovrak::Engine::Core::ApplicationGame& app, const ViewBinder& b) {
    // Stamina comes first and the machines follow in catalogue order; with five machines that
    // makes six cards. The stamina card has no catalogue entry behind it here, so it is written
    // out.
    std::vector<UpgradeCard> cards{{"Stamina", IdleUnitType::StaminaIncrement}};
    for (const Machine& m : Machines()) {
        cards.push_back({m.name, m.type});
    }
    BindUpgradeCards(app, b, "Upgrades", cards);
}

// Each pop-up takes three steps: the view is added on its object, Bind gets the same path to find
// the children, and the holder receives the view. The path is repeated in the two calls, and both
// must name the same pop-up.
void BindPopUps(const ViewBinder& b, Data::UiElementsHolder& ui) {
    auto& top = AddView<PopUpShowOnTopView>(b, "PopUps");
    top.mainPopUpHolder = b.Object("PopUps");
    ui.popUpShowOnTop = &top;

    auto& offline = AddView<OfflineSecondsViewer>(b, "PopUps/Offline");
    offline.Bind(b, "PopUps/Offline");
    ui.offlineViewer = &offline;
    auto& dehydration = AddView<DehydrationPopUpView>(b, "PopUps/Dehydration");
    dehydration.Bind(b, "PopUps/Dehydration");
    ui.dehydrationPopUpView = &dehydration;
    auto& rehydration = AddView<RehydrationPopUpView>(b, "PopUps/Rehydration");
    rehydration.Bind(b, "PopUps/Rehydration");
    ui.rehydrationPopUpView = &rehydration;
    auto& travel = AddView<TimeTravelView>(b, "PopUps/TimeTravel");
    travel.Bind(b, "PopUps/TimeTravel");
    // The countdown is a view of its own on a child of the pop-up's panel. It is bound before the
    // time travel view receives it, and the holder reaches it only through that view.
    auto& timer = AddView<Dovrak::UIPresets::Timer>(b, "PopUps/TimeTravel/Panel/Countdown");
    timer.timerTexts = {b.Object("PopUps/TimeTravel/Panel/Countdown/Seconds")};
    timer.fillImage = b.Object("PopUps/TimeTravel/Panel/Countdown/Bar/Fill");
    travel.countdown = &timer;
    ui.ttView = &travel;
    auto& travelled = AddView<TimeTravelPopUpView>(b, "PopUps/TimeTravelFinished");
    travelled.Bind(b, "PopUps/TimeTravelFinished");
    ui.ttPopUpView = &travelled;
    auto& offer = AddView<TimeTravelTutorialView>(b, "PopUps/TimeTravelOffer");
    offer.Bind(b, "PopUps/TimeTravelOffer");
    ui.ttTutorialView = &offer;
    auto& unlock = AddView<UnlockExerciseView>(b, "PopUps/Unlock");
    unlock.Bind(b, "PopUps/Unlock");
    ui.unlockExerciseView = &unlock;
    auto& stamina = AddView<NonEnoughView>(b, "PopUps/NotEnoughStamina");
    stamina.Bind(b, "PopUps/NotEnoughStamina");
    ui.staminaNotEnoughView = &stamina;
    auto& diamonds = AddView<NonEnoughView>(b, "PopUps/NotEnoughDiamonds");
    diamonds.Bind(b, "PopUps/NotEnoughDiamonds");
    ui.diamondsNotEnoughView = &diamonds;
    auto& settings = AddView<SettingsView>(b, "PopUps/Settings");
    settings.Bind(b, "PopUps/Settings");
    ui.settingsView = &settings;
    ui.loadingCardio = b.Object("PopUps/Loading");
    auto& chooser = AddView<MiscellaneousPopUpView>(b, "PopUps/ChooseClient");
    chooser.Bind(b, "PopUps/ChooseClient");
    ui.chooseClientPopUp = &chooser;
    auto& coolDown = AddView<CoolDownPopUpView>(b, "PopUps/CoolDown");
    coolDown.Bind(b, "PopUps/CoolDown");
    ui.coolDownPopUp = &coolDown;
    auto& noAds = AddView<MiscellaneousPopUpView>(b, "PopUps/NoAds");
    noAds.Bind(b, "PopUps/NoAds");
    ui.noAdsAvailablePopUp = &noAds;
    auto& diamondsAdded = AddView<DiamondsAddedPopUpView>(b, "PopUps/DiamondsAdded");
    diamondsAdded.Bind(b, "PopUps/DiamondsAdded");
    ui.diamondsAddedPopUp = &diamondsAdded;
    auto& week = AddView<MiscellaneousPopUpView>(b, "PopUps/WeekClaim");
    week.Bind(b, "PopUps/WeekClaim");
    ui.claimWeekPopUp = &week;
    auto& rateUs = AddView<MiscellaneousPopUpView>(b, "PopUps/RateUs");
    rateUs.Bind(b, "PopUps/RateUs");
    ui.rateUsPopUp = &rateUs;
    auto& popularity = AddView<DiamondsAddedPopUpView>(b, "PopUps/PopularityAdded");
    popularity.Bind(b, "PopUps/PopularityAdded");
    // This pop-up shares its class with the diamonds one; without the flag its text would end in "
    // Diamonds".
    popularity.isPopularity = true;
    ui.popularityAddedPopUp = &popularity;
    auto& popularityShort = AddView<NonEnoughView>(b, "PopUps/NotEnoughPopularity");
    popularityShort.Bind(b, "PopUps/NotEnoughPopularity");
    ui.popularityNotEnoughView = &popularityShort;
    // Parts of the week pop-up are published directly in the holder, next to the pop-up view
    // itself, so renaming these nodes affects more than the view's own Bind.
    ui.weekText = b.Objects({"PopUps/WeekClaim/Panel/Body"});
    ui.weekCardioElements = b.Objects({"PopUps/WeekClaim/Panel/Stamina"});
    // The cool-down text lies in a pop-up but belongs to the tapper view. This works only if the
    // holder already has that view; otherwise the text is silently left unbound, which is why
    // BindPlayScreen adds the tappers first.
    if (auto* tappers = ui.tapperView.Get()) {
        tappers->coolDownPopUpText = b.Object("PopUps/CoolDown/Panel/Body");
    }
}

}  // namespace

// Each client's own look on the one gym figure: hair, skin, shirt and name.
void BindClientLooks(Dovrak::Engine::Core::ApplicationGame& app, const ViewBinder& b,
                     Data::UiElementsHolder& ui) {
    // One row holds everything that differs between clients. The tag must match the name of the
    // client's node under "Gym/NameTag".
    struct Look {
        IdleLevelClientType client;
        const char* tag;
        std::uint32_t skin, shirt, hair;
        bool longHair;
    };
    static constexpr Look kLooks[] = {
        {IdleLevelClientType::Male, "Male", 0xF2C094FFu, 0xFF7A3DFFu, 0x3A2418FFu, false},
        {IdleLevelClientType::Female, "Female", 0xF5CBA7FFu, 0xE8508AFFu, 0x7A4A2AFFu, true},
        {IdleLevelClientType::BlackMale, "BlackMale", 0x8D5524FFu, 0x2FB679FFu, 0x1B1410FFu, false},
        {IdleLevelClientType::BlackFemale, "BlackFemale", 0x8D5524FFu, 0x8B5CF6FFu, 0x1B1410FFu,
         true},
    };
    auto& view = AddView<CharacterStatusView>(b, "Gym/Client");
    const auto& levels = app.GetIdleData()->idleLevels;
    // The status entries are made per level, not per client, so two levels with the same client
    // each get their own entry with the same look.
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const auto look = std::find_if(std::begin(kLooks), std::end(kLooks), [&](const Look& l) {
            return l.client == levels[i].playerClientType;
        });
        // A level whose client has no row gets no entry. The entries keep the level's own index,
        // not their position in the list: if level 1 is skipped, levels 0 and 2 are still stored
        // as 0 and 2.
        if (look == std::end(kLooks)) {
            continue;
        }
        CharacterStatusView::CharacterStatus entry;
        entry.levelIndex = static_cast<std::int32_t>(i);
        entry.objects = b.Objects({std::string("Gym/NameTag/") + look->tag});
        // Long hair is an extra object on top of the name tag, listed only for the looks that have
        // it.
        if (look->longHair) {
            entry.objects.push_back(b.Object("Gym/Client/Body/Head/HairLong"));
        }
        // Captures the entry by reference and adds to it, so every paint call has to come before
        // the entry is moved into the view.
        const auto paint = [&](const char* path, std::uint32_t rgba) {
            entry.paints.push_back({b.Object(path), Platform::Color::FromRgba(rgba)});
        };
        // These are the parts with bare skin; torso and belly take the shirt colour below. A new
        // body part must be added to one of the two groups or it keeps the layout's colour.
        for (const char* skin : {"Gym/Client/ArmLeft", "Gym/Client/ArmRight", "Gym/Client/LegLeft",
                                 "Gym/Client/LegRight", "Gym/Client/Body/Head"}) {
            paint(skin, look->skin);
        }
        paint("Gym/Client/Body/Torso", look->shirt);
        paint("Gym/Client/Body/Belly", look->shirt);
        paint("Gym/Client/Body/Head/Hair", look->hair);
        // Painted for every client, including those with short hair, whose long hair is not among
        // their objects.
        paint("Gym/Client/Body/Head/HairLong/Left", look->hair);
        paint("Gym/Client/Body/Head/HairLong/Right", look->hair);
        view.characterStatus.push_back(std::move(entry));
    }
    // Appended, unlike the single references set elsewhere, so binding the screen twice on the
    // same holder would leave two status views in it.
    ui.characterStatus.push_back(&view);
}

// The hub must already have its UI elements holder and its idle data, as both are used here
// without a test. The same holder is passed to the binding functions, and some of them read what
// an earlier one stored.
void BindPlayScreen(Dovrak::Engine::Core::ApplicationGame& app, Platform::SceneObject& root) {
    Data::UiElementsHolder& ui = *app.GetUiElements();
    const ViewBinder b(&root);

    auto& labels = AddView<UpdateScreenElements>(b, "");
    labels.Bind(b);
    ui.screenElementsUpdater = &labels;
    BindExercises(b, ui);
    BindGymFloor(b, ui);
    BindClientLooks(app, b, ui);
    BindUpgrades(app, b);
    // Must come before BindPopUps, which fetches this view from the holder to give it the
    // cool-down text.
    auto& tappers = AddView<TapperView>(b, "Tappers");
    tappers.Bind(b);
    ui.tapperView = &tappers;
    BindPopUps(b, ui);
    BindStatisticsViews(b);
    BindDailyRewards(b, ui);
    BindTrivia(b, ui);
    BindTrainerNotification(b, ui, "Gym", false);
    ui.quotesSectionMainParents = b.Objects({"Gym/Quotes"});
    BindObjectivesAndTapperPresses(b, ui);
    BindFigureLooks(b, ui);
    AddView<BurnRateView>(b, "Upgrades").Bind(b);
    // This view, the feedback view and the tutorial prompts also join the hub's controller list.
    // Adding the view to its object doesn't do that, so a new view that acts as a controller needs
    // the same extra line.
    auto& timeMachine = AddView<TimeMachineView>(b, "PopUps");
    timeMachine.Bind(b);
    app.controllers->emplace_back(&timeMachine);
    BindRRVViews(app, b);
    auto& feedback = AddView<FeedbackView>(b, "Feedback");
    feedback.Bind(b);
    app.controllers->emplace_back(&feedback);
    auto& prompts = AddView<TutorialPromptView>(b, "Tutorial");
    prompts.Bind(b);
    app.controllers->emplace_back(&prompts);
    // On the root: the notice itself is hidden, and a hidden object runs nothing.
    AddView<SaveNoticeView>(b, "").Bind(b);

    ui.weightText = b.Object("Status/Weight/Value");
    ui.weightParticle = b.Object("Gym/WeightParticle");
    // These lists decide which parts go away together in each situation. "Controls" stands both in
    // the pop-up list and in the rest of the UI, so the two cases act on the same object and a
    // change to either list should be weighed against the other.
    ui.objectsToHideOnExpandingExercise = b.Objects({"Controls/Stop"});
    ui.objectToHideWhenShowingPopUp = b.Objects({"Controls", "Gym/SpeedSelector"});
    ui.topSectionParent = b.Objects({"Top"});
    ui.bottomSectionObject = b.Objects({"Upgrades"});
    ui.tapperSectionParent = b.Objects({"Tappers"});
    ui.restOfUI = b.Objects({"Status", "Gym", "Controls"});
    BindPlayScreenEffects(app, b, ui);
    BindMusicPanel(app, b, ui);
    BindClientPanel(app, b, ui);
    BindAccessories(app, b);
}

// Source and face are set after the component has been added. Init reads neither of them, and
// LateUpdate does nothing while the source is empty, so the order does no harm.
void BindToggleMirror(Platform::SceneObject& layoutSwitch, Platform::SceneObject& toggle) {
    auto& mirror = layoutSwitch.AddComponent<ToggleMirror>();
    mirror.source = &toggle;
    mirror.face = &layoutSwitch;
}

}  // namespace Brawnex::Scripts::ViewRelated
