/*
 * Chooses the next floating offer from the authored table and checks that table's rules. The draw
 * goes by level mode and leaves out the current type where it can, then writes an amount and a
 * duration into the chosen entry itself. Callers get only the type back and fetch the entry
 * through GetCorrectRRV. That lookup ignores the mode, so two entries of one type share the first
 * one's draw, and Validate insists that they agree.
 */
#include "game/monetisation/RRVData.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Runtime.hpp"

namespace Brawnex::Scripts::Data {

namespace Idle = Dovrak::IdleGameEngine;
using Dovrak::Utilities::D;

namespace {

// Draws one candidate uniformly; the upper bound of Range is exclusive, so the size itself is
// never an index. An empty list returns `kept`, and a single candidate is taken without using up a
// random number.
std::int32_t Pick(const std::vector<std::int32_t>& candidates, std::int32_t kept,
                  Platform::Random& random) {
    if (candidates.empty()) {
        return kept;
    }
    if (candidates.size() == 1) {
        return candidates.front();
    }
    const auto at = random.Range(0, static_cast<std::int32_t>(candidates.size()));
    return candidates[static_cast<std::size_t>(at)];
}

std::string TypeText(RRVType rrvType) {
    return std::to_string(static_cast<std::int32_t>(rrvType));
}

}  // namespace

RRVType RRVData::GetNextRRV() {
    auto* app = App();
    const Idle::IdleLevel* level = app->GetIdleData()->GetCurrentLevel();
    if (level == nullptr) {
        D::LogWarning("no current level: no floating offer", this);
        return RRVType::None;
    }
    return GetNextRRV(level->mode, app->GetLevelData()->currentRRV, GetRuntime().GetRandom());
}

RRVType RRVData::GetNextRRV(Idle::IdleLevelType mode, RRVType current, Platform::Random& random) {
    // Drawn among the other types only: a redraw until the type differs
    // would never end where the mode offers a single type.
    std::vector<RRVType> offered;
    // For entries Stamina, Energy and Speed with Energy as the current type, `offered` holds all
    // three and `others` holds Stamina and Speed. When the current type is None, the two lists are
    // the same.
    std::vector<RRVType> others;
    for (const RRV& entry : rrvs) {
        if (entry.mode == mode) {
            offered.push_back(entry.type);
            if (entry.type != current) {
                others.push_back(entry.type);
            }
        }
    }
    if (offered.empty()) {
        D::LogWarning("no floating offer is authored for mode " +
                          std::to_string(static_cast<std::int32_t>(mode)) + ": none is offered",
                      this);
        return RRVType::None;
    }
    // `others` is empty when the mode's only type is the current one, and that type is then
    // offered again.
    const std::vector<RRVType>& pool = others.empty() ? offered : others;
    RRVType next = pool[static_cast<std::size_t>(
        pool.size() == 1 ? 0 : random.Range(0, static_cast<std::int32_t>(pool.size())))];
    // Applied after the mode check above, so a mode without entries still yields None. The
    // prefixed type itself may belong to the other mode.
    if (isPrefixed) {
        next = prefixType;
    }
    // A type drawn from the pool has an entry by construction, so only a prefixed type can fail
    // here.
    RRV* entry = GetCorrectRRV(next);
    if (entry == nullptr) {
        D::LogWarning(
            "the floating offer of type " + TypeText(next) + " has no entry: none is offered",
            this);
        return RRVType::None;
    }
    // Stored in the table rather than returned, so a later lookup of the type, as on a tap, finds
    // the same amount and duration until the type is drawn again. An entry with no candidates
    // keeps what it had.
    entry->value = Pick(entry->values, entry->value, random);
    entry->seconds = Pick(entry->secondChoice, entry->seconds, random);
    return next;
}

// The pointer leads into `rrvs` and goes stale once that vector grows or is replaced.
RRV* RRVData::GetCorrectRRV(RRVType rrvType) {
    const auto found = std::find_if(rrvs.begin(), rrvs.end(),
                                    [&](const RRV& entry) { return entry.type == rrvType; });
    return found != rrvs.end() ? &*found : nullptr;
}

const RRV* RRVData::GetCorrectRRV(RRVType rrvType) const {
    // The cast picks the non-const overload, which changes nothing; without it this function would
    // call itself without end.
    return const_cast<RRVData*>(this)->GetCorrectRRV(rrvType);
}

// Stops at the first broken rule, so a table with several faults reports them one at a time. The
// checks of a single entry come before those that compare entries, and the later ones build on
// them.
std::string RRVData::Validate() const {
    for (std::size_t i = 0; i < rrvs.size(); ++i) {
        const RRV& e = rrvs[i];
        const std::string at = "rrvs[" + std::to_string(i) + "]";
        // Refuses None as well, which lies outside the named range.
        if (!IsKnownRRVType(e.type)) {
            return at + ".type: is " + TypeText(e.type) +
                   ", must be a floating-reward type (1 to 8)";
        }
        if (e.mode != Idle::IdleLevelType::FatBurning &&
            e.mode != Idle::IdleLevelType::MuscleBuilding) {
            return at + ".mode: must be 0 (fat burning) or 1 (muscle building)";
        }
        if (e.values.empty()) {
            return at + ".values: needs at least one amount";
        }
        if (e.secondChoice.empty()) {
            return at + ".secondChoice: needs at least one duration";
        }
        // An amount of 0 passes, unlike a duration of 0 below.
        const auto negative = [](std::int32_t v) { return v < 0; };
        if (std::any_of(e.values.begin(), e.values.end(), negative)) {
            return at + ".values: amounts must not be negative";
        }
        // A boost runs for its duration; the gifts run theirs before the next wait starts.
        if (std::any_of(e.secondChoice.begin(), e.secondChoice.end(),
                        [](std::int32_t s) { return s <= 0; })) {
            return at + ".secondChoice: durations must be above 0";
        }
        // A price of 0 passes only with the button hidden, and a negative price fails either way.
        if (e.diamondPrice < 0 || (!e.hideDiamondButton && e.diamondPrice == 0)) {
            return at + ".diamondPrice: must be above 0 while the diamond button shows";
        }
        // Looking only at earlier entries compares each pair once and lets the message name the
        // entry that takes precedence.
        for (std::size_t k = 0; k < i; ++k) {
            const RRV& earlier = rrvs[k];
            if (earlier.type != e.type) {
                continue;
            }
            if (earlier.mode == e.mode) {
                return at + ".type: type " + TypeText(e.type) + " is offered twice in mode " +
                       std::to_string(static_cast<std::int32_t>(e.mode));
            }
            if (earlier.values != e.values || earlier.secondChoice != e.secondChoice ||
                earlier.diamondPrice != e.diamondPrice ||
                earlier.hideDiamondButton != e.hideDiamondButton) {
                return at + ": differs from rrvs[" + std::to_string(k) + "] of the same type " +
                       TypeText(e.type) + "; the offer always takes the first entry of a type";
            }
        }
    }
    for (const Idle::IdleLevelType mode :
         {Idle::IdleLevelType::FatBurning, Idle::IdleLevelType::MuscleBuilding}) {
        const auto count =
            std::count_if(rrvs.begin(), rrvs.end(), [&](const RRV& e) { return e.mode == mode; });
        // Counting entries is enough to count types, because a type repeated within a mode was
        // refused above.
        if (count < 2) {
            return "rrvs: mode " + std::to_string(static_cast<std::int32_t>(mode)) + " offers " +
                   std::to_string(count) +
                   " type(s); two are needed, as no offer follows one of "
                   "its own type";
        }
    }
    // `prefixType` is not checked while `isPrefixed` is false, as the draw does not read it then.
    if (isPrefixed && GetCorrectRRV(prefixType) == nullptr) {
        return "prefixType: type " + TypeText(prefixType) + " has no entry in rrvs";
    }
    return {};
}

}  // namespace Brawnex::Scripts::Data
