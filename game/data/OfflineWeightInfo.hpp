// One band of the table of weight gained while the app was closed. Authored as
// tuning and replaced at launch by the remote-configuration entry that carries it.
#pragma once

#include <tuple>

#include "engine/core/JsonRecord.hpp"

namespace Brawnex::Scripts::Data {

struct OfflineWeightInfo {
    float limitIntervalU = 0;   // upper bound of the band
    float limitIntervalL = 0;   // lower bound of the band
    float weightGainValue = 0;  // weight gained in this band
    float timeInSeconds = 0;    // time away the band stands for, seconds
};

constexpr auto JsonFieldsOf(const OfflineWeightInfo*) {
    using Dovrak::Engine::Core::JsonField;
    return std::make_tuple(JsonField("limitIntervalU", &OfflineWeightInfo::limitIntervalU),
                           JsonField("limitIntervalL", &OfflineWeightInfo::limitIntervalL),
                           JsonField("weightGainValue", &OfflineWeightInfo::weightGainValue),
                           JsonField("timeInSeconds", &OfflineWeightInfo::timeInSeconds));
}

}  // namespace Brawnex::Scripts::Data
