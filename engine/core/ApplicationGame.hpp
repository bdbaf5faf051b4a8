// The hub of the scene: it refers to the notification center, the ordered
// list of controllers, the routine handler, the update hub and every data
// component. It owns none of them; all live as long as the scene.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ControllerList.hpp"
#include "engine/core/ControllerType.hpp"
#include "engine/core/Notification.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"

namespace Dovrak::Engine::Editable {
class CommonData;
class LevelCommonData;
class TimerData;
class LogicEvaluator;
}  // namespace Dovrak::Engine::Editable

namespace Dovrak::IdleGameEngine {
class RoutineHandler;
class UpdateElement;
class IdleCommonData;
class IdleHolderData;
}  // namespace Dovrak::IdleGameEngine

namespace Brawnex::Scripts::Data {
class IdleCardioBodyScoreData;
class IdleMuscleBodyScoreData;
class ImageData;
class TutorialData;
class UiElementsHolder;
class ElementsHolder;
class AnimationData;
class MusicData;
class RRVData;
class ObjectiveData;
class DailyRewardData;
class AccessoriesData;
class AccessoriesViewData;
class TriviaData;
}  // namespace Brawnex::Scripts::Data

namespace Dovrak::Engine::Core {

namespace Editable = Dovrak::Engine::Editable;
namespace IdleGameEngine = Dovrak::IdleGameEngine;
namespace GameData = Brawnex::Scripts::Data;

class Controller;
class NotificationCenter;
class NotificationParam;

class ApplicationGame : public Platform::Component {
public:
    using ControllerList = Core::ControllerList;

    // Scene data, in this order. `controllers` is the delivery order of every
    // notification; the notification center shares this very list.
    Platform::Ref<NotificationCenter> notificationCenter;
    std::shared_ptr<ControllerList> controllers = std::make_shared<ControllerList>();
    Platform::Ref<Platform::SceneObject> controllerObject;
    Platform::Ref<IdleGameEngine::RoutineHandler> routineHandler;
    Platform::Ref<IdleGameEngine::UpdateElement> updateElement;
    Platform::Ref<Editable::CommonData> commonData;
    Platform::Ref<Editable::LevelCommonData> levelCommonData;
    Platform::Ref<Editable::TimerData> timerData;
    Platform::Ref<IdleGameEngine::IdleCommonData> idleCommonData;
    Platform::Ref<IdleGameEngine::IdleHolderData> idleHolderData;
    Platform::Ref<GameData::IdleCardioBodyScoreData> idleCardioBodyScoreData;
    Platform::Ref<GameData::IdleMuscleBodyScoreData> idleMuscleBodyScoreData;
    Platform::Ref<GameData::ImageData> imageData;
    Platform::Ref<GameData::TutorialData> tutorialData;
    Platform::Ref<GameData::UiElementsHolder> uiElementsHolder;
    Platform::Ref<GameData::ElementsHolder> elementsHolder;
    Platform::Ref<GameData::AnimationData> animationData;
    Platform::Ref<GameData::MusicData> musicData;
    Platform::Ref<GameData::RRVData> rrvData;
    Platform::Ref<GameData::ObjectiveData> objectiveData;
    Platform::Ref<GameData::DailyRewardData> dailyRewardsData;
    Platform::Ref<GameData::AccessoriesData> accessoriesData;
    Platform::Ref<GameData::AccessoriesViewData> accessoriesViewData;
    Platform::Ref<GameData::TriviaData> triviaData;
    Platform::Ref<Editable::LogicEvaluator> logicEvaluator;

    // The accessors return their field: no check, no lazy creation.
    NotificationCenter* GetNotificationCenter() const { return notificationCenter.Get(); }
    ControllerList& GetAllControllers() const { return *controllers; }
    IdleGameEngine::RoutineHandler* GetRoutineHandler() const { return routineHandler.Get(); }
    IdleGameEngine::UpdateElement* GetUpdater() const { return updateElement.Get(); }
    Editable::CommonData* GetData() const { return commonData.Get(); }
    Editable::LevelCommonData* GetLevelData() const { return levelCommonData.Get(); }
    Editable::TimerData* GetTimerData() const { return timerData.Get(); }
    IdleGameEngine::IdleCommonData* GetIdleData() const { return idleCommonData.Get(); }
    IdleGameEngine::IdleHolderData* GetIdleHolderData() const { return idleHolderData.Get(); }
    GameData::IdleCardioBodyScoreData* GetBodyScoreData() const {
        return idleCardioBodyScoreData.Get();
    }
    GameData::IdleMuscleBodyScoreData* GetBodyScoreDataMuscle() const {
        return idleMuscleBodyScoreData.Get();
    }
    GameData::ImageData* GetImageData() const { return imageData.Get(); }
    GameData::TutorialData* GetTutorialData() const { return tutorialData.Get(); }
    GameData::UiElementsHolder* GetUiElements() const { return uiElementsHolder.Get(); }
    GameData::ElementsHolder* GetElementHolder() const { return elementsHolder.Get(); }
    GameData::AnimationData* GetAnimationData() const { return animationData.Get(); }
    GameData::MusicData* GetMusicData() const { return musicData.Get(); }
    GameData::RRVData* GetRRVData() const { return rrvData.Get(); }
    GameData::ObjectiveData* GetObjectiveData() const { return objectiveData.Get(); }
    GameData::DailyRewardData* GetDailyRewardsData() const { return dailyRewardsData.Get(); }
    GameData::AccessoriesData* GetAccessoriesData() const { return accessoriesData.Get(); }
    GameData::AccessoriesViewData* GetAccessoriesViewData() const {
        return accessoriesViewData.Get();
    }
    GameData::TriviaData* GetTriviaData() const { return triviaData.Get(); }
    Editable::LogicEvaluator* GetLogicEvaluator() const { return logicEvaluator.Get(); }

    // The first live controller of that type in list order, or null.
    Controller* GetController(ControllerType controllerType) const;
    // Replaces the list with a new one. The notification center keeps the list
    // it adopted at its creation, so this does not reach it.
    void SetControllers(const std::vector<Controller*>& newControllers);
    // The one entry point through which every component sends a notification.
    void Notify(Notification notification, const NotificationParam* param = nullptr) const;
    // False when there is no PauseResumeController of type PauseResumeController.
    bool IsGamePaused() const;
    void LockNotification() const;
    void UnlockNotification() const;
};

}  // namespace Dovrak::Engine::Core
