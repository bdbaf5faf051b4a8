/*
 * Assembles the main scene in one pass: a hub object with the engine services, a data object, then
 * the controllers, each on its own child object and registered with the hub in call order. The
 * hub's pointers are the shared state: the data components are hung on it first, because the
 * tuning loaders fill them through its getters. Loading finishes before the first controller is
 * created, so a failed load returns early with a message and an unactivated scene. After that the
 * outside services from the options are handed to the controllers that use them, cross references
 * are set, and activation comes last, when the wiring is complete.
 */
#include "game/scenes/MainScene.hpp"

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/NotificationCenter.hpp"
#include "engine/core/PauseResumeController.hpp"
#include "engine/core/PositionRegistryController.hpp"
#include "engine/core/SaveLoadController.hpp"
#include "engine/editable/AudioController.hpp"
#include "engine/editable/ButtonController.hpp"
#include "engine/editable/CommonData.hpp"
#include "engine/editable/HapticFeedbackController.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "engine/editable/LogicController.hpp"
#include "engine/editable/LogicEvaluator.hpp"
#include "engine/editable/TimerData.hpp"
#include "engine/editable/ToggleHandler.hpp"
#include "game/comfort/ComfortController.hpp"
#include "game/comfort/StatisticsController.hpp"
#include "game/controllers/AccessoriesController.hpp"
#include "game/controllers/ActivationController.hpp"
#include "game/controllers/AnalyticsController.hpp"
#include "game/controllers/BodyScoreController.hpp"
#include "game/controllers/DailyRewardsController.hpp"
#include "game/controllers/ExerciseOrderElement.hpp"
#include "game/controllers/GameplayController.hpp"
#include "game/controllers/MainController.hpp"
#include "game/controllers/MusicController.hpp"
#include "game/controllers/ObjectiveController.hpp"
#include "game/controllers/OfflineTimer.hpp"
#include "game/controllers/RateUsElement.hpp"
#include "game/controllers/RatingPopUpController.hpp"
#include "game/controllers/RatingPopUpTuning.hpp"
#include "game/controllers/RemoteConfigController.hpp"
#include "game/controllers/SystemUiController.hpp"
#include "game/controllers/TapperController.hpp"
#include "game/controllers/TapperPressController.hpp"
#include "game/controllers/TimerController.hpp"
#include "game/controllers/TriviaElement.hpp"
#include "game/controllers/TutorialController.hpp"
#include "game/controllers/UnitController.hpp"
#include "game/controllers/VersionController.hpp"
#include "game/data/AccessoriesData.hpp"
#include "game/data/AccessoriesViewData.hpp"
#include "game/data/AnimationData.hpp"
#include "game/data/DailyRewardData.hpp"
#include "game/data/ElementsHolder.hpp"
#include "game/data/HapticTuning.hpp"
#include "game/data/IdleAssets.hpp"
#include "game/data/IdleCardioBodyScoreData.hpp"
#include "game/data/IdleMuscleBodyScoreData.hpp"
#include "game/data/ImageData.hpp"
#include "game/data/MusicData.hpp"
#include "game/data/ObjectiveData.hpp"
#include "game/data/SoundBank.hpp"
#include "game/data/TriviaAssets.hpp"
#include "game/data/TriviaData.hpp"
#include "game/data/TuningLoader.hpp"
#include "game/data/TutorialData.hpp"
#include "game/data/UiElementsHolder.hpp"
#include "game/launch/DownloadAndPopulateCSV.hpp"
#include "game/launch/ServerLoaderView.hpp"
#include "game/monetisation/AdController.hpp"
#include "game/monetisation/AdMediationProvider.hpp"
#include "game/monetisation/ComplianceController.hpp"
#include "game/monetisation/ComplianceNoticeView.hpp"
#include "game/monetisation/InterstitialController.hpp"
#include "game/monetisation/PurchaseController.hpp"
#include "game/monetisation/PurchaseNonConsumableIap.hpp"
#include "game/monetisation/RRVController.hpp"
#include "game/monetisation/RRVData.hpp"
#include "game/monetisation/RRVTuning.hpp"
#include "game/views/ReadyMuscleBuildingView.hpp"
#include "game/views/UiController.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "idle_engine/IdleHolderData.hpp"
#include "idle_engine/RoutineHandler.hpp"
#include "idle_engine/Ticker.hpp"
#include "idle_engine/UpdateElement.hpp"
#include "platform/core/Button.hpp"
#include "platform/core/TextLabel.hpp"
#include "platform/core/audio/AudioSource.hpp"
#include "ui_presets/ToggleSwitch.hpp"

