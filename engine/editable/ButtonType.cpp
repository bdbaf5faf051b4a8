/*
 * Builds the table behind the name lookups from the same list that defines the enumeration, so
 * names and values can't drift apart.
 */
#include "engine/editable/ButtonType.hpp"

#include <array>

#include "engine/core/EnumNames.hpp"

namespace Dovrak::Engine::Editable {
namespace {

using Core::EnumName;
using Core::SortedByValue;
using Core::ValuesOf;

constexpr auto kEntries = std::to_array<EnumName<ButtonType>>({
#define BUTTON_TYPE(name, number) EnumName<ButtonType>{ButtonType::name, #name},
#include "engine/editable/ButtonTypeList.inc"
#undef BUTTON_TYPE
});

// An entry added out of numeric order in the list stops the build here, before a lookup could miss
// it.
static_assert(SortedByValue(kEntries), "the table is searched by number");

constexpr auto kValues = ValuesOf(kEntries);

}  // namespace

std::string_view ButtonTypeName(ButtonType button) {
    return Core::NameOf(kEntries, button);
}

std::optional<ButtonType> ButtonTypeFromName(std::string_view name) {
    return Core::ValueOf(kEntries, name);
}

std::span<const ButtonType> AllButtonTypes() {
    return kValues;
}

}  // namespace Dovrak::Engine::Editable
