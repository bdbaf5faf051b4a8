// Boot and frame stepping of the headless game, and the player's actions.
#include "apps/cli/HeadlessGame.hpp"

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/Controller.hpp"
#include "engine/core/NotificationCenter.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/ButtonScript.hpp"
#include "game/controllers/TriviaElement.hpp"
#include "game/data/TriviaData.hpp"
#include "game/launch/GDPR3Element.hpp"
#include "game/launch/GDPRView.hpp"
#include "game/launch/PrivacyLaw.hpp"
#include "idle_engine/ExerciseCatalogue.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "idle_engine/IdleHolderData.hpp"
#include "idle_engine/UpdateElement.hpp"
#include "platform/cloud/FileAnalyticsSink.hpp"
#include "platform/cloud/LocalRemoteConfigService.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/services/Locale.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/net/HttpTextDownloader.hpp"
#include "platform/net/HttpWebGet.hpp"

namespace Brawnex::Cli {
namespace {

// The frame step of the launch inside Boot.
constexpr double kBootFrameSeconds = 1.0 / 60.0;

// Rounds to the nearest millisecond: a frame of 1/60 s is 16.67 ms and gives 17.
std::int64_t MillisOf(double seconds) {
    return std::llround(seconds * 1000.0);
}

// The upgrade a button buys, as the play screen's upgrade buttons name it.
std::optional<Dovrak::IdleGameEngine::IdleUnitType> UpgradeOfButton(
    Dovrak::Engine::Editable::ButtonType button) {
    using B = Dovrak::Engine::Editable::ButtonType;
    using T = Dovrak::IdleGameEngine::IdleUnitType;
    switch (button) {
        case B::StaminaIncrementButton:
            return T::StaminaIncrement;
        case B::EnergyIncrementButton:
            return T::EnergyIncrement;
        default: {
            // Other buttons are looked up by the step button of each exercise; one that belongs to
            // no exercise buys nothing and gives nullopt.
            const auto* exercise = Dovrak::IdleGameEngine::ExerciseWhose(
                &Dovrak::IdleGameEngine::ExerciseButtons::step, button);
            return exercise == nullptr ? std::nullopt : std::optional(exercise->type);
        }
    }
}

}  // namespace

// The runtime is built from the clock, audio and haptics, and members initialise in declaration
// order, so those three must stay declared before runtime_ in the class.
HeadlessGame::HeadlessGame(HeadlessGameOptions options)
    : options_(std::move(options)),
      clock_(std::make_shared<Platform::FakeClock>(options_.start)),
      audio_(std::make_shared<Platform::RecordingAudio>()),
      haptics_(std::make_shared<Platform::RecordingHaptics>()),
      runtime_(Platform::RuntimeOptions{.clock = clock_,
                                        .seed = options_.seed,
                                        .dataFolder = options_.dataDir,
                                        .files = options_.files,
                                        .audio = audio_,
                                        .haptics = haptics_}) {
    // Runs last for weeks of play; what was heard is told to a listener, not kept.
    audio_->KeepEvents(false);
    haptics_->KeepEvents(false);
}

HeadlessGame::~HeadlessGame() {
    // The scene's sources stop as it goes; nobody listens by then.
    audio_->SetListener(nullptr);
    haptics_->SetListener(nullptr);
}

// Fills sceneOptions_ with the services, builds the loading scene, which shares some of them, and
// steps it. A return of true may still leave the loading scene up; InLoadingScene() tells the two
// outcomes apart.
bool HeadlessGame::Boot(std::string& error) {
    if (options_.assets) {
        sceneOptions_.assetsFolder = *options_.assets;
    }
    // Remote values come from "remote_config.json" in the data folder when
    // present; the last activated ones are kept there between runs.
    Platform::LocalRemoteConfigOptions remote;
    remote.dataFolder = runtime_.GetStorage().Folder();
    remote.answerReadinessOnWorkerThread = false;
    sceneOptions_.remoteConfig =
        std::make_shared<Platform::LocalRemoteConfigService>(runtime_.GetMainThreadQueue(), remote);
    sceneOptions_.downloader =
        std::make_shared<Platform::HttpTextDownloader>(runtime_.GetMainThreadQueue());
    sceneOptions_.credentials =
        std::make_shared<const Platform::ServiceCredentials>(Platform::ServiceCredentials::Load(
            runtime_.GetStorage().Files(),
            options_.servicesFile.value_or(runtime_.GetStorage().Folder() /
                                           std::string(Platform::ServiceCredentials::kFileName)),
            Platform::ServiceCredentials::ProcessEnvironment()));
    // Analytics events are appended to analytics/ in the data folder, by the sink's own thread.
    Platform::FileAnalyticsSinkOptions analytics;
    analytics.folder =
        runtime_.GetStorage().Folder() / std::string(Platform::FileAnalyticsSink::kFolderName);
    sceneOptions_.analytics =
        std::make_shared<Platform::FileAnalyticsSink>(runtime_.GetClockPtr(), std::move(analytics));
    // The ad network answers as "ads.json" of the assets says; its draws are
    // its own, seeded from the run's seed.
    const auto adConfig = Platform::LoadSimulatedAdConfig(sceneOptions_.assetsFolder);
    if (!adConfig) {
        error = adConfig.error().Text();
        return false;
    }
    adNetwork_ = std::make_shared<Platform::SimulatedAdNetwork>(
        runtime_.GetMainThreadQueue(), runtime_.GetTime(), *adConfig, options_.seed);
    // The class keeps its own pointer too, through which AnswerAd reaches the network later.
    sceneOptions_.adNetwork = adNetwork_;

    // Answers at once and buys, unless the data folder's settings say otherwise.
    store_ =
        Platform::MakeSandboxStore(runtime_, sceneOptions_.assetsFolder / "store_products.json");
    sceneOptions_.purchases = store_;
    auto settings = Scripts::LoadingSceneRelated::LoadLaunchSettings(sceneOptions_.assetsFolder);
    if (!settings) {
        error = settings.error().Text();
        return false;
    }
    // The limits come from the launch settings, so the client can be made only after those have
    // loaded.
    Platform::HttpClientOptions http;
    http.maxBodyBytes = settings->maxBodyBytes;
    http.maxRedirects = settings->maxRedirects;
    http_ = std::make_unique<Platform::HttpClient>(runtime_.GetMainThreadQueue(), http);

    Scripts::SetupRelated::LoadingSceneOptions launch;
    launch.assetsFolder = sceneOptions_.assetsFolder;
    launch.remoteConfig = sceneOptions_.remoteConfig;
    launch.credentials = sceneOptions_.credentials;
    launch.localeRegion = Platform::RegionFromOption(options_.locale.value_or(""));
    // The warning is only for a locale that was given; running without one stays silent.
    if (options_.locale && launch.localeRegion.empty()) {
        Platform::Log::Warning("--locale " + *options_.locale +
                               " names no region; the launch has no country");
    }
    launch.webGet = Platform::HttpWebGet(*http_);
    // Moved out only after the HTTP limits were read from it; the code below reads
    // loading_.settings instead.
    launch.settings = std::move(settings).value();
    loading_ = Scripts::SetupRelated::BuildLoadingScene(runtime_, launch);
    if (!loading_.error.empty()) {
        error = loading_.error;
        return false;
    }
    // Off the play clock: the wall clock stands still and the frames are not
    // play, so a launch that asks nothing of the player changes no run. Every
    // wait of the launch is bounded, and so is this loop; only a network
    // answer is waited for in real time.
    const auto& s = loading_.settings;
    // Adds up the longest waits of the launch in seconds. For example, 2 geolocation tries with a
    // 5 s timeout add 2 * (5 + 30) = 70; with the other settings at 0 the bound is 80 s, about
    // 4800 frames.
    const double bound = s.minimumTimer + s.secondsWaitAfterLoad + s.cloudTimeoutSeconds +
                         s.appTrackingTimeoutSeconds +
                         s.geolocationTries * (s.geolocationTimeoutSeconds + 30.0) + 10.0;
    const auto frames = static_cast<std::uint64_t>(std::ceil(bound / kBootFrameSeconds));
    // Stops early when the launch is done or the consent screen opens, as more frames cannot
    // answer that screen. Running out of frames is not an error: the loading scene stays up and
    // later calls of Frame carry it on.
    for (std::uint64_t f = 0;
         f < frames && !loading_.ReadyToSwitch() && loading_.ConsentScreen() == nullptr; ++f) {
        // Steps the runtime directly, because this class's own Frame would advance played_ and the
        // wall clock.
        runtime_.Frame(kBootFrameSeconds);
        ++bootFrames_;
        bootSeconds_ += kBootFrameSeconds;
        // Simulated frames pass much faster than real time. Without the sleep, the loop could use
        // up its frames before a network answer had time to arrive.
        if (loading_.consent != nullptr && loading_.consent->_isFetching) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    if (!loading_.ReadyToSwitch()) {
        return true;  // the player has something to do first
    }
    return SwitchToMain(error);
}

// Boot calls this when the launch ends within its loop, and Frame when it ends later. The loading
// scene is dropped whether or not the main scene loads.
bool HeadlessGame::SwitchToMain(std::string& error) {
    scene_ = Scripts::SetupRelated::SwitchToMainScene(runtime_, sceneOptions_);
    loading_ = {};
    if (!scene_.error.empty()) {
        error = scene_.error;
        // The other methods test app for null before they use the scene, so clearing it keeps them
        // off one that failed to load.
        scene_.app = nullptr;
        return false;
    }
    // Presses take a player's path: a button whose script hands its type to
    // the button controller, so a paused game ignores them. It has no rect,
    // so nothing draws it or hits it.
    Platform::SceneObject& pressObject = runtime_.GetScene()->CreateObject("ScriptButton");
    pressButton_ = &pressObject.AddComponent<Platform::Button>();
    pressScript_ = &pressObject.AddComponent<Dovrak::Engine::Editable::ButtonScript>();
    // The bus exists only from here on; an observer set during the loading scene was kept in
    // observer_ and is attached now.
    scene_.notificationCenter->SetDeliveryObserver(observer_);
    return true;
}

// An empty return means the click was made. The checks run from the screen being open, through a
// known part name and an existing button, to that button being enabled, and the first that fails
// gives the reason.
std::string HeadlessGame::TapConsent(const std::string& part) {
    namespace Launch = Scripts::LoadingSceneRelated;
    Launch::GDPRView* view = loading_.ConsentScreen();
    if (view == nullptr) {
        return "no consent screen is open";
    }
    Platform::Button* button = nullptr;
    if (part == "confirm") {
        button = view->confirmSlider.Get();
    } else if (part == "consent") {
        button = view->consentSlider.Get();
    } else if (part == "validate") {
        button = view->validateBtn.Get();
    } else if (part == "policy") {
        button = view->privatePolicyLink.Get();
    } else {
        return "the consent screen has no " + part;
    }
    if (button == nullptr) {
        return "the consent screen lacks its " + part + " button";
    }
    if (!button->interactable) {
        return "the " + part + " button is disabled (both sliders must be on)";
    }
    button->Click();
    return {};
}

std::string HeadlessGame::LaunchLine() const {
    const Platform::Preferences& prefs = runtime_.GetPreferences();
    namespace Keys = Scripts::LoadingSceneRelated::PrefKeys;
    std::string law = prefs.GetString(Keys::GDPRLaw);
    // Starts with a space so that it can be appended to other text. Only a missing law is spelled
    // out as "(none)"; an empty country or region leaves nothing after its "=".
    std::string line = " law=" + (law.empty() ? std::string("(none)") : law) +
                       " country=" + prefs.GetString(Keys::UserCountryCode) +
                       " region=" + prefs.GetString(Keys::UserRegionCode) +
                       " consent=" + std::to_string(prefs.GetInt(Keys::IsGDPRGranted));
    if (InLoadingScene()) {
        line += loading_.ConsentScreen() != nullptr ? " (waiting for consent)" : " (loading)";
    }
    return line;
}

void HeadlessGame::SetObserver(Observer observer) {
    observer_ = std::move(observer);
    // Straight to the bus, which calls it for every delivery: no second hop.
    if (scene_.notificationCenter != nullptr) {
        scene_.notificationCenter->SetDeliveryObserver(observer_);
    }
}

void HeadlessGame::Frame(double dt) {
    runtime_.Frame(dt);
    // Tested after the runtime's frame, so the switch falls between two frames and the main scene
    // gets its first one on the next call.
    if (InLoadingScene() && loading_.ReadyToSwitch()) {
        if (std::string error; !SwitchToMain(error)) {
            Platform::Log::Error("the scene data cannot be loaded: " + error);
        }
    }
    // Frames spent in the loading scene count as play here, unlike those stepped inside Boot.
    played_ += dt;
    // Whole milliseconds of the total, so fractions of frames do not drift.
    const std::int64_t total = MillisOf(played_);
    // Only the growth of the rounded total is added. At 1/60 s a frame the totals are 17, 33 and
    // 50 ms, so the clock moves by 17, 16 and 17; rounding each frame by itself would reach 51.
    clock_->Advance(std::chrono::milliseconds(total - clockMillis_));
    clockMillis_ = total;
}

std::string HeadlessGame::Press(Dovrak::Engine::Editable::ButtonType button) {
    Platform::Button* b = pressButton_.Get();
    Dovrak::Engine::Editable::ButtonScript* script = pressScript_.Get();
    if (b == nullptr || script == nullptr) {
        return "the scene has no press button";
    }
    // Only the state of the upgrade is judged here. A press while the game is paused still returns
    // empty, and WhyPressIgnored explains that case.
    if (std::string why = WhyPressRefused(button); !why.empty()) {
        return why;
    }
    // One button object serves for every button type, so the type must be set before the click;
    // otherwise the click would send the type of the previous press.
    script->type = button;
    b->Click();
    return {};
}

std::string HeadlessGame::WhyPressRefused(Dovrak::Engine::Editable::ButtonType button) const {
    namespace Idle = Dovrak::IdleGameEngine;
    const auto* idle = scene_.app != nullptr ? scene_.app->GetIdleData() : nullptr;
    const auto* holder = scene_.app != nullptr ? scene_.app->GetIdleHolderData() : nullptr;
    const Idle::IdleLevel* level = idle != nullptr ? idle->GetCurrentLevel() : nullptr;
    const auto upgrade = UpgradeOfButton(button);
    // A button that buys no upgrade is never refused here, and nothing is refused while there is
    // no level data to judge by.
    if (!upgrade || level == nullptr || holder == nullptr) {
        return {};
    }
    const std::string name(Dovrak::Engine::Editable::ButtonTypeName(button));
    const auto text = [](Idle::IdleCurrency amount) { return amount.ToShortString("#.##"); };
    // The two increments keep their state as flags on the level itself, while exercises have a
    // record of their own, so they are handled apart.
    if (*upgrade == Idle::IdleUnitType::StaminaIncrement ||
        *upgrade == Idle::IdleUnitType::EnergyIncrement) {
        const bool stamina = *upgrade == Idle::IdleUnitType::StaminaIncrement;
        // Affordable decides; completion is looked at only afterwards, to choose the reason for a
        // refusal.
        if (stamina ? level->isUnitBoostAffordable : level->isEnergyBoostAffordable) {
            return {};
        }
        if (stamina ? level->isUnitBoostCompleted : level->isEnergyBoostCompleted) {
            return name + " is complete";
        }
        const auto& rows =
            stamina ? holder->unitData.idleUnitDataList : holder->muscleUnitData.idleUnitDataList;
        // A negative index would become a huge number in this cast, so the single bounds test
        // below covers both ends of the table.
        const auto index = static_cast<std::size_t>(stamina ? level->currentIndexOfUnit
                                                            : level->currentIndexOfEnergyUnit);
        // Stamina goes with the unit balance and unitData costs, energy with energyUnit and
        // muscleUnitData; table, index and balance must be picked by the same flag to match.
        const Idle::IdleCurrency balance = stamina ? level->unit : level->energyUnit;
        // Beyond the last row there is no next cost to name, so the message gives the balance
        // alone.
        return name + " is disabled: " +
               (index < rows.size() ? "it costs " + text(rows[index].cost) + " and " : "") +
               "the balance is " + text(balance);
    }
    const Idle::IdleInfo* info = level->GetCorrectInfo(*upgrade);
    if (info == nullptr) {
        return name + " has no exercise record";
    }
    const Idle::IdleActivation& activation = info->idleActivation;
    // Complete and locked are tested before affordable, the reverse of the increments above: an
    // exercise flagged affordable is still refused while it is complete or locked.
    if (activation.isComplete) {
        return name + " is complete";
    }
    if (!activation.isUnlocked) {
        return name + " is locked";
    }
    if (activation.isAffordable) {
        return {};
    }
    const Idle::IdleInfoData* table = holder->GetCorrectInfoData(*upgrade);
    const auto index = static_cast<std::size_t>(info->currentIndex);
    // Muscle exercises are reported against energyUnit and the others against unit.
    const Idle::IdleCurrency balance =
        Idle::IsMuscleExercise(*upgrade) ? level->energyUnit : level->unit;
    return name + " is disabled: " +
           (table != nullptr && index < table->idleInfoDataList.size()
                ? "it costs " + text(table->idleInfoDataList[index].cost) + " and "
                : "") +
           "the balance is " + text(balance);
}

void HeadlessGame::PressTutorial(Scripts::Data::TutorialType step) {
    NotifyInt(Notification::TutorialButtonPressed, static_cast<std::int32_t>(step));
}

void HeadlessGame::ChooseClient(Dovrak::IdleGameEngine::IdleLevelClientType client, bool first) {
    // The integer sent is the same in both cases; only the notification tells a first choice from
    // a later switch.
    NotifyInt(first ? Notification::ChooseClientInitially : Notification::ClientSelected,
              static_cast<std::int32_t>(client));
}

// Does the work of the trivia panel: it finds the offered question, turns the text into an answer
// index, judges it and notifies the game of the result.
std::string HeadlessGame::AnswerTrivia(const std::string& answer) {
    auto* app = scene_.app;
    auto* trivia = app != nullptr ? app->GetTriviaData() : nullptr;
    if (trivia == nullptr) {
        return "no trivia in this scene";
    }
    auto* data = app->GetLevelData();
    const auto* updater = app->GetUpdater();
    // A set question is on offer only once its countdown timer has left the updater; until then
    // the seconds left are reported. Without an updater there is no timer to wait for.
    if (!data->isTriviaSet ||
        (updater != nullptr &&
         updater->DoesIdExist(Scripts::ControllerRelated::TriviaElement::kTimerId))) {
        return "no question on offer (" +
               std::to_string(static_cast<int>(data->currentTriviaTime)) +
               " s of the countdown left)";
    }
    // The panel shows the question the offer named.
    const Scripts::Data::QuestionData* question = trivia->GetQuestion(data->triviaIndex);
    if (question == nullptr) {
        return "no question " + std::to_string(data->triviaIndex);
    }
    std::int32_t pick = 0;
    if (answer == "right") {
        pick = question->answerIndex;
    } else if (answer == "wrong") {
        // Gives a wrong answer for each of the three positions: index 0 picks 1, 1 picks 2 and 2
        // picks 0.
        pick = (question->answerIndex + 1) % 3;
    } else {
        // "1" to "3" become 0 to 2. Callers must pass one of the accepted words, since front()
        // needs a non-empty text and the result indexes the answers below.
        pick = answer.front() - '1';
    }
    const bool right = pick == question->answerIndex;
    // The game is told only whether the pick was right, not which answer was picked.
    Dovrak::Engine::Core::NotificationParam param(Dovrak::Engine::Core::Mode::boolData);
    param.boolData.Add(right);
    // Put together before the notification, while the question and the reward are still those that
    // were offered.
    const std::string told =
        "\"" + question->question + "\" answered \"" +
        question->answers[static_cast<std::size_t>(pick)] + "\" (" +
        (right ? "right, gift " +
                     Dovrak::IdleGameEngine::IdleCurrency(data->triviaReward).ToShortString("#.##")
               : std::string("wrong")) +
        ")";
    app->Notify(Notification::AnsweredQuestion, &param);
    return told;
}

void HeadlessGame::Background(double seconds) {
    ++backgrounds_;
    runtime_.SetApplicationPaused(true);
    // The clock must move between the pause and the resume, so that the time passes while the app
    // is away. played_ is left alone, as this is not play.
    MoveClock(seconds);
    runtime_.SetApplicationPaused(false);
}

void HeadlessGame::MoveClock(double seconds) {
    // Not added to clockMillis_, so the next Frame adds just its own play time on top of the jump
    // instead of taking it back.
    clock_->Advance(std::chrono::milliseconds(MillisOf(seconds)));
}

void HeadlessGame::Notify(Notification notification, const std::vector<std::int32_t>& ints) {
    if (scene_.app == nullptr) {
        return;
    }
    if (ints.empty()) {
        scene_.app->Notify(notification);
        return;
    }
    Dovrak::Engine::Core::NotificationParam param(Dovrak::Engine::Core::Mode::intData);
    for (std::int32_t value : ints) {
        param.intData.Add(value);
    }
    // The param is a local, so receivers must be done with it by the time Notify returns.
    scene_.app->Notify(notification, &param);
}

// Has the same effect as Notify with a single integer, without building a vector for it.
void HeadlessGame::NotifyInt(Notification notification, std::int32_t value) {
    if (scene_.app == nullptr) {
        return;
    }
    Dovrak::Engine::Core::NotificationParam param(Dovrak::Engine::Core::Mode::intData);
    param.intData.Add(value);
    scene_.app->Notify(notification, &param);
}

std::string HeadlessGame::AnswerAd(Platform::AdAnswer answer) {
    // The network is created in Boot once the ad configuration has been read, so it is null before
    // that.
    if (adNetwork_ == nullptr) {
        return "the game has no ad network";
    }
    adNetwork_->Answer(answer);
    return {};
}

// Complements WhyPressRefused: that one judges the state of an upgrade, this one whether any press
// can get through at all. The button only supplies a name for one of the messages and does not
// change the outcome.
std::string HeadlessGame::WhyPressIgnored(Dovrak::Engine::Editable::ButtonType button) const {
    using Dovrak::Engine::Core::ControllerType;
    const Dovrak::Engine::Editable::ButtonScript* script = pressScript_.Get();
    if (script == nullptr || scene_.app == nullptr) {
        return "the scene has no press button";
    }
    if (!script->HasStarted()) {
        return "the scene has not started yet";
    }
    if (scene_.app->GetController(ControllerType::ButtonController) == nullptr) {
        return std::string("the scene has no button controller to press ") +
               std::string(Dovrak::Engine::Editable::ButtonTypeName(button));
    }
    if (scene_.app->IsGamePaused()) {
        return "the game is paused";
    }
    return {};
}

}  // namespace Brawnex::Cli
