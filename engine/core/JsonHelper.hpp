// Top-level arrays as JSON: wrapped in an object with the one key "Items".
#pragma once

#include <string>
#include <vector>

#include "engine/core/JsonRecord.hpp"

namespace Dovrak::Engine::Core {

class JsonHelper {
public:
    template <class T>
    static std::string ToJson(const std::vector<T>& items, bool prettyPrint = false) {
        WriteJson j = WriteJson::object();
        j["Items"] = ToJsonValue(items);
        return prettyPrint ? j.dump(4) : j.dump();
    }
    template <class T>
    static std::string ToJsonList(const std::vector<T>& items, bool prettyPrint = false) {
        return ToJson(items, prettyPrint);
    }

    // Throws JsonRecordError for text that is not such an object.
    template <class T>
    static std::vector<T> FromJson(const std::string& text) {
        const ReadJson j = ReadJson::parse(text, nullptr, /*allow_exceptions=*/false);
        if (!j.is_object() || !j.contains("Items")) {
            throw JsonRecordError("not an object with \"Items\"");
        }
        std::vector<T> items;
        FromJsonValue(j["Items"], items, "Items");
        return items;
    }
    template <class T>
    static std::vector<T> FromJsonList(const std::string& text) {
        return FromJson<T>(text);
    }
};

}  // namespace Dovrak::Engine::Core
