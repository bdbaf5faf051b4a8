// The authored catalogue of accessories: what each costs, which milestone earns
// it and which others it takes off. Statuses and prices are the current
// client's, mapped in from its save list whenever play starts or the client
// changes.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/JsonRecord.hpp"
#include "engine/editable/CommonData.hpp"
#include "game/data/AccessoryEnums.hpp"
#include "idle_engine/IdleCurrency.hpp"
#include "idle_engine/IdleEnums.hpp"

namespace Brawnex::Scripts::Data {

struct Accessory {
    std::string name;
    AccessoriesType type{};
    Dovrak::IdleGameEngine::IdleLevelType mode{};  // the tab that lists it
    AccessoriesPaymentType priceType = AccessoriesPaymentType::None;
    std::int32_t price = 0;  // diamonds, or videos still to watch; 0 is free
    AccessoriesTracker tracker = AccessoriesTracker::None;
    std::string unlockCondition;                      // shown while locked
    float fValue = 0;                                 // the tracker's threshold
    std::vector<AccessoriesType> unequipAccessories;  // taken off when this one is put on
    AccessoryMode status = AccessoryMode::Locked;
    // Run time, recomputed every second while locked and never saved.
    float currentPercentage = 0;  // progress 0..1
    bool hasCurrentPercentageIC = false;
    Dovrak::IdleGameEngine::IdleCurrency currentPercentageIC;  // progress as an idle amount
};

// The authored fields; the progress fields are run time only.
constexpr auto JsonFieldsOf(const Accessory*) {
    using Dovrak::Engine::Core::JsonField;
    using A = Accessory;
    return std::make_tuple(
        JsonField("name", &A::name), JsonField("type", &A::type), JsonField("mode", &A::mode),
        JsonField("priceType", &A::priceType), JsonField("price", &A::price),
        JsonField("tracker", &A::tracker), JsonField("unlockCondition", &A::unlockCondition),
        JsonField("fValue", &A::fValue), JsonField("unequipAccessories", &A::unequipAccessories),
        JsonField("status", &A::status));
}

class AccessoriesData : public Dovrak::Engine::Editable::CommonData {
public:
    AccessoriesData() { type = Dovrak::Engine::Editable::DataType::AccessoriesData; }

    std::vector<Accessory> accessories;

    // The first accessory of that type, or null.
    Accessory* GetCorrectAccessory(AccessoriesType accessoryType) {
        for (auto& a : accessories) {
            if (a.type == accessoryType) {
                return &a;
            }
        }
        return nullptr;
    }
    const Accessory* GetCorrectAccessory(AccessoriesType accessoryType) const {
        return const_cast<AccessoriesData*>(this)->GetCorrectAccessory(accessoryType);
    }
    const Accessory* Find(AccessoriesType accessoryType) const {
        return GetCorrectAccessory(accessoryType);
    }
    // Its index in the catalogue, or -1.
    std::int32_t GetAccessoryIndex(AccessoriesType accessoryType) const {
        for (std::size_t i = 0; i < accessories.size(); ++i) {
            if (accessories[i].type == accessoryType) {
                return static_cast<std::int32_t>(i);
            }
        }
        return -1;
    }

    // The first authored value that cannot make a working catalogue, as
    // "accessories[i].key: reason", or empty.
    std::string Check() const;
};

}  // namespace Brawnex::Scripts::Data
