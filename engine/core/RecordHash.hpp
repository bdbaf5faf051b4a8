// A 64-bit hash of a saved record's values, walked from the same field lists
// that write it, so it changes whenever the written text would. Much cheaper
// than writing the text (no number formatting): it decides whether a save is
// needed at all. Not for anything that must resist a chosen collision.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <tuple>
#include <type_traits>

#include "engine/core/JsonRecord.hpp"

namespace Dovrak::Engine::Core {

class RecordHasher {
public:
    void Word(std::uint64_t x) {
        // Multiply-xorshift mixing: every input bit reaches the whole state.
        h_ = (h_ ^ x) * 0x9E3779B97F4A7C15ull;
        h_ ^= h_ >> 32;
    }
    void Bytes(const std::string& text) {
        Word(text.size());
        std::size_t i = 0;
        for (; i + 8 <= text.size(); i += 8) {
            std::uint64_t chunk;
            std::memcpy(&chunk, text.data() + i, 8);
            Word(chunk);
        }
        if (i < text.size()) {
            std::uint64_t chunk = 0;
            std::memcpy(&chunk, text.data() + i, text.size() - i);
            Word(chunk);
        }
    }
    std::uint64_t Value() const { return h_; }

private:
    std::uint64_t h_ = 0xCBF29CE484222325ull;
};

template <class T>
void HashValue(RecordHasher& hasher, const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_enum_v<T> || std::is_integral_v<T>) {
        hasher.Word(static_cast<std::uint64_t>(value));
    } else if constexpr (std::is_same_v<T, float>) {
        hasher.Word(std::bit_cast<std::uint32_t>(value));
    } else if constexpr (std::is_same_v<T, double>) {
        hasher.Word(std::bit_cast<std::uint64_t>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        hasher.Bytes(value);
    } else if constexpr (std::is_same_v<T, IdleGameEngine::IdleCurrency>) {
        HashValue(hasher, value.Value);
        HashValue(hasher, value.Exp);
    } else if constexpr (std::is_same_v<T, Platform::Vector2> ||
                         std::is_same_v<T, Platform::Vector2Int>) {
        HashValue(hasher, value.x);
        HashValue(hasher, value.y);
    } else if constexpr (IsSceneRef<T>::value) {
        // Written by name; the object stands for its name here.
        hasher.Word(reinterpret_cast<std::uintptr_t>(value.Get()));
    } else if constexpr (IsVector<T>::value) {
        hasher.Word(value.size());
        for (const auto& item : value) {
            HashValue(hasher, static_cast<const typename T::value_type&>(item));
        }
    } else if constexpr (JsonRecordType<T>) {
        std::apply([&](const auto&... field) { (HashValue(hasher, value.*(field.member)), ...); },
                   JsonFieldsOf(static_cast<const T*>(nullptr)));
    } else {
        static_assert(sizeof(T) == 0, "no hash for this type");
    }
}

template <JsonRecordType T>
std::uint64_t HashOfRecord(const T& record) {
    RecordHasher hasher;
    HashValue(hasher, record);
    return hasher.Value();
}

}  // namespace Dovrak::Engine::Core
