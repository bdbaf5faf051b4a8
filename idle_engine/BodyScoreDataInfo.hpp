// One body measure (body fat, BMI, a muscle …) with its bands: each band maps an
// interval of the measure linearly onto an interval of score.
#pragma once

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/JsonRecord.hpp"
#include "idle_engine/IdleEnums.hpp"
#include "platform/core/Math.hpp"

namespace Dovrak::IdleGameEngine {

struct BodyScoreDataInfo {
    BodyScoreType type = BodyScoreType::None;
    std::vector<Platform::Vector2> minMaxMainInterval;   // band i of the measure
    std::vector<Platform::Vector2> minMaxScoreInterval;  // score range of band i
    std::vector<float> scoreChanges;                     // score per unit of measure in band i
    std::vector<Platform::Vector2> textInterval;
    std::vector<std::string> text;  // label of each text band
    float currentValue = 0;

    // Design time: scoreChanges becomes the slope of each band, for the bands
    // present in both interval lists. A band of zero width has slope 0, so a
    // score computed from it stays finite.
    void SetUpChanges() {
        const std::size_t bands = std::min(minMaxMainInterval.size(), minMaxScoreInterval.size());
        scoreChanges.assign(bands, 0.0f);
        for (std::size_t i = 0; i < bands; ++i) {
            const Platform::Vector2 main = minMaxMainInterval[i];
            const Platform::Vector2 score = minMaxScoreInterval[i];
            const float width = main.x - main.y;
            scoreChanges[i] = width != 0.0f ? (score.x - score.y) / width : 0.0f;
        }
    }
};

constexpr auto JsonFieldsOf(const BodyScoreDataInfo*) {
    using Engine::Core::JsonField;
    using T = BodyScoreDataInfo;
    return std::make_tuple(
        JsonField("type", &T::type), JsonField("minMaxMainInterval", &T::minMaxMainInterval),
        JsonField("minMaxScoreInterval", &T::minMaxScoreInterval),
        JsonField("scoreChanges", &T::scoreChanges), JsonField("textInterval", &T::textInterval),
        JsonField("text", &T::text), JsonField("currentValue", &T::currentValue));
}

}  // namespace Dovrak::IdleGameEngine
