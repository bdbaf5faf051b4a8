/*
 * Loads the default remote-configuration entries from the tuning folder and accepts them only as a
 * complete table, with one entry for each kind from kFirstRCType to kLastRCType.
 * LoadRemoteConfigTuning reads and parses the file, ReadRCDefaultValues walks the list, and
 * CheckEntry judges each entry by itself before duplicates are looked for. The first problem ends
 * the work and comes back as an error naming the source and the place, so a caller gets the whole
 * list or none of it.
 */
#include "game/controllers/RCValueDefault.hpp"

#include <set>

#include "game/controllers/RCValueBounds.hpp"
#include "game/controllers/RemoteConfigController.hpp"
#include "platform/core/JsonText.hpp"
#include "platform/core/Storage.hpp"

namespace Brawnex::Scripts::ControllerRelated {

using Dovrak::Engine::Core::JsonRecordError;
using Dovrak::Engine::Core::ReadJson;

// Ties each kind to the one value type its entry must declare. The Integer kinds here are the same
// ones that IntegerRangeFor gives a range, so a new whole-number kind has to be added to both;
// without a range, CheckEntry would accept any intValue for it.
TypeOfValue ValueTypeFor(RCType type) {
    switch (type) {
        case RCType::FSTimerAfterRV:
        case RCType::FSFrquency:
        case RCType::FSLaunchDelay:
        case RCType::FloatingRVFrequency:
        case RCType::DayTimerDuration:
        case RCType::TappersLimit:
        case RCType::TriviaInterval:
            return TypeOfValue::Integer;
        case RCType::AbTest:
        case RCType::TriviaURL:
        case RCType::OfflineRC:
            return TypeOfValue::String;
        case RCType::TriviaOn:
            return TypeOfValue::Bool;
        case RCType::None:
            break;
    }
    return TypeOfValue::None;
}

namespace {

// The first rule the entry breaks, as "<member>: <reason>", or empty.
std::string CheckEntry(const RCValueDefault& entry) {
    // Comes first because ValueTypeFor answers None for a number that is no known kind, and an
    // entry declaring None would then pass the type check below.
    const auto type = static_cast<std::int32_t>(entry.type);
    if (type < kFirstRCType || type > kLastRCType) {
        return "type: must be a kind from " + std::to_string(kFirstRCType) + " to " +
               std::to_string(kLastRCType);
    }
    if (entry.nameOfField.empty()) {
        return "nameOfField: must not be empty";
    }
    if (entry.valueType != ValueTypeFor(entry.type)) {
        return "valueType: must be " +
               std::to_string(static_cast<std::int32_t>(ValueTypeFor(entry.type))) +
               " for this kind";
    }
    // Kinds without a range skip this. A DayTimerDuration of 0, for example, is refused because
    // its range runs from 1 to 604800.
    if (const auto range = IntegerRangeFor(entry.type); range && !range->Holds(entry.intValue)) {
        return "intValue: is " + std::to_string(entry.intValue) + ", must be " + RangeText(*range);
    }
    // This kind carries a whole table as text. It is parsed here only to be checked; the entry
    // keeps the text, and the parsed bands are dropped.
    if (entry.type == RCType::OfflineRC) {
        const auto bands = RemoteConfigController::ParseOfflineWeightInfo(entry.stringValue);
        if (!bands) {
            return "stringValue: " + bands.error().Text();
        }
        if (const std::string problem = CheckOfflineWeightBands(*bands); !problem.empty()) {
            return "stringValue: " + problem;
        }
    }
    return {};
}

}  // namespace

Platform::Result<std::vector<RCValueDefault>> ReadRCDefaultValues(const ReadJson& document,
                                                                  const std::string& source) {
    const auto fail = [&](const std::string& what) { return Platform::Error{source, what}; };
    if (!document.is_object()) {
        return fail("expected an object");
    }
    const auto list = document.find("rcDefaultValues");
    if (list == document.end()) {
        return fail("rcDefaultValues: missing");
    }
    if (!list->is_array()) {
        return fail("rcDefaultValues: expected a list");
    }
    std::vector<RCValueDefault> read;
    std::set<std::string> keys;
    std::set<RCType> kinds;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const std::string path = "rcDefaultValues[" + std::to_string(i) + "]";
        const ReadJson& item = (*list)[i];
        RCValueDefault entry;
        try {
            Dovrak::Engine::Core::FromJsonValue(item, entry, path);
        } catch (const JsonRecordError& e) {
            return fail(e.what());
        }
        // Looked up in the JSON item because the filled entry cannot show whether a value was
        // given or is just the member's default. The value members are not required here;
        // CheckEntry judges whatever the entry holds.
        for (const char* required : {"type", "nameOfField", "valueType"}) {
            if (!item.contains(required)) {
                return fail(path + "." + required + ": missing");
            }
        }
        if (const std::string problem = CheckEntry(entry); !problem.empty()) {
            return fail(path + "." + problem);
        }
        // insert reports false in second when the name is already in the set. The set keeps its
        // own copy, so moving the entry into the list below does not disturb it.
        if (!keys.insert(entry.nameOfField).second) {
            return fail(path + ".nameOfField: \"" + entry.nameOfField + "\" is used twice");
        }
        if (!kinds.insert(entry.type).second) {
            return fail(path + ".type: kind " +
                        std::to_string(static_cast<std::int32_t>(entry.type)) + " is used twice");
        }
        read.push_back(std::move(entry));
    }
    // Kinds are in range and unique by now, so a gap is the one thing left to find. An empty list
    // passes the loop above and is refused here, at the first kind.
    for (std::int32_t kind = kFirstRCType; kind <= kLastRCType; ++kind) {
        if (kinds.count(static_cast<RCType>(kind)) == 0) {
            return fail("rcDefaultValues: no entry of kind " + std::to_string(kind));
        }
    }
    return read;
}

Platform::Result<std::vector<RCValueDefault>> LoadRemoteConfigTuning(
    const std::filesystem::path& assetsFolder) {
    const std::filesystem::path file = assetsFolder / "tuning" / "remote_config.json";
    const auto text = Platform::Storage::ReadAllText(file);
    if (!text) {
        return Platform::Error{file.string(), "cannot be read"};
    }
    const Platform::JsonParseResult parsed = Platform::ParseJsonText(*text);
    if (!parsed.Ok()) {
        return Platform::Error{file.string(), parsed.Describe()};
    }
    // The reader catches only JsonRecordError, and only around FromJsonValue; other standard
    // exceptions become an ordinary error here, so callers have one kind of failure to handle.
    try {
        return ReadRCDefaultValues(*parsed.value, file.string());
    } catch (const std::exception& e) {
        return Platform::Error{file.string(), e.what()};
    }
}

}  // namespace Brawnex::Scripts::ControllerRelated
