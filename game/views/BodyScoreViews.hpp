// The body-score pop-ups: a health report of the client with a score, the
// weight, and per metric a value, a verbal evaluation, coloured bars and an
// indicator on a scale. The figures come from the body-score logic; these
// views only present them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameElement.hpp"
#include "game/views/ViewBinder.hpp"

namespace Dovrak::IdleGameEngine {
struct BodyScoreDataInfo;
}

namespace Brawnex::Scripts::ViewRelated {

struct IndicatorView {
    ObjRef startPos, endPos;
};

// One metric's objects on a panel.
struct BodyScoreMetric {
    ObjRef text, evaluationText;
    std::vector<IndicatorView> indicatorValues;
    ObjRef indicator;
    ObjRef scoreFront, scoreRear;
    std::vector<std::uint32_t> scoreFrontColors, scoreRearColors;
    std::int32_t index = 0;
    float lerp = 0;

    // Text at `index`, colours at `index`, the indicator at `lerp` (clamped
    // to 0..1) along the scale at `scaleIndex`.
    void Show(const Dovrak::IdleGameEngine::BodyScoreDataInfo& info, const std::string& value,
              std::size_t scaleIndex);
};

// The headings and icons by client, and the score and weight labels.
struct BodyScoreHeader {
    ObjRef maleHeading, femaleHeading, maleIcon, femaleIcon, blackMaleIcon, blackFemaleIcon;
    ObjRef weightText, scoreText, scoreEvaluationText;

    void SetCharacterInfo() const;
};

class BodyScoreView : public Dovrak::Engine::Core::GameElement {
public:
    BodyScoreHeader header;
    BodyScoreMetric bf, bmi, vf, water;

    void Populate();
};

class BodyScoreMuscleView : public Dovrak::Engine::Core::GameElement {
public:
    BodyScoreHeader header;
    BodyScoreMetric arms, legs, chest, abs, back, shoulder, energy;

    void Populate();
};

// The first i whose interval (x + shift, y + shift) holds v strictly inside; 0 when none.
std::size_t EvaluationIndex(const Dovrak::IdleGameEngine::BodyScoreDataInfo& info, float v,
                            float shift, bool yFirst);

}  // namespace Brawnex::Scripts::ViewRelated
