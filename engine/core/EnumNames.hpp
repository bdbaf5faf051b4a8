// Name tables of the numbered enumerations (notifications, button types):
// one array of (value, name) rows sorted by number, searched both ways.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace Dovrak::Engine::Core {

template <class E>
struct EnumName {
    E value;
    std::string_view name;
};

// Compile-time check that a table can be searched by number.
template <class E, std::size_t N>
constexpr bool SortedByValue(const std::array<EnumName<E>, N>& table) {
    for (std::size_t i = 1; i < N; ++i) {
        if (!(table[i - 1].value < table[i].value)) {
            return false;
        }
    }
    return true;
}

// The name of `value`, or an empty view for a number outside the table.
template <class E, std::size_t N>
constexpr std::string_view NameOf(const std::array<EnumName<E>, N>& table, E value) {
    const auto it = std::lower_bound(table.begin(), table.end(), value,
                                     [](const EnumName<E>& e, E v) { return e.value < v; });
    return it != table.end() && it->value == value ? it->name : std::string_view{};
}

// The value with exactly that name, if there is one.
template <class E, std::size_t N>
constexpr std::optional<E> ValueOf(const std::array<EnumName<E>, N>& table, std::string_view name) {
    for (const EnumName<E>& e : table) {
        if (e.name == name) {
            return e.value;
        }
    }
    return std::nullopt;
}

// Every value of the table, in ascending order of number.
template <class E, std::size_t N>
constexpr std::array<E, N> ValuesOf(const std::array<EnumName<E>, N>& table) {
    std::array<E, N> values{};
    for (std::size_t i = 0; i < N; ++i) {
        values[i] = table[i].value;
    }
    return values;
}

}  // namespace Dovrak::Engine::Core
