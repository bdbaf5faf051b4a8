#include "game/scenes/MainScene.hpp"

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/NotificationCenter.hpp"
#include "engine/core/PauseResumeController.hpp"
#include "engine/core/PositionRegistryController.hpp"
#include "engine/editable/CommonData.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "engine/editable/LogicEvaluator.hpp"
#include "engine/editable/TimerData.hpp"
#include "game/data/AccessoriesData.hpp"
#include "game/data/AccessoriesViewData.hpp"
#include "game/data/AnimationData.hpp"
#include "game/data/DailyRewardData.hpp"
#include "game/data/ElementsHolder.hpp"
#include "game/data/IdleCardioBodyScoreData.hpp"
#include "game/data/IdleMuscleBodyScoreData.hpp"
#include "game/data/ImageData.hpp"
#include "game/data/MusicData.hpp"
#include "game/data/ObjectiveData.hpp"
#include "game/data/RRVData.hpp"
#include "game/data/TriviaData.hpp"
#include "game/data/TutorialData.hpp"
#include "game/data/UiElementsHolder.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "idle_engine/IdleHolderData.hpp"
#include "idle_engine/RoutineHandler.hpp"
#include "idle_engine/Ticker.hpp"
#include "idle_engine/UpdateElement.hpp"

namespace Brawnex::Scripts::SetupRelated {

using namespace Dovrak::Engine::Core;
namespace Editable = Dovrak::Engine::Editable;
namespace Idle = Dovrak::IdleGameEngine;
namespace GameData = Brawnex::Scripts::Data;

namespace {

template <class T>
T& AddController(Platform::SceneObject& parent, const char* name, ApplicationGame& app) {
    T& controller = parent.CreateChild(name).AddComponent<T>();
    app.controllers->emplace_back(&controller);
    return controller;
}

}  // namespace

MainScene BuildMainScene(Platform::Runtime& runtime) {
    Platform::Scene& scene = runtime.NewScene("Main");

    // The hub and the engine services it refers to.
    Platform::SceneObject& hub = scene.CreateObject("ApplicationGame");
    auto& app = hub.AddComponent<ApplicationGame>();
    app.notificationCenter = &hub.AddComponent<NotificationCenter>();
    app.routineHandler = &hub.AddComponent<Idle::RoutineHandler>();
    app.updateElement = &hub.AddComponent<Idle::UpdateElement>();

    // Data components: state and tuning shared by the controllers.
    Platform::SceneObject& data = scene.CreateObject("Data");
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

    // Controllers, in delivery order.
    Platform::SceneObject& controllers = scene.CreateObject("Controllers");
    app.controllerObject = &controllers;
    AddController<PauseResumeController>(controllers, "PauseResumeController", app);
    AddController<Idle::Ticker>(controllers, "Ticker", app);
    AddController<PositionRegistryController>(controllers, "PositionRegistryController", app);

    scene.Activate();
    return {&app, app.GetNotificationCenter()};
}

}  // namespace Brawnex::Scripts::SetupRelated
