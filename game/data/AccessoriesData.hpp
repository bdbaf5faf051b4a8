// The accessories of the game and their prices.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/JsonRecord.hpp"
#include "engine/editable/CommonData.hpp"
#include "game/data/AccessoryEnums.hpp"

namespace Brawnex::Scripts::Data {

// The authored part of an accessory that saves and migration need.
struct Accessory {
    std::string name;
    AccessoriesType type{};
    std::int32_t price = 0;  // diamonds, or videos still to watch
    AccessoryMode status = AccessoryMode::Locked;
};

constexpr auto JsonFieldsOf(const Accessory*) {
    using Dovrak::Engine::Core::JsonField;
    return std::make_tuple(JsonField("name", &Accessory::name), JsonField("type", &Accessory::type),
                           JsonField("price", &Accessory::price),
                           JsonField("status", &Accessory::status));
}

class AccessoriesData : public Dovrak::Engine::Editable::CommonData {
public:
    AccessoriesData() { type = Dovrak::Engine::Editable::DataType::AccessoriesData; }

    std::vector<Accessory> accessories;

    // The first accessory of that type, or null.
    const Accessory* Find(AccessoriesType accessoryType) const {
        for (const auto& a : accessories) {
            if (a.type == accessoryType) {
                return &a;
            }
        }
        return nullptr;
    }
};

}  // namespace Brawnex::Scripts::Data
