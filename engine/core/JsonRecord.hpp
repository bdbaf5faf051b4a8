// Records that are saved or loaded as JSON list their fields once, in
// declaration order, and get writing and reading from that list:
//
//   struct WeightMilestone { float weight = 0; bool isReported = false; };
//   constexpr auto JsonFieldsOf(const WeightMilestone*) {
//       return std::make_tuple(JsonField("weight", &WeightMilestone::weight),
//                              JsonField("isReported", &WeightMilestone::isReported));
//   }
//
// The function is found by argument-dependent lookup, so it sits beside the
// record in the record's namespace. Writing keeps the declaration order.
// Reading ignores unknown keys, leaves fields whose key is missing as they
// are, and throws JsonRecordError naming the key path on a wrong type.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "idle_engine/IdleCurrency.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/SceneObject.hpp"

namespace Dovrak::Engine::Core {

using WriteJson = nlohmann::ordered_json;  // keeps the declaration order
using ReadJson = nlohmann::json;           // keyed lookups

class JsonRecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class Owner, class T>
struct JsonFieldRef {
    const char* name;
    T Owner::*member;
};

template <class Owner, class T>
constexpr JsonFieldRef<Owner, T> JsonField(const char* name, T Owner::*member) {
    return {name, member};
}

template <class T>
concept JsonRecordType = requires {
    JsonFieldsOf(static_cast<const T*>(nullptr));
};

template <class T, bool = std::is_enum_v<T>>
struct IntegerOf {
    using type = T;
};
template <class T>
struct IntegerOf<T, true> {
    using type = std::underlying_type_t<T>;
};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsSceneRef : std::false_type {};
template <>
struct IsSceneRef<Platform::Ref<Platform::SceneObject>> : std::true_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

namespace JsonDetail {

inline std::string PathOrRecord(const std::string& path) {
    return path.empty() ? std::string("the record") : path;
}

[[noreturn]] inline void Fail(const std::string& path, const char* expected, const ReadJson& j) {
    throw JsonRecordError(PathOrRecord(path) + ": expected " + expected + ", found " +
                          j.type_name());
}

}  // namespace JsonDetail

template <class T>
WriteJson ToJsonValue(const T& value);
template <class T>
void FromJsonValue(const ReadJson& j, T& value, const std::string& path);

// Reads the listed fields of `value` from the object `j`. With `requireAll`, a
// missing key is an error too (tuning files must name every value).
template <class T, class Fields>
void FromJsonFields(const ReadJson& j, T& value, const Fields& fields, const std::string& path,
                    bool requireAll) {
    if (!j.is_object()) {
        JsonDetail::Fail(path, "an object", j);
    }
    std::apply(
        [&](const auto&... field) {
            (
                [&] {
                    const std::string key =
                        path.empty() ? std::string(field.name) : path + "." + field.name;
                    if (const auto it = j.find(field.name); it != j.end()) {
                        FromJsonValue(*it, value.*(field.member), key);
                    } else if (requireAll) {
                        throw JsonRecordError(key + ": missing");
                    }
                }(),
                ...);
        },
        fields);
}

template <class T>
WriteJson ToJsonValue(const T& value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
        return WriteJson(value);
    } else if constexpr (std::is_enum_v<T>) {
        return WriteJson(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T> || std::is_floating_point_v<T>) {
        // A float widens exactly to double, whose shortest text reads back to the same bits.
        return WriteJson(value);
    } else if constexpr (std::is_same_v<T, IdleGameEngine::IdleCurrency>) {
        WriteJson j = WriteJson::object();
        j["Value"] = value.Value;
        j["Exp"] = value.Exp;
        return j;
    } else if constexpr (std::is_same_v<T, Platform::Vector2> ||
                         std::is_same_v<T, Platform::Vector2Int>) {
        WriteJson j = WriteJson::object();
        j["x"] = value.x;
        j["y"] = value.y;
        return j;
    } else if constexpr (IsSceneRef<T>::value) {
        // Scene objects are written by name for readers of the file; they are never read back.
        const Platform::SceneObject* object = value.Get();
        return object != nullptr ? WriteJson(object->name) : WriteJson(nullptr);
    } else if constexpr (IsVector<T>::value) {
        WriteJson j = WriteJson::array();
        for (const auto& item : value) {
            j.push_back(ToJsonValue(item));
        }
        return j;
    } else if constexpr (JsonRecordType<T>) {
        WriteJson j = WriteJson::object();
        std::apply(
            [&](const auto&... field) {
                ((j[field.name] = ToJsonValue(value.*(field.member))), ...);
            },
            JsonFieldsOf(static_cast<const T*>(nullptr)));
        return j;
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this type");
    }
}

template <class T>
void FromJsonValue(const ReadJson& j, T& value, const std::string& path) {
    using JsonDetail::Fail;
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) {
            Fail(path, "true or false", j);
        }
        value = j.get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!j.is_string()) {
            Fail(path, "a text", j);
        }
        value = j.get<std::string>();
    } else if constexpr (std::is_enum_v<T> || std::is_integral_v<T>) {
        using Int = typename IntegerOf<T>::type;
        if (!j.is_number_integer()) {
            Fail(path, "a whole number", j);
        }
        const bool fits = j.is_number_unsigned()
                              ? j.get<std::uint64_t>() <=
                                    static_cast<std::uint64_t>(std::numeric_limits<Int>::max())
                              : j.get<std::int64_t>() >= std::numeric_limits<Int>::min() &&
                                    j.get<std::int64_t>() <= std::numeric_limits<Int>::max();
        if (!fits) {
            Fail(path, "a whole number in range", j);
        }
        value = static_cast<T>(j.get<Int>());
    } else if constexpr (std::is_floating_point_v<T>) {
        if (j.is_null()) {
            // What older writers put for a number that was not finite.
            Platform::Log::Warning(JsonDetail::PathOrRecord(path) +
                                   ": null instead of a number; keeping the default");
            return;
        }
        if (!j.is_number()) {
            Fail(path, "a number", j);
        }
        const double read = j.get<double>();
        if (!std::isfinite(read) ||
            std::fabs(read) > static_cast<double>(std::numeric_limits<T>::max())) {
            Platform::Log::Warning(JsonDetail::PathOrRecord(path) +
                                   ": a number beyond the range of its field; keeping the default");
            return;
        }
        value = static_cast<T>(read);
    } else if constexpr (std::is_same_v<T, IdleGameEngine::IdleCurrency>) {
        // Authored files may write an amount as a plain number.
        if (j.is_number()) {
            value = IdleGameEngine::IdleCurrency(j.get<double>());
            return;
        }
        if (!j.is_object()) {
            Fail(path, "an amount {Value, Exp}", j);
        }
        IdleGameEngine::IdleCurrency read = value;
        if (const auto it = j.find("Value"); it != j.end()) {
            FromJsonValue(*it, read.Value, path + ".Value");
        }
        if (const auto it = j.find("Exp"); it != j.end()) {
            FromJsonValue(*it, read.Exp, path + ".Exp");
        }
        value = read;
    } else if constexpr (std::is_same_v<T, Platform::Vector2> ||
                         std::is_same_v<T, Platform::Vector2Int>) {
        if (!j.is_object()) {
            Fail(path, "a vector {x, y}", j);
        }
        if (const auto it = j.find("x"); it != j.end()) {
            FromJsonValue(*it, value.x, path + ".x");
        }
        if (const auto it = j.find("y"); it != j.end()) {
            FromJsonValue(*it, value.y, path + ".y");
        }
    } else if constexpr (IsSceneRef<T>::value) {
        (void)j;  // scene references come from the scene, not from the file
    } else if constexpr (IsVector<T>::value) {
        if (j.is_null()) {
            value.clear();
            return;
        }
        if (!j.is_array()) {
            Fail(path, "a list", j);
        }
        T items;
        items.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            typename T::value_type item{};
            FromJsonValue(j[i], item, path + "[" + std::to_string(i) + "]");
            items.push_back(std::move(item));
        }
        value = std::move(items);
    } else if constexpr (JsonRecordType<T>) {
        FromJsonFields(j, value, JsonFieldsOf(static_cast<const T*>(nullptr)), path, false);
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this type");
    }
}

