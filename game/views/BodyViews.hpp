// The client's figure: its blend-shape weights follow the weight (full at the
// starting weight, slim where muscle training begins), and its limbs move
// while it exercises, at the playback speed of its animator.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameElement.hpp"
#include "game/views/ViewBinder.hpp"
#include "idle_engine/IdleEnums.hpp"
#include "platform/core/Ref.hpp"

namespace Platform {
class SkinnedMesh;
class Animator;
}  // namespace Platform

namespace Brawnex::Scripts::ViewRelated {

// A curve on 0..1 by its keys (time, value), straight between keys and flat
// outside them; no keys is the identity.
struct ViewCurve {
    struct Key {
        float time = 0;
        float value = 0;
    };
    std::vector<Key> keys;
    float Evaluate(float t) const;
};

struct PlayerMeshInfo {
    Platform::Ref<Platform::SkinnedMesh> skinnedMeshes;
    // Blend shapes are counted from the end of the mesh's list.
    std::int32_t propertyCountToIndexDifference = 1;
    std::int32_t offset = 0;
    std::vector<std::int32_t> propertyCountReset;

    void Apply(float weight) const;
};

class PlayerBodyView : public Dovrak::Engine::Core::GameElement {
public:
    struct PlayerBodyInfo {
        Dovrak::IdleGameEngine::IdleLevelClientType type{};
        ViewCurve curve;
        std::vector<PlayerMeshInfo> meshInfo;
    };
    std::vector<PlayerBodyInfo> playerBodyInfos;

    void ShowPlayerBody(Dovrak::IdleGameEngine::IdleLevelClientType type, float weight);
};

// Moves the figure's limbs while its animator says it exercises. What moves
// and how far is a look of our own screen, not game state. When the
// exercise is stopped the figure winds down, then reports ExerciseStopped,
// as the end of a stop animation does.
class ClientFigureView : public Dovrak::Engine::Core::GameElement {
public:
    Platform::Ref<Platform::Animator> animator;
    std::string exercisingBool = "isRunning";
    ObjRef body, legLeft, legRight, armLeft, armRight;
    float stride = 26;              // canvas pixels of limb travel at full swing
    float bob = 8;                  // canvas pixels the body rises and falls
    float stepsPerSecond = 1.6f;    // at playback speed 1
    float windDownSeconds = 0.75f;  // game time from the stop to ExerciseStopped

    float Phase() const { return phase_; }

protected:
    void Update() override;

private:
    Platform::Routine ReportStopped();
    float phase_ = 0;
    bool wasExercising_ = false;
};

// Slides a machine's moving part (the treadmill's belt marks) while the
// machine's animator runs its "start", at the animator's playback speed.
class MachineMotionView : public Dovrak::Engine::Core::GameElement {
public:
    Platform::Ref<Platform::Animator> animator;
    ObjRef moving;
    float pixelsPerSecond = 240;  // at playback speed 1
    float period = 80;            // canvas pixels after which the marks repeat

protected:
    void Update() override;
};

}  // namespace Brawnex::Scripts::ViewRelated
