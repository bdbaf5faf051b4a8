// The motivational quotes shown between exercises.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/core/JsonRecord.hpp"

namespace Brawnex::Scripts::Data {

struct Quote {
    std::string quote;
};

struct QuoteData {
    std::vector<Quote> quotes;
};

constexpr auto JsonFieldsOf(const Quote*) {
    return std::make_tuple(Dovrak::Engine::Core::JsonField("quote", &Quote::quote));
}
// With the field list of Quote this gives the shape {"quotes": [{"quote": "text"}]}: each quote is
// an object with one field, not a bare string.
constexpr auto JsonFieldsOf(const QuoteData*) {
    return std::make_tuple(Dovrak::Engine::Core::JsonField("quotes", &QuoteData::quotes));
}

}  // namespace Brawnex::Scripts::Data
