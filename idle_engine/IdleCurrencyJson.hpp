// Saved records hold amounts as {"Value": <double>, "Exp": <int>}; this lets nlohmann::json
// (and its ordered variant) read and write them that way.
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "idle_engine/IdleCurrency.hpp"

namespace Dovrak::IdleGameEngine {

template <typename Json>
concept IdleCurrencyJsonType =
    std::same_as<Json, nlohmann::json> || std::same_as<Json, nlohmann::ordered_json>;

// A finite Value reads back to the same bits. NaN and infinities have no JSON number and are
// written as null, which does not read back.
template <IdleCurrencyJsonType Json>
void to_json(Json& json, const IdleCurrency& amount) {
    json = Json{{"Value", amount.Value}, {"Exp", amount.Exp}};
}

// Both keys are required (nlohmann's out_of_range otherwise; type_error for a non-number);
// an Exp beyond 32 bits throws IdleCurrencyOverflow.
template <IdleCurrencyJsonType Json>
void from_json(const Json& json, IdleCurrency& amount) {
    const double value = json.at("Value").template get<double>();
    const auto exp = json.at("Exp").template get<std::int64_t>();
    if (exp < std::numeric_limits<std::int32_t>::min() ||
        exp > std::numeric_limits<std::int32_t>::max()) {
        throw IdleCurrencyOverflow("IdleCurrency: the saved Exp does not fit 32 bits");
    }
    amount = IdleCurrency(value, static_cast<std::int32_t>(exp));
}

}  // namespace Dovrak::IdleGameEngine
