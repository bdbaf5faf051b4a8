// The authored floating rewarded offers, and the draw of the next one to show.
#pragma once

#include <string>
#include <vector>

#include "engine/editable/CommonData.hpp"
#include "game/data/RRV.hpp"
#include "game/data/RewardEnums.hpp"
#include "idle_engine/IdleEnums.hpp"

namespace Platform {
class Random;
}

namespace Brawnex::Scripts::Data {

class RRVData : public Dovrak::Engine::Editable::CommonData {
public:
    RRVData() { type = Dovrak::Engine::Editable::DataType::RRVData; }

    std::vector<RRV> rrvs;
    bool isPrefixed = false;  // every offer is of `prefixType`
    RRVType prefixType = RRVType::None;

    // The type of the next offer on the current level, drawn with the game's
    // random source, never `currentRRV` of the level data while another type
    // is offered in the level's mode. See the overload.
    RRVType GetNextRRV();

    // The type of the next offer on levels of `mode`, uniform over the entries
    // of that mode but never `current` when another type is offered there (so
    // one available type is taken again); `prefixType` instead when
    // `isPrefixed`. The chosen entry's `value` and `seconds` are drawn from
    // its candidates. None, with a log, when the mode has no entry (or the
    // prefixed type none).
    RRVType GetNextRRV(Dovrak::IdleGameEngine::IdleLevelType mode, RRVType current,
                       Platform::Random& random);

    // The first entry of `rrvType`, whatever its mode, or null.
    RRV* GetCorrectRRV(RRVType rrvType);
    const RRV* GetCorrectRRV(RRVType rrvType) const;

    // The first rule the table breaks, as "key: reason", or empty: each entry
    // a known type and mode, at least one candidate amount and duration, no
    // negative amount, a diamond price above 0 unless the diamond button is
    // hidden; a type at most once per mode, and again in the other mode only
    // with the same values (the first entry of a type is the one paid); two
    // types offered in each mode; a prefixed type the table has.
    std::string Validate() const;
};

// True for the named floating-reward types.
constexpr bool IsKnownRRVType(RRVType rrvType) {
    return rrvType >= RRVType::Hydration && rrvType <= RRVType::TimeTravel;
}

// Whether the offer's amount is its duration (a boost) rather than its value (a gift or a fill).
constexpr bool IsTimedRRV(RRVType rrvType) {
    return rrvType == RRVType::Stamina || rrvType == RRVType::Energy || rrvType == RRVType::Speed ||
           rrvType == RRVType::Power;
}

}  // namespace Brawnex::Scripts::Data
