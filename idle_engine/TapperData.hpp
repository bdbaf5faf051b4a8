// The supply and cool-down of one tapper of a client; saved inside its IdleLevel.
#pragma once

#include <string>
#include <tuple>

#include "engine/core/JsonRecord.hpp"
#include "idle_engine/IdleEnums.hpp"

namespace Dovrak::IdleGameEngine {

struct TapperData {
    TapperType tapperType = TapperType::None;
    float tapperValue = 0;             // taps left
    float tapperCoolDownValue = 0;     // seconds of cool-down elapsed
    std::string lastTapperUpdateDT;    // local date text; empty for a tapper never touched
    std::string lastCoolDownUpdateDT;  // local date text
    bool isCoolingDown = false;
};

constexpr auto JsonFieldsOf(const TapperData*) {
    using Engine::Core::JsonField;
    using T = TapperData;
    return std::make_tuple(JsonField("tapperType", &T::tapperType),
                           JsonField("tapperValue", &T::tapperValue),
                           JsonField("tapperCoolDownValue", &T::tapperCoolDownValue),
                           JsonField("lastTapperUpdateDT", &T::lastTapperUpdateDT),
                           JsonField("lastCoolDownUpdateDT", &T::lastCoolDownUpdateDT),
                           JsonField("isCoolingDown", &T::isCoolingDown));
}

}  // namespace Dovrak::IdleGameEngine