namespace Brawnex::Scripts::SetupRelated {

using namespace Dovrak::Engine::Core;
namespace Editable = Dovrak::Engine::Editable;
namespace Idle = Dovrak::IdleGameEngine;
namespace GameData = Brawnex::Scripts::Data;
namespace Data = Brawnex::Scripts::Data;
namespace Controllers = Brawnex::Scripts::ControllerRelated;
namespace TutorialRelated = Brawnex::Scripts::TutorialRelated;

namespace {

// True when `done` succeeded; else false with its message in `error`, which
// the scene result carries as the loaders' text.
bool Passed(const Platform::Result<void>& done, std::string& error) {
    // The error text is written only on failure, so a success leaves it as it was. In a chain that
    // stops at the first false, the text is therefore the message of the first step that failed.
    if (!done) {
        error = done.error().Text();
    }
    return done.ok();
}

// Takes a loaded value into `into`, so the loaders that answer with a value
// chain with those that fill their target in place.
template <class T>
Platform::Result<void> Keep(Platform::Result<T> loaded, T& into) {
    // A failure passes on only the error and leaves the target untouched, so the target keeps
    // whatever it held before the load, such as an empty list or zeroed pulses.
    if (!loaded) {
        return loaded.error();
    }
    into = std::move(loaded).value();
    return {};
}

// Creates a child object for the controller and appends the component to the hub's list. The
// position in that list comes from nothing but the order of the calls, so moving a call changes
// when its controller hears a notification. The reference returned lets the caller set fields
// before the scene is activated.
template <class T>
T& AddController(Platform::SceneObject& parent, const char* name, ApplicationGame& app) {
    T& controller = parent.CreateChild(name).AddComponent<T>();
    app.controllers->emplace_back(&controller);
    return controller;
}

// The sound sources of the scene, one per effect and one for the music, with
// the synthesised clips; the tring and hydration one-shots are templates,
// kept inactive, that the audio controller copies under their holders.
void ComposeAudio(Platform::Scene& scene, Editable::AudioController& audio) {
    using Editable::AudioType;
    const Data::SoundBank& sounds = Data::GameSounds();
    Platform::SceneObject& root = scene.CreateObject("Audio");
    // Makes an ordinary source as a child of the audio root and returns its address for the table
    // below. Only the music and the heartbeat are asked to loop; the other effects run through
    // once per play.
    const auto source = [&root](const char* name, Platform::ClipRef clip, bool loop) {
        auto& added = root.CreateChild(name).AddComponent<Platform::AudioSource>();
        added.clip = std::move(clip);
        added.loop = loop;
        return &added;
    };
    // The assignment replaces the whole table. A braced list is evaluated from left to right, so
    // the child objects are also created in the order written here. The tring and hydration sounds
    // are absent because they are copied from templates instead of being played from a fixed
    // source.
    audio.audios = {
        {AudioType::BackgroundMusic,
         source("BackgroundMusic", sounds.Track(Data::MusicType::Default), true)},
        {AudioType::Button, source("Button", sounds.Effect(AudioType::Button), false)},
        {AudioType::Heartbeat, source("Heartbeat", sounds.Effect(AudioType::Heartbeat), true)},
        {AudioType::BodyScore, source("BodyScore", sounds.Effect(AudioType::BodyScore), false)},
        {AudioType::Achievement,
         source("Achievement", sounds.Effect(AudioType::Achievement), false)},
        {AudioType::TriviaReady,
         source("TriviaReady", sounds.Effect(AudioType::TriviaReady), false)},
        {AudioType::TriviaRightAnswer,
         source("TriviaRightAnswer", sounds.Effect(AudioType::TriviaRightAnswer), false)},
        {AudioType::TriviaWrongAnswer,
         source("TriviaWrongAnswer", sounds.Effect(AudioType::TriviaWrongAnswer), false)},
    };
    // The tracks are appended as clips, without sources of their own: there is a single music
    // source, which starts out holding the default track, and this list gives the audio controller
    // the clips by music type.
    for (const auto& [type, clip] : sounds.music) {
        audio.bgAudios.push_back({type, clip});
    }
    Platform::SceneObject& templates = root.CreateChild("OneShotTemplates");
    // Switched off before the first template is added. The templates are marked to play on awake,
    // so under an active parent they would be set to sound by themselves when the scene starts.
    templates.SetActive(false);
    // Differs from the ordinary source in two ways: it hangs under the inactive parent, and it has
    // play-on-awake set, which a copy placed under an active holder inherits, so the copy can
    // start without a separate play call.
    const auto oneShot = [&templates](const char* name, Platform::ClipRef clip) {
        auto& added = templates.CreateChild(name).AddComponent<Platform::AudioSource>();
        added.clip = std::move(clip);
        added.playOnAwake = true;
        return &added;
    };
    audio.tringSource = oneShot("Tring", sounds.Effect(AudioType::Tring));
    // The holder is a child of the audio root and not of the templates object. Under the inactive
    // templates a copy would be inactive too and would stay silent.
    audio.tringHolder = &root.CreateChild("TringHolder");
    audio.hydrationSource = oneShot("Hydration", sounds.hydration);
    audio.hydrationSoundHolder = &root.CreateChild("HydrationSoundHolder");
}

}  // namespace

// Defined here so that the header can use it as a default member value without including the
// tuning loader. It runs whenever options are built without an assets folder of their own.
std::filesystem::path DefaultAssets() {
    return Data::DefaultAssetsFolder();
}

// The caller has to look at the error text before using the result: both pointers are set on
// failure as well, so a null test does not reveal a failed load. Services are taken from the
// options as shared pointers, so the components keep them alive after the options are gone.
MainScene BuildMainScene(Platform::Runtime& runtime, const MainSceneOptions& options) {
    const std::filesystem::path& assetsFolder = options.assetsFolder;
    Platform::Scene& scene = runtime.NewScene("Main");

    // The hub and the engine services it refers to.
    Platform::SceneObject& hub = scene.CreateObject("ApplicationGame");
    // The hub has to exist before any controller, since registration writes to its list. The
    // services below share its object and so live as long as it does.
    auto& app = hub.AddComponent<ApplicationGame>();
    app.notificationCenter = &hub.AddComponent<NotificationCenter>();
    app.routineHandler = &hub.AddComponent<Idle::RoutineHandler>();
    app.updateElement = &hub.AddComponent<Idle::UpdateElement>();

    // Data components: state and tuning shared by the controllers.
    Platform::SceneObject& data = scene.CreateObject("Data");
    // These pointers are set before any tuning is read, because the load chain dereferences what
    // the hub's getters return. A new data component that a loader fills has to be added here,
    // above that chain.
    app.commonData = &data.AddComponent<Editable::CommonData>();
    app.levelCommonData = &data.AddComponent<Editable::LevelCommonData>();
    app.timerData = &data.AddComponent<Editable::TimerData>();
    app.idleCommonData = &data.AddComponent<Idle::IdleCommonData>();
    app.idleHolderData = &data.AddComponent<Idle::IdleHolderData>();
    app.idleCardioBodyScoreData = &data.AddComponent<GameData::IdleCardioBodyScoreData>();
    app.idleMuscleBodyScoreData = &data.AddComponent<GameData::IdleMuscleBodyScoreData>();
    app.imageData = &data.AddComponent<GameData::ImageData>();
    app.tutorialData = &data.AddComponent<GameData::TutorialData>();
    app.uiElementsHolder = &data.AddComponent<GameData::UiElementsHolder>();
    app.elementsHolder = &data.AddComponent<GameData::ElementsHolder>();
    app.animationData = &data.AddComponent<GameData::AnimationData>();
    app.musicData = &data.AddComponent<GameData::MusicData>();
    app.rrvData = &data.AddComponent<GameData::RRVData>();
    app.objectiveData = &data.AddComponent<GameData::ObjectiveData>();
    app.dailyRewardsData = &data.AddComponent<GameData::DailyRewardData>();
    app.accessoriesData = &data.AddComponent<GameData::AccessoriesData>();
    app.accessoriesViewData = &data.AddComponent<GameData::AccessoriesViewData>();
    app.triviaData = &data.AddComponent<GameData::TriviaData>();
    app.logicEvaluator = &data.AddComponent<Editable::LogicEvaluator>();

    // Scene data: the designers' tuning.
    std::string error;
    // These three hold loaded values whose users do not exist yet. They are filled by the chain
    // below and handed to the haptic, remote configuration and trivia components once those are
    // created.
    std::vector<Controllers::RCValueDefault> rcDefaults;
    Editable::HapticPulses hapticPulses{};
    Data::TriviaAssets trivia;
    // The operands run from left to right and stop at the first failure, so the order matters: the
    // checks compare data that earlier loaders have filled, and would look at unfilled data if
    // moved up. For example, the objective pools are checked after both the idle assets and the
    // objective tuning are in. If the music tuning fails, the daily rewards and everything after
    // them are not read, and the error holds the music message.
    if (!Passed(Data::LoadLevelCommonTuning(assetsFolder, *app.GetLevelData()), error) ||
        !Passed(Data::LoadIdleAssets(assetsFolder, *app.GetIdleData(), *app.GetIdleHolderData()),
                error) ||
        !Passed(Keep(Controllers::LoadRemoteConfigTuning(assetsFolder), rcDefaults), error) ||
        !Passed(Data::LoadMusicTuning(assetsFolder, *app.GetMusicData()), error) ||
        !Passed(Data::LoadDailyRewardsTuning(assetsFolder, *app.GetDailyRewardsData()), error) ||
        !Passed(Keep(Data::LoadHapticTuning(assetsFolder), hapticPulses), error) ||
        !Passed(Data::LoadAccessoriesTuning(assetsFolder, *app.GetAccessoriesData()), error) ||
        !Passed(Data::LoadAccessoryImages(assetsFolder, *app.GetAccessoriesViewData()), error) ||
        !Passed(Data::LoadObjectiveTuning(assetsFolder, *app.GetObjectiveData()), error) ||
        !Passed(Data::LoadTutorialTuning(assetsFolder, *app.GetTutorialData()), error) ||
        !Passed(Data::LoadRRVTuning(assetsFolder, *app.GetRRVData()), error) ||
        !Passed(Data::CheckRRVLevelTuning(assetsFolder, *app.GetLevelData()), error) ||
        !Passed(Data::LoadBodyScoreTuning(assetsFolder, *app.GetBodyScoreData(),
                                          *app.GetBodyScoreDataMuscle()),
                error) ||
        !Passed(Data::CheckUnlockPrices(*app.GetLevelData(), *app.GetIdleData()), error) ||
        !Passed(Data::CheckExerciseOrder(*app.GetLevelData(), *app.GetIdleData()), error) ||
        !Passed(Data::CheckCurrentLevel(*app.GetLevelData(), *app.GetIdleData()), error) ||
        !Passed(Controllers::CheckRatingPopUpTuning(*app.GetLevelData(), *app.GetIdleData()),
                error) ||
        !Passed(Data::CheckObjectivePools(*app.GetObjectiveData(), *app.GetIdleData()), error) ||
        !Passed(Keep(Data::LoadTriviaAssets(assetsFolder), trivia), error) ||
        !Passed(Keep(Data::LoadQuotes(assetsFolder), app.GetLevelData()->quoteData), error)) {
        // No controller, sound or screen object has been created at this point, and the scene is
        // left unactivated. The hub and its notification center are still returned, next to the
        // reason.
        return {&app, app.GetNotificationCenter(), error};
    }

    // The version label of the screen.
    Platform::SceneObject& ui = scene.CreateObject("SystemUi");
    // Created ahead of its user: the reference is kept until the system UI controller, the last
    // one registered, takes its address.
    auto& versionLabel = ui.CreateChild("VersionText").AddComponent<Platform::TextLabel>();

    // Controllers, in delivery order. Those before the main controller hear
    // GameLoaded before migration runs; those after it, once the chain up to
    // the remote-configuration fetch has run inside it.
    Platform::SceneObject& controllers = scene.CreateObject("Controllers");
    // The hub gets the parent of the controllers' objects before the first of them is added.
    app.controllerObject = &controllers;
    AddController<PauseResumeController>(controllers, "PauseResumeController", app);
    AddController<Editable::ButtonController>(controllers, "ButtonController", app);
    // The reference is kept for the end of the build, where the settings switches are created and
    // added to this handler's list.
    auto& toggleHandler = AddController<Editable::ToggleHandler>(controllers, "ToggleHandler", app);
    // The audio controller is created and registered while the argument is evaluated, which places
    // it right after the toggle handler. The sounds hang under a separate top-level object, so
    // they do not add to the delivery list.
    ComposeAudio(scene,
                 AddController<Editable::AudioController>(controllers, "AudioController", app));
    AddController<Editable::HapticFeedbackController>(controllers, "HapticFeedbackController", app)
        .pulses = hapticPulses;
    AddController<Editable::LogicController>(controllers, "LogicController", app);
    AddController<SaveLoadController>(controllers, "SaveLoadController", app);
    AddController<Controllers::VersionController>(controllers, "VersionController", app);
    auto& remoteConfig = AddController<Controllers::RemoteConfigController>(
        controllers, "RemoteConfigController", app);
    // The local list is moved from here and must not be read afterwards. The defaults are set
    // whether or not a service was given, so they are there when the service is null.
    remoteConfig.rcDefaultValues = std::move(rcDefaults);
    remoteConfig.remoteConfigService = options.remoteConfig;
    // Hears the download or local-copy choice the remote values make.
    auto& triviaSheet =
        AddController<Brawnex::Scripts::LoadingSceneRelated::DownloadAndPopulateCSV>(
            controllers, "DownloadAndPopulateCSV", app);
    // The sheet controller takes the file name, the limits and the built-in text, while the
    // question set goes to the trivia data component. Each move empties just the member it names,
    // so the other members of the loaded assets can still be read after the text has been moved
    // out.
    triviaSheet.fileName = trivia.fileName;
    triviaSheet.builtInCsv = std::move(trivia.builtInCsv);
    triviaSheet.downloadTimeout = trivia.downloadTimeout;
    triviaSheet.maxDownloadBytes = trivia.maxDownloadBytes;
    triviaSheet.downloader = options.downloader;
    // The last use of the loaded trivia assets. The question set belongs to the data component
    // from here on, in place before the scene is activated and the sheet controller can act.
    app.GetTriviaData()->questionSO = std::move(trivia.questionSet);
    // Before the main controller, so it hears GameLoaded before the chain runs on.
    AddController<TutorialRelated::TutorialController>(controllers, "TutorialController", app);
    // Before the main controller too: the launch gap is the one held before remote values.
    AddController<Controllers::InterstitialController>(controllers, "InterstitialController", app);
    AddController<Controllers::MainController>(controllers, "MainController", app);
    // Before the gameplay controller: a claimed offer is on before its payout
    // (a time travel) closes the pop-ups, so that close is no refusal.
    AddController<Controllers::RRVController>(controllers, "RRVController", app);
    // Before the gameplay controller, so it sees the state before an absence is credited.
    AddController<Brawnex::Scripts::Comfort::StatisticsController>(controllers,
                                                                   "StatisticsController", app);
    // The reference is kept because the exercise order, rate-us and trivia elements are created
    // further down and attached to it there. They have to be attached before activation.
    auto& gameplay =
        AddController<Controllers::GameplayController>(controllers, "GameplayController", app);
    AddController<Controllers::UnitController>(controllers, "UnitController", app);
    AddController<Controllers::BodyScoreController>(controllers, "BodyScoreController", app);
    AddController<Controllers::TapperController>(controllers, "TapperController", app);
    AddController<Controllers::TapperPressController>(controllers, "TapperPressController", app);
    AddController<Controllers::ActivationController>(controllers, "ActivationController", app);
    AddController<Controllers::ObjectiveController>(controllers, "ObjectiveController", app);
    AddController<Controllers::TimerController>(controllers, "TimerController", app);
    AddController<Controllers::DailyRewardsController>(controllers, "DailyRewardsController", app);
    AddController<Controllers::MusicController>(controllers, "MusicController", app);
    AddController<Controllers::AccessoriesController>(controllers, "AccessoriesController", app);
    // Before the UI controller, so it hears the prompt's close while the prompt is still open.
    AddController<Controllers::RatingPopUpController>(controllers, "RatingPopUpController", app);
    // The ad controller and, on its object, the provider it drives.
    auto& ads =
        AddController<Brawnex::Scripts::Ads::AdController>(controllers, "AdController", app);
    // Added as a plain component and not through the controller helper, so the provider is not in
    // the delivery list. It gets no notification from that list and depends on the ad controller
    // beside it.
    auto& adProvider =
        ads.GetSceneObject().AddComponent<Brawnex::Scripts::Ads::AdMediationProvider>();
    adProvider.adNetwork = options.adNetwork;
    // The same credentials object is shared with the analytics controller. With default options it
    // is an empty set of credentials and not a null pointer, but a caller can still pass null
    // explicitly.
    adProvider.credentials = options.credentials;
    AddController<Controllers::ComplianceController>(controllers, "ComplianceController", app);
    // The view takes its turn in the delivery order like any controller, while the notice it
    // builds sits on a top-level object outside the controllers' parent. The name comes from the
    // shared constant, so a lookup by that constant stays in step with it.
    AddController<Brawnex::Scripts::ViewRelated::ComplianceNoticeView>(controllers,
                                                                       "ComplianceNoticeView", app)
        .BuildNotice(scene.CreateObject(kAdComplianceNoticeObject));
    auto& analytics =
        AddController<Controllers::AnalyticsController>(controllers, "AnalyticsController", app);
    // The sink may be null, in which case events go nowhere. It is set before activation, so the
    // controller has it from its first notification.
    analytics.sink = options.analytics;
    analytics.credentials = options.credentials;
    AddController<Brawnex::Scripts::Monetisation::PurchaseController>(controllers,
                                                                      "PurchaseController", app)
        .purchaseService = options.purchases;
    AddController<Brawnex::Scripts::Monetisation::PurchaseNonConsumableIap>(
        controllers, "PurchaseNonConsumableIap", app);
    // Placed after the gameplay, ad and purchase controllers, so in any notification they share it
    // runs once those have already handled it.
    auto& uiController = AddController<Brawnex::Scripts::ViewRelated::UiController>(
        controllers, "UiController", app);
    // The passage to the muscle game plays with or without a screen to show it on.
    uiController.readyMuscleBuildingView =
        &scene.CreateObject("ReadyMuscleBuilding")
             .AddComponent<Brawnex::Scripts::ViewRelated::ReadyMuscleBuildingView>();
    // The label the UI controller shows while remote values are fetched.
    app.uiElementsHolder->loadingServerFetch =
        &Brawnex::Scripts::LoadingSceneRelated::ComposeServerFetchLabel(scene, assetsFolder);
    // The elements below are plain components outside the delivery list. The gameplay controller's
    // pointers are what ties them to it, so an element left unassigned here would exist in the
    // scene without being reachable through that controller.
    Platform::SceneObject& gameplayElements = scene.CreateObject("Gameplay");
    gameplay.exerciseOrderElement = &gameplayElements.CreateChild("ExerciseOrder")
                                         .AddComponent<Controllers::ExerciseOrderElement>();
    gameplay.rateUs =
        &gameplayElements.CreateChild("RateUs").AddComponent<Controllers::RateUsElement>();
    // The function is copied, so it outlives the options. It may be empty, and calling an empty
    // std::function throws, so its user has to test it first.
    gameplay.rateUs->openStorePage = options.openStorePage;
    gameplay.triviaElement =
        &gameplayElements.CreateChild("Trivia").AddComponent<Controllers::TriviaElement>();
    // The ticker and the offline timer come after the gameplay and UI controllers, so those have
    // handled a shared notification before the time-keeping ones hear it.
    AddController<Idle::Ticker>(controllers, "Ticker", app);
    AddController<Controllers::OfflineTimer>(controllers, "OfflineTimer", app);
    AddController<PositionRegistryController>(controllers, "PositionRegistryController", app);
    AddController<Controllers::SystemUiController>(controllers, "SystemUiController", app)
        .versionText = &versionLabel;

    // The settings switches, each with its On and Off look and its own
    // button; the settings screen that lays them out comes with the screens.
    Platform::SceneObject& settings = ui.CreateChild("Settings");
    // Each pair deduces its first type as a plain character pointer. That is what lets the three
    // stand in one list: as arrays the names would have different types, with 12, 10 and 16
    // characters counting the terminator.
    for (const auto& [name, toggleType] :
         {std::pair{"MusicToggle", Editable::ToggleType::Music},
          std::pair{"SfxToggle", Editable::ToggleType::SFX},
          std::pair{"VibrationToggle", Editable::ToggleType::Vibration}}) {
        Platform::SceneObject& object = settings.CreateChild(name);
        // The button's listener below captures this reference, so the switch must not be removed
        // from the object while the button stays.
        auto& toggle = object.AddComponent<Dovrak::UIPresets::ToggleSwitch>();
        // The type is what tells the three otherwise identical switches apart, and it is set
        // before the switch is handed to the toggle handler.
        toggle.type = toggleType;
        // Each status maps to a list of objects, here with one entry each. The looks are children
        // of the switch's object, so they go when it goes, and a further object for a look can be
        // added to its list.
        toggle.togglesHolder = {{Editable::ToggleStatus::On, {&object.CreateChild("On")}},
                                {Editable::ToggleStatus::Off, {&object.CreateChild("Off")}}};
        // The switch and its button share the object: the listener ends with both.
        object.AddComponent<Platform::Button>()
            .AddListener([&toggle] { toggle.Toggle(); })
            .Release();
        // The handler stores the address and not a copy, and its list is complete before the scene
        // is activated. A switch left out here would still react to its button but would be
        // unknown to the handler.
        toggleHandler.toggles.emplace_back(&toggle);
    }

    // The player's comfort choices, read from the preferences as the scene starts.
    scene.CreateObject("Comfort").AddComponent<Brawnex::Scripts::Comfort::ComfortController>();

    // The main scene's own objects; the screens, when a run has them, bind
    // the rest and say what is missing (a run without screens has none to show).
    app.GetTutorialData()->ResolveSceneObjects(scene);
    // Has to stay the last step of the build. Anything wired after this line would come too late
    // for components that read their fields as they start.
    scene.Activate();
    // The empty error text is what marks success. The two pointers do not own what they point to,
    // so they must not be used once the scene is gone.
    return {&app, app.GetNotificationCenter(), {}};
}

}  // namespace Brawnex::Scripts::SetupRelated
