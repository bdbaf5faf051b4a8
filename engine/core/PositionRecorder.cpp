/*
 * Sends the object's local or world position with its name as RecordPositionData, once at the
 * start and again whenever it has moved.
 */
#include "engine/core/PositionRecorder.hpp"

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/NotificationParam.hpp"
#include "platform/core/SceneObject.hpp"

namespace Dovrak::Engine::Core {
namespace {

// Below this squared distance a position counts as unchanged.
constexpr float kNoMove = 1e-10f;

}  // namespace

void PositionRecorder::Start() {
    Send(CurrentPosition());
}

void PositionRecorder::Update() {
    const Platform::Vector3 position = CurrentPosition();
    // Compared with the position last sent, not the last frame's, so a slow drift adds up until it
    // is reported. The limit is a square: 1e-10 stands for a distance of 1e-5.
    if (!lastSent_ || (position - *lastSent_).SqrMagnitude() >= kNoMove) {
        Send(position);
    }
}

Platform::Vector3 PositionRecorder::CurrentPosition() const {
    const Platform::SceneObject& object = GetSceneObject();
    return storeLocalPosition ? object.localPosition : object.GetWorldPosition();
}

void PositionRecorder::Send(Platform::Vector3 position) {
    lastSent_ = position;
    NotificationParam param(Mode::stringData | Mode::vector3Data);
    param.stringData.Add(objectName);
    param.vector3Data.Add(position);
    if (ApplicationGame* app = App(); app != nullptr) {
        app->Notify(Notification::RecordPositionData, &param);
    }
}

}  // namespace Dovrak::Engine::Core
