// The picture of each accessory, for the cards and the character.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/JsonRecord.hpp"
#include "engine/editable/CommonData.hpp"
#include "game/data/AccessoryEnums.hpp"

namespace Brawnex::Scripts::Data {

struct AccessoryImage {
    AccessoriesType type{};
    std::string imageOfAccessory;  // sprite id
};

constexpr auto JsonFieldsOf(const AccessoryImage*) {
    using Dovrak::Engine::Core::JsonField;
    return std::make_tuple(JsonField("type", &AccessoryImage::type),
                           JsonField("imageOfAccessory", &AccessoryImage::imageOfAccessory));
}

class AccessoriesViewData : public Dovrak::Engine::Editable::CommonData {
public:
    AccessoriesViewData() { type = Dovrak::Engine::Editable::DataType::AccessoriesViewData; }

    std::vector<AccessoryImage> images;

    // The picture of the first image of that type, or null.
    const std::string* GetCorrectAccessory(AccessoriesType accessoryType) const {
        for (const auto& image : images) {
            if (image.type == accessoryType) {
                return &image.imageOfAccessory;
            }
        }
        return nullptr;
    }
};

}  // namespace Brawnex::Scripts::Data
