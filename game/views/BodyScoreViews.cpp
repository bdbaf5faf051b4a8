/*
 * Presents the body-score figures and the current level as labels, colours and indicator positions
 * on two pop-ups. Both Populate methods refresh the header, find the band a value falls in with
 * EvaluationIndex, store that band and a position in a BodyScoreMetric, then call its Show, which
 * writes them to the scene. The views read their bands differently: the first passes y as the
 * first bound, the second passes x and shifts both ends by 0.01.
 */
#include "game/views/BodyScoreViews.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/Helpers.hpp"
#include "game/data/IdleCardioBodyScoreData.hpp"
#include "game/data/IdleMuscleBodyScoreData.hpp"
#include "game/views/NumberForms.hpp"
#include "idle_engine/BodyScoreDataInfo.hpp"
#include "idle_engine/IdleCommonData.hpp"

namespace Brawnex::Scripts::ViewRelated {

namespace Idle = Dovrak::IdleGameEngine;
using Idle::BodyScoreDataInfo;
using Idle::IdleLevelClientType;
using Idle::IdleLevelPlayerType;

namespace {

// Infinity and NaN print as zero. The buffer holds even the largest float in "%.1f": 39 digits, a
// sign, a point and one decimal.
std::string Format(const char* pattern, float v) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, pattern, std::isfinite(v) ? static_cast<double>(v) : 0.0);
    return buffer;
}
// "0.0"
std::string OneDecimal(float v) {
    return Format("%.1f", v);
}

const Idle::IdleLevel* Level() {
    return Dovrak::Engine::Core::GameElement::App()->GetIdleData()->GetCurrentLevel();
}

// Puts the indicator between the scale's two ends at t (0..1).
void Place(const ObjRef& indicator, const IndicatorView& scale, float t) {
    Platform::SceneObject* o = indicator.Get();
    const Platform::SceneObject* a = scale.startPos.Get();
    const Platform::SceneObject* b = scale.endPos.Get();
    if (o == nullptr || a == nullptr || b == nullptr) {
        return;
    }
    // clamp would pass NaN through, so it becomes 0 first.
    t = std::clamp(std::isnan(t) ? 0.0f : t, 0.0f, 1.0f);
    const float x = a->rect.x + (b->rect.x - a->rect.x) * t;
    // The target x is in rect coordinates, so the indicator's own rect.x is taken off to get an
    // offset: with ends at 100 and 300, t 0.25 and the indicator's rect at 120, x is 150 and
    // localPosition.x becomes 30.
    o->localPosition.x = x - o->rect.x;
}

}  // namespace

// yFirst swaps the bounds handed to Between, for bands whose x is the higher end. The result 0
// means either the first band or no band, so callers still check it against the size of the list
// they index, which may be empty.
std::size_t EvaluationIndex(const BodyScoreDataInfo& info, float v, float shift, bool yFirst) {
    for (std::size_t i = 0; i < info.textInterval.size(); ++i) {
        const auto& band = info.textInterval[i];
        const float a = (yFirst ? band.y : band.x) + shift;
        const float b = (yFirst ? band.x : band.y) + shift;
        if (Dovrak::Engine::Core::Between(v, a, b)) {
            return i;
        }
    }
    return 0;
}

// Reads index and lerp as the caller left them, so both must be set first. A negative index counts
// as 0. Past the end of info.text the evaluation is blanked, while a colour or scale list that is
// too short leaves its object as it was.
void BodyScoreMetric::Show(const BodyScoreDataInfo& info, const std::string& value,
                           std::size_t scaleIndex) {
    SetText(text, value);
    const auto i = static_cast<std::size_t>(std::max(index, 0));
    SetText(evaluationText, i < info.text.size() ? info.text[i] : std::string());
    if (i < scoreFrontColors.size()) {
        SetColor(scoreFront, scoreFrontColors[i]);
    }
    if (i < scoreRearColors.size()) {
        SetColor(scoreRear, scoreRearColors[i]);
    }
    if (scaleIndex < indicatorValues.size()) {
        Place(indicator, indicatorValues[scaleIndex], lerp);
    }
}

// All six are hidden first, so a null level leaves nothing of the previous client. The heading
// follows playerType and the icon playerClientType; a pair that disagrees shows the heading alone.
void BodyScoreHeader::SetCharacterInfo() const {
    for (const ObjRef* o :
         {&maleHeading, &femaleHeading, &maleIcon, &femaleIcon, &blackMaleIcon, &blackFemaleIcon}) {
        SetActive(*o, false);
    }
    const Idle::IdleLevel* level = Level();
    if (level == nullptr) {
        return;
    }
    if (level->playerType == IdleLevelPlayerType::Female) {
        SetActive(femaleHeading, true);
        if (level->playerClientType == IdleLevelClientType::Female) {
            SetActive(femaleIcon, true);
        } else if (level->playerClientType == IdleLevelClientType::BlackFemale) {
            SetActive(blackFemaleIcon, true);
        }
    } else if (level->playerType == IdleLevelPlayerType::Male) {
        SetActive(maleHeading, true);
        if (level->playerClientType == IdleLevelClientType::Male) {
            SetActive(maleIcon, true);
        } else if (level->playerClientType == IdleLevelClientType::BlackMale) {
            SetActive(blackMaleIcon, true);
        }
    }
}

