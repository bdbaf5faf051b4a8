// The tutorial steps of the scene and where the sequence stands. The one way
// to ask whether a step is done is IsTutorialComplete.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Helpers.hpp"
#include "engine/editable/CommonData.hpp"
#include "game/data/TutorialElement.hpp"
#include "platform/core/Scene.hpp"

namespace Brawnex::Scripts::Data {

class TutorialData : public Dovrak::Engine::Editable::CommonData {
public:
    TutorialData() { type = Dovrak::Engine::Editable::DataType::TutorialData; }

    std::vector<TutorialElement> tutorialElements;
    std::vector<TutorialType> sequentialTutorials;
    std::vector<TutorialType> eventTutorials;
    std::int32_t lastSequentialTutorialIndex = 0;
    std::int32_t lastEventTutorialIndex = 0;
    float pauseBeforeStaminaTapper = 0;
    float pauseBeforeSpeedTapper = 0;
    float pauseBeforeShowingQuote = 0;
    // The authored scene paths of the steps' objects; ResolveSceneObjects
    // turns them into the references of the elements.
    std::vector<TutorialElementPaths> elementPaths;

    // The first element of that type, or null.
    TutorialElement* GetCorrectElement(TutorialType tutorialType) {
        for (auto& e : tutorialElements) {
            if (e.type == tutorialType) {
                return &e;
            }
        }
        return nullptr;
    }
    // False when there is no such step.
    bool IsTutorialComplete(TutorialType tutorialType) {
        const TutorialElement* e = GetCorrectElement(tutorialType);
        return e != nullptr && e->isComplete;
    }

    // Sequential when the type is in sequentialTutorials, else Event when it
    // is in eventTutorials, else None.
    TutorialOccurenceType GetTutorialOccurenceType(TutorialType tutorialType) const {
        if (Contains(sequentialTutorials, tutorialType)) {
            return TutorialOccurenceType::Sequential;
        }
        if (Contains(eventTutorials, tutorialType)) {
            return TutorialOccurenceType::Event;
        }
        return TutorialOccurenceType::None;
    }
    // The position of the type in the list of that occurrence; -1 when it is
    // not there or the occurrence is None.
    std::int32_t GetIndexOfTutorial(TutorialType tutorialType,
                                    TutorialOccurenceType occurence) const {
        const std::vector<TutorialType>* list = nullptr;
        if (occurence == TutorialOccurenceType::Sequential) {
            list = &sequentialTutorials;
        } else if (occurence == TutorialOccurenceType::Event) {
            list = &eventTutorials;
        } else {
            return -1;
        }
        const auto it = std::find(list->begin(), list->end(), tutorialType);
        return it == list->end() ? -1 : static_cast<std::int32_t>(it - list->begin());
    }
    // True when some hide batch of the step has that click count.
    bool HasClickHideLevel(TutorialType tutorialType, std::int32_t click) {
        const TutorialElement* e = GetCorrectElement(tutorialType);
        return e != nullptr &&
               std::any_of(e->objects.begin(), e->objects.end(),
                           [click](const TutorialHideLevel& b) { return b.clickCount == click; });
    }
    // Hides the objects of every hide batch of the step with that click count.
    void HideElementOfTutorial(TutorialType tutorialType, std::int32_t click) {
        const TutorialElement* e = GetCorrectElement(tutorialType);
        if (e == nullptr) {
            return;
        }
        for (const TutorialHideLevel& batch : e->objects) {
            if (batch.clickCount == click) {
                for (const SceneRef& object : batch.objectsToHide) {
                    Dovrak::Engine::Core::Hide(object.Get());
                }
            }
        }
    }

    // Points every element's references at the scene objects of its authored
    // paths, and returns the paths the scene does not have ("Step: path").
    // Those are left out of the lists of objects to show and hide, so a step
    // does not report each of them again every time it runs; an animation's
    // object stays null in its place, beside its id. Call once the objects
    // exist (again when a screen is added).
    std::vector<std::string> ResolveSceneObjects(const Platform::Scene& scene) {
        std::vector<std::string> missing;
        TutorialType step{};
        const auto find = [&scene, &missing, &step](const std::string& path) -> SceneRef {
            SceneRef found = scene.Find(path);
            if (!found) {
                missing.push_back(std::string(TutorialTypeName(step)) + ": " + path);
            }
            return found;
        };
        const auto resolveAll = [&find](const std::vector<std::string>& paths,
                                        std::vector<SceneRef>& refs) {
            refs.clear();
            for (const std::string& path : paths) {
                if (SceneRef found = find(path)) {
                    refs.push_back(std::move(found));
                }
            }
        };
        for (const TutorialElementPaths& paths : elementPaths) {
            TutorialElement* e = GetCorrectElement(paths.type);
            if (e == nullptr) {
                continue;
            }
            step = paths.type;
            e->animations.resize(std::max(e->animations.size(), paths.animations.size()));
            for (std::size_t i = 0; i < paths.animations.size(); ++i) {
                e->animations[i].gObj = find(paths.animations[i]);
            }
            e->objects.resize(std::max(e->objects.size(), paths.objects.size()));
            for (std::size_t i = 0; i < paths.objects.size(); ++i) {
                resolveAll(paths.objects[i], e->objects[i].objectsToHide);
            }
            resolveAll(paths.objectsToBeHiddenBeforeComplete, e->objectsToBeHiddenBeforeComplete);
            resolveAll(paths.objectsToBeHiddenAfterComplete, e->objectsToBeHiddenAfterComplete);
            resolveAll(paths.showOnStartWaitWaiting, e->showOnStartWaitWaiting);
        }
        return missing;
    }

private:
    static bool Contains(const std::vector<TutorialType>& list, TutorialType tutorialType) {
        return std::find(list.begin(), list.end(), tutorialType) != list.end();
    }
};

}  // namespace Brawnex::Scripts::Data
