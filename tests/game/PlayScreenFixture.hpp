// The main scene booted with the play screen built on it, and helpers to
// read its labels and press its buttons where they are drawn.
#pragma once

#include <algorithm>
#include <string>

#include "engine/core/NotificationParam.hpp"
#include "game/GameFixture.hpp"
#include "game/data/TutorialData.hpp"
#include "game/data/TutorialElement.hpp"
#include "game/views/PlayScreen.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/TextLabel.hpp"
#include "platform/core/view/Canvas.hpp"
#include "platform/core/view/HitTest.hpp"

namespace TestSupport {

class PlayScreenFixture : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Build();
        const auto built =
            Brawnex::Scripts::ViewRelated::BuildPlayScreen(*runtime, *runtime->GetScene());
        ASSERT_TRUE(built) << built.error().Text();
        Frames(5);
    }

    Platform::SceneObject* Object(const std::string& path) const {
        return runtime->GetScene()->Find("PlayScreen/" + path);
    }
    std::string Text(const std::string& path) const {
        const auto* o = Object(path);
        const auto* label = o == nullptr ? nullptr : o->GetComponent<Platform::TextLabel>();
        return label == nullptr ? "<no label at " + path + ">" : label->text;
    }
    // A player's press at the centre of the object as drawn; false when nothing took it.
    bool Press(const std::string& path) {
        const Platform::SceneObject* o = Object(path);
        if (o == nullptr || !o->IsActiveInHierarchy()) {
            return false;
        }
        const Platform::Rect r = Platform::CanvasRectOf(*o);
        return Platform::PressAt(*runtime->GetScene(), {r.x + r.width / 2, r.y + r.height / 2});
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 30)); }
    // Max chosen and every tutorial over, as for a player long past them.
    void SkipEveryTutorial() {
        Dovrak::Engine::Core::NotificationParam client(0);
        client.intData.Add(
            static_cast<std::int32_t>(Dovrak::IdleGameEngine::IdleLevelClientType::Male));
        scene.app->Notify(Dovrak::Engine::Core::Notification::ChooseClientInitially, &client);
        for (auto& element : scene.app->GetTutorialData()->tutorialElements) {
            element.isComplete = true;
        }
        Level().SetIsSequentialTutorialsOver(true);
        Level().SetIsTutorialOver(true);
    }
    // The current client in the muscle game (its introduction over, arms
    // chosen, a pound built), with `energy` to spend.
    void SetMuscleGame(double energy) {
        namespace IdleEngine = Dovrak::IdleGameEngine;
        Level().SetIsMuscleIntroOver(true);
        IdleEngine::IdleLevel& level = Current();
        level.mode = IdleEngine::IdleLevelType::MuscleBuilding;
        level.currentExercise = IdleEngine::IdleUnitType::Arms;
        level.isMuscleUnlocked = true;
        level.armsMuscle = 1.0f;
        level.muscleOfPlayer = 1.0f;
        level.weightOfPlayer = Idle().minWeightToLose + 1.0f;
        level.energyUnit = IdleEngine::IdleCurrency(energy);
    }
    // The app sent to the background (it saves) and booted again on its
    // save, with the screens built.
    void Relaunch() {
        runtime->SetApplicationPaused(true);
        Build();
        const auto built =
            Brawnex::Scripts::ViewRelated::BuildPlayScreen(*runtime, *runtime->GetScene());
        ASSERT_TRUE(built.ok()) << built.error().Text();
    }
    Dovrak::IdleGameEngine::IdleLevel& Current() { return *Idle().GetCurrentLevel(); }
    // Objects the views name that the layout lacks (the tutorial's own
    // objects are not on this screen and are left out).
    int MissingObjects() const {
        return static_cast<int>(std::count_if(debugLog.begin(), debugLog.end(), [](auto& m) {
            return m.starts_with("the object ") && !m.starts_with("the object to ");
        }));
    }
};

}  // namespace TestSupport
