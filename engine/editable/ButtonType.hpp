// What each button of the interface stands for. A press hands this value to
// the button controller, which turns it into notifications; scene data and
// scripts name buttons by these numbers and names, so none is ever renumbered.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace Dovrak::Engine::Editable {

// 0 to 173, then 2000 to 2003.
enum class ButtonType : std::int32_t {
#define BUTTON_TYPE(name, number) name = number,
#include "engine/editable/ButtonTypeList.inc"
#undef BUTTON_TYPE
};

// The name of a button type ("TreadmillUpgrade"), or an empty view for a number outside the table.
std::string_view ButtonTypeName(ButtonType button);
// The button type with that exact (case-sensitive) name, if there is one.
std::optional<ButtonType> ButtonTypeFromName(std::string_view name);
// Every button type in ascending order of number.
std::span<const ButtonType> AllButtonTypes();

}  // namespace Dovrak::Engine::Editable