namespace JsonDetail {

inline void AppendString(std::string& out, std::string_view text) {
    out.push_back('"');
    // Runs of plain characters are copied whole; the save is mostly such runs.
    std::size_t plain = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20) {
            continue;
        }
        out.append(text.data() + plain, i - plain);
        plain = i + 1;
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default: {
                static constexpr char kHex[] = "0123456789abcdef";
                out += "\\u00";
                out.push_back(kHex[(c >> 4) & 0xF]);
                out.push_back(kHex[c & 0xF]);
            }
        }
    }
    out.append(text.data() + plain, text.size() - plain);
    out.push_back('"');
}

// Shortest text that reads back to the same double. Callers write a default
// in place of a value that is not finite; 0 is the last guard.
inline void AppendNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out.push_back('0');
        return;
    }
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

template <class Int>
void AppendInteger(std::string& out, Int value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// Where the writer is in the record, kept on the stack and turned into text
// only when a value has to be replaced.
struct WritePath {
    const WritePath* parent = nullptr;
    const char* name = nullptr;  // a field, or null for a list item
    std::size_t index = 0;
};

inline std::string PathText(const WritePath* at) {
    if (at == nullptr) {
        return "the record";
    }
    const std::string text = at->parent != nullptr ? PathText(at->parent) : std::string();
    if (at->name != nullptr) {
        return text.empty() ? std::string(at->name) : text + "." + at->name;
    }
    return text + "[" + std::to_string(at->index) + "]";
}

template <class T>
bool IsFiniteValue(const T& value) {
    if constexpr (std::is_floating_point_v<T>) {
        return std::isfinite(value);
    } else if constexpr (std::is_same_v<T, IdleGameEngine::IdleCurrency>) {
        return std::isfinite(value.Value);
    } else if constexpr (std::is_same_v<T, Platform::Vector2>) {
        return std::isfinite(value.x) && std::isfinite(value.y);
    } else {
        return true;
    }
}

inline void LogReplaced(const WritePath* at) {
    Platform::Log::Warning(PathText(at) +
                           ": not a finite number; the save holds the default instead");
}

// A record with every field at its default, to write in place of a bad value.
template <class T>
const T& Defaults() {
    static const T defaults{};
    return defaults;
}

}  // namespace JsonDetail

