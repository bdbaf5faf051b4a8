/*
 * Walks an authored accessory catalogue entry by entry and stops at the first broken rule, giving
 * back its place and reason, or an empty string when every entry passes. The catalogue itself is
 * left unchanged. Within the loop the type is settled first, because the duplicate test and the
 * take-off list both compare against it.
 */
#include "game/data/AccessoriesData.hpp"

#include <algorithm>
#include <cmath>

namespace Brawnex::Scripts::Data {

namespace {

// An enum can hold a number that has no enumerator, so the range is tested on the integer. Both
// ends count: 13 passes for 1 to 13, 0 does not.
template <class E>
bool Within(E value, int low, int high) {
    const auto n = static_cast<int>(value);
    return n >= low && n <= high;
}

}  // namespace

std::string AccessoriesData::Check() const {
    for (std::size_t i = 0; i < accessories.size(); ++i) {
        const Accessory& a = accessories[i];
        const std::string at = "accessories[" + std::to_string(i) + "].";
        if (!Within(a.type, 1, 13)) {
            return at + "type: must be an AccessoriesType (1 to 13)";
        }
        // The lookup returns the first entry of a type, so another index means an earlier
        // duplicate: with Belt at 2 and 5, entry 5 gets 2 back and is refused.
        if (GetAccessoryIndex(a.type) != static_cast<std::int32_t>(i)) {
            return at + "type: " + std::to_string(static_cast<int>(a.type)) +
                   " is already the type of accessories[" +
                   std::to_string(GetAccessoryIndex(a.type)) + "]";
        }
        if (!Within(a.mode, 0, 1)) {
            return at + "mode: must be an IdleLevelType (0 fat burning, 1 muscle building)";
        }
        if (!Within(a.priceType, 0, 2)) {
            return at + "priceType: must be 0 (free), 1 (diamonds) or 2 (videos)";
        }
        if (a.price < 0) {
            return at + "price: must not be negative";
        }
        // Nothing could ever pay it: it would stay unclaimed for good.
        if (a.priceType == AccessoriesPaymentType::None && a.price != 0) {
            return at + "price: a free accessory (priceType 0) must cost 0";
        }
        if (!Within(a.tracker, 0, 12)) {
            return at + "tracker: must be an AccessoriesTracker (0 to 12)";
        }
        // A NaN threshold would make every ordered comparison with it false.
        if (!std::isfinite(a.fValue)) {
            return at + "fValue: must be a finite number";
        }
        if (!Within(a.status, 0, 3)) {
            return at + "status: must be an AccessoryMode (0 to 3)";
        }
        for (std::size_t k = 0; k < a.unequipAccessories.size(); ++k) {
            const AccessoriesType other = a.unequipAccessories[k];
            const std::string key = at + "unequipAccessories[" + std::to_string(k) + "]";
            if (!Within(other, 1, 13)) {
                return key + ": must be an AccessoriesType (1 to 13)";
            }
            if (other == a.type) {
                return key + ": an accessory cannot take itself off";
            }
        }
    }
    return {};
}

}  // namespace Brawnex::Scripts::Data