void BodyScoreView::Populate() {
    const auto* data = App()->GetBodyScoreData();
    const Idle::IdleLevel* level = Level();
    if (data == nullptr || level == nullptr) {
        return;
    }
    header.SetCharacterInfo();
    // The evaluation of the score follows the weight, not the score.
    const float w = level->weightOfPlayer;
    SetText(header.weightText, NumberForms::Hashes(w) + " lbs");
    SetText(header.scoreText, NumberForms::TwoDecimals(data->maleBodyScoreData.currentValue));
    const std::size_t scoreIndex = EvaluationIndex(data->maleBodyScoreData, w, 0, true);
    SetText(header.scoreEvaluationText, scoreIndex < data->maleBodyScoreData.text.size()
                                            ? data->maleBodyScoreData.text[scoreIndex]
                                            : std::string());
    // The position runs from 0 at x to 1 at y: with x 30, y 20 and value 27 the span is 10 and
    // lerp 0.3, or 0.7 when inverse. Equal ends count as 0 before any inversion, which avoids a
    // division by zero.
    auto metric = [](BodyScoreMetric& m, const BodyScoreDataInfo& info, bool percent,
                     bool inverse) {
        const float v = info.currentValue;
        const std::size_t i = EvaluationIndex(info, v, 0, true);
        m.index = static_cast<std::int32_t>(i);
        float lerp = 0;
        if (i < info.textInterval.size()) {
            const auto& band = info.textInterval[i];
            const float span = band.x - band.y;
            lerp = span != 0 ? (band.x - v) / span : 0;
        }
        m.lerp = inverse ? 1 - lerp : lerp;
        m.Show(info, OneDecimal(v) + (percent ? "%" : ""), i);
    };
    metric(bf, data->maleBodyFat, true, false);
    metric(bmi, data->maleBmi, false, true);
    metric(vf, data->maleVisceralFat, false, true);
    // Water: the level's gauge, always on the first scale.
    const float h = level->hydrationValue;
    water.index = static_cast<std::int32_t>(EvaluationIndex(data->maleWaterData, h, 0, true));
    // A share of the whole gauge, not of the band: 65 gives 0.65.
    water.lerp = h / 100;
    water.Show(data->maleWaterData, OneDecimal(h) + "%", 0);
}

void BodyScoreMuscleView::Populate() {
    const auto* data = App()->GetBodyScoreDataMuscle();
    const Idle::IdleLevel* level = Level();
    if (data == nullptr || level == nullptr) {
        return;
    }
    header.SetCharacterInfo();
    SetText(header.weightText, Format("%05.2f", level->weightOfPlayer) + " lbs");
    // For another player type the score and muscle panels keep what they showed; the weight above
    // and the energy below are still refreshed.
    const bool scored = level->playerType == IdleLevelPlayerType::Male ||
                        level->playerType == IdleLevelPlayerType::Female;
    if (scored) {
        const float score = data->maleBodyScoreData.currentValue;
        SetText(header.scoreText, NumberForms::TwoDecimals(score));
        // The shift puts a value on a shared end into the lower band: with bands 0..20 and 20..40,
        // 20 lies inside 0.01..20.01 and not inside 20.01..40.01.
        const std::size_t scoreBand = EvaluationIndex(data->maleBodyScoreData, score, 0.01f, false);
        SetText(header.scoreEvaluationText, scoreBand < data->maleBodyScoreData.text.size()
                                                ? data->maleBodyScoreData.text[scoreBand]
                                                : std::string());
        const bool female = level->playerType == IdleLevelPlayerType::Female;
        // In a band 20..40 the value 25 gives 5 / 20 = 0.25, or 15 / 20 = 0.75 when inverse. The
        // clamp matters when no band matched and band 0 stands in for a value outside it.
        auto muscle = [](BodyScoreMetric& m, const BodyScoreDataInfo& info, bool inverse) {
            const float v = info.currentValue;
            const std::size_t i = EvaluationIndex(info, v, 0.01f, false);
            m.index = static_cast<std::int32_t>(i);
            float lerp = 0;
            if (i < info.textInterval.size()) {
                const auto& band = info.textInterval[i];
                const float span = band.y - band.x;
                lerp = span != 0 ? (inverse ? band.y - v : v - band.x) / span : 0;
            }
            m.lerp = std::clamp(lerp, 0.0f, 1.0f);
            m.Show(info, OneDecimal(v) + "%", i);
        };
        muscle(arms, data->maleArmsMuscle, false);
        muscle(legs, data->maleLegsMuscle, false);
        muscle(chest, data->maleChestMuscle, false);
        muscle(abs, data->maleAbsMuscle, false);
        muscle(back, data->maleBackMuscle, female);
        muscle(shoulder, data->maleShoulderMuscle, false);
    }
    const float e = level->energyValue;
    energy.index =
        static_cast<std::int32_t>(EvaluationIndex(data->maleEnergyData, e, 0.01f, false));
    energy.lerp = std::clamp(e / 100, 0.0f, 1.0f);
    energy.Show(data->maleEnergyData, OneDecimal(e) + "%", 0);
}

}  // namespace Brawnex::Scripts::ViewRelated