template <class T>
void AppendJson(std::string& out, const T& value, const JsonDetail::WritePath* at);

// Writes the JSON text of `value` straight into `out`, without building a
// document first; the same text as ToJsonValue(value).dump() in meaning.
template <class T>
void AppendJson(std::string& out, const T& value) {
    AppendJson(out, value, nullptr);
}

template <class T>
void AppendJson(std::string& out, const T& value, const JsonDetail::WritePath* at) {
    using JsonDetail::IsFiniteValue;
    using JsonDetail::LogReplaced;
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_same_v<T, std::string>) {
        JsonDetail::AppendString(out, value);
    } else if constexpr (std::is_enum_v<T>) {
        JsonDetail::AppendInteger(out, static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        JsonDetail::AppendInteger(out, value);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) {
            LogReplaced(at);
        }
        // A float widens exactly to double, whose shortest text reads back to the same bits.
        JsonDetail::AppendNumber(out, static_cast<double>(value));
    } else if constexpr (std::is_same_v<T, IdleGameEngine::IdleCurrency>) {
        if (!IsFiniteValue(value)) {
            LogReplaced(at);
            out += "{\"Value\":0,\"Exp\":0}";
            return;
        }
        out += "{\"Value\":";
        JsonDetail::AppendNumber(out, value.Value);
        out += ",\"Exp\":";
        JsonDetail::AppendInteger(out, value.Exp);
        out.push_back('}');
    } else if constexpr (std::is_same_v<T, Platform::Vector2> ||
                         std::is_same_v<T, Platform::Vector2Int>) {
        const JsonDetail::WritePath x{at, "x"};
        const JsonDetail::WritePath y{at, "y"};
        out += "{\"x\":";
        AppendJson(out, value.x, &x);
        out += ",\"y\":";
        AppendJson(out, value.y, &y);
        out.push_back('}');
    } else if constexpr (IsSceneRef<T>::value) {
        const Platform::SceneObject* object = value.Get();
        if (object != nullptr) {
            JsonDetail::AppendString(out, object->name);
        } else {
            out += "null";
        }
    } else if constexpr (IsVector<T>::value) {
        out.push_back('[');
        std::size_t index = 0;
        for (const auto& item : value) {
            if (index != 0) {
                out.push_back(',');
            }
            const JsonDetail::WritePath itemAt{at, nullptr, index++};
            AppendJson(out, static_cast<const typename T::value_type&>(item), &itemAt);
        }
        out.push_back(']');
    } else if constexpr (JsonRecordType<T>) {
        out.push_back('{');
        bool first = true;
        std::apply(
            [&](const auto&... field) {
                (
                    [&] {
                        if (!first) {
                            out.push_back(',');
                        }
                        first = false;
                        JsonDetail::AppendString(out, field.name);
                        out.push_back(':');
                        const JsonDetail::WritePath fieldAt{at, field.name};
                        const auto& member = value.*(field.member);
                        if (!IsFiniteValue(member)) {
                            // The field's own default, not a blank number.
                            LogReplaced(&fieldAt);
                            AppendJson(out, JsonDetail::Defaults<T>().*(field.member), &fieldAt);
                        } else {
                            AppendJson(out, member, &fieldAt);
                        }
                    }(),
                    ...);
            },
            JsonFieldsOf(static_cast<const T*>(nullptr)));
        out.push_back('}');
    } else {
        static_assert(sizeof(T) == 0, "no JSON form for this type");
    }
}

// The record as compact JSON text, fields in declaration order.
template <JsonRecordType T>
std::string ToJsonText(const T& record) {
    std::string out;
    out.reserve(4096);
    AppendJson(out, record);
    return out;
}

// Reads `text` into `record`; throws JsonRecordError for text that is not JSON
// or a value of the wrong type (the record may then be partly filled).
template <JsonRecordType T>
void FromJsonText(const std::string& text, T& record) {
    ReadJson j = ReadJson::parse(text, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) {
        throw JsonRecordError("not JSON text");
    }
    FromJsonValue(j, record, std::string());
}

}  // namespace Dovrak::Engine::Core
