// The tutorial steps of the scene and where the sequence stands. The one way
// to ask whether a step is done is IsTutorialComplete.
#pragma once

#include <vector>

#include "engine/editable/CommonData.hpp"
#include "game/data/TutorialElement.hpp"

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
};

}  // namespace Brawnex::Scripts::Data
