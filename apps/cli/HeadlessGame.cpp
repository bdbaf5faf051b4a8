// Boot and frame stepping of the headless game, and the player's actions.
#include "apps/cli/HeadlessGame.hpp"

#include <chrono>
#include <cmath>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/Controller.hpp"
#include "engine/core/NotificationCenter.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/ButtonScript.hpp"
#include "idle_engine/ExerciseCatalogue.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "idle_engine/IdleHolderData.hpp"
#include "platform/cloud/LocalRemoteConfigService.hpp"

namespace Brawnex::Cli {
namespace {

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
            const auto* exercise = Dovrak::IdleGameEngine::ExerciseWhose(
                &Dovrak::IdleGameEngine::ExerciseButtons::step, button);
            return exercise == nullptr ? std::nullopt : std::optional(exercise->type);
        }
    }
}

}  // namespace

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

bool HeadlessGame::Boot(std::string& error) {
    Scripts::SetupRelated::MainSceneOptions sceneOptions;
    if (options_.assets) {
        sceneOptions.assetsFolder = *options_.assets;
    }
    // Remote values come from "remote_config.json" in the data folder when
    // present; the last activated ones are kept there between runs.
    Platform::LocalRemoteConfigOptions remote;
    remote.dataFolder = runtime_.GetStorage().Folder();
    remote.answerReadinessOnWorkerThread = false;
    sceneOptions.remoteConfig =
        std::make_shared<Platform::LocalRemoteConfigService>(runtime_.GetMainThreadQueue(), remote);
    sceneOptions.credentials =
        std::make_shared<const Platform::ServiceCredentials>(Platform::ServiceCredentials::Load(
            runtime_.GetStorage().Files(),
            options_.servicesFile.value_or(runtime_.GetStorage().Folder() /
                                           std::string(Platform::ServiceCredentials::kFileName)),
            Platform::ServiceCredentials::ProcessEnvironment()));
    // Answers at once and buys, unless the data folder's settings say otherwise.
    store_ =
        Platform::MakeSandboxStore(runtime_, sceneOptions.assetsFolder / "store_products.json");
    sceneOptions.purchases = store_;
    scene_ = Scripts::SetupRelated::BuildMainScene(runtime_, sceneOptions);
    if (!scene_.error.empty()) {
        error = scene_.error;
        return false;
    }
    // Presses take a player's path: a button whose script hands its type to
    // the button controller, so a paused game ignores them. It has no rect,
    // so nothing draws it or hits it.
    Platform::SceneObject& pressObject = runtime_.GetScene()->CreateObject("ScriptButton");
    pressButton_ = &pressObject.AddComponent<Platform::Button>();
    pressScript_ = &pressObject.AddComponent<Dovrak::Engine::Editable::ButtonScript>();
    scene_.notificationCenter->SetDeliveryObserver(observer_);
    return true;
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
    played_ += dt;
    // Whole milliseconds of the total, so fractions of frames do not drift.
    const std::int64_t total = MillisOf(played_);
    clock_->Advance(std::chrono::milliseconds(total - clockMillis_));
    clockMillis_ = total;
}

std::string HeadlessGame::Press(Dovrak::Engine::Editable::ButtonType button) {
    Platform::Button* b = pressButton_.Get();
    Dovrak::Engine::Editable::ButtonScript* script = pressScript_.Get();
    if (b == nullptr || script == nullptr) {
        return "the scene has no press button";
    }
    if (std::string why = WhyPressRefused(button); !why.empty()) {
        return why;
    }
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
    if (!upgrade || level == nullptr || holder == nullptr) {
        return {};
    }
    const std::string name(Dovrak::Engine::Editable::ButtonTypeName(button));
    const auto text = [](Idle::IdleCurrency amount) { return amount.ToShortString("#.##"); };
    if (*upgrade == Idle::IdleUnitType::StaminaIncrement ||
        *upgrade == Idle::IdleUnitType::EnergyIncrement) {
        const bool stamina = *upgrade == Idle::IdleUnitType::StaminaIncrement;
        if (stamina ? level->isUnitBoostAffordable : level->isEnergyBoostAffordable) {
            return {};
        }
        if (stamina ? level->isUnitBoostCompleted : level->isEnergyBoostCompleted) {
            return name + " is complete";
        }
        const auto& rows =
            stamina ? holder->unitData.idleUnitDataList : holder->muscleUnitData.idleUnitDataList;
        const auto index = static_cast<std::size_t>(stamina ? level->currentIndexOfUnit
                                                            : level->currentIndexOfEnergyUnit);
        const Idle::IdleCurrency balance = stamina ? level->unit : level->energyUnit;
        return name + " is disabled: " +
               (index < rows.size() ? "it costs " + text(rows[index].cost) + " and " : "") +
               "the balance is " + text(balance);
    }
    const Idle::IdleInfo* info = level->GetCorrectInfo(*upgrade);
    if (info == nullptr) {
        return name + " has no exercise record";
    }
    const Idle::IdleActivation& activation = info->idleActivation;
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
    NotifyInt(first ? Notification::ChooseClientInitially : Notification::ClientSelected,
              static_cast<std::int32_t>(client));
}

void HeadlessGame::Background(double seconds) {
    ++backgrounds_;
    runtime_.SetApplicationPaused(true);
    MoveClock(seconds);
    runtime_.SetApplicationPaused(false);
}

void HeadlessGame::MoveClock(double seconds) {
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
    scene_.app->Notify(notification, &param);
}

void HeadlessGame::NotifyInt(Notification notification, std::int32_t value) {
    if (scene_.app == nullptr) {
        return;
    }
    Dovrak::Engine::Core::NotificationParam param(Dovrak::Engine::Core::Mode::intData);
    param.intData.Add(value);
    scene_.app->Notify(notification, &param);
}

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
