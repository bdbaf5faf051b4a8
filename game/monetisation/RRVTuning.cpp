/*
 * Loads the floating-offer table from JSON and checks related values of the level data, reporting
 * problems as errors rather than exceptions. The table is read into a temporary RRVData, validated
 * as a whole and only then moved into the caller's object. The level check reads no file: it tests
 * values already loaded and uses the path only in its messages.
 */
#include "game/monetisation/RRVTuning.hpp"

#include <cmath>
#include <string>
#include <tuple>

#include "engine/core/JsonRecord.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/data/TuningLoader.hpp"
#include "game/monetisation/RRVData.hpp"

namespace Brawnex::Scripts::Data {

namespace {

// What a designer writes of an entry; `value` and `seconds` are drawn while playing.
constexpr auto AuthoredFieldsOf(const RRV*) {
    using Dovrak::Engine::Core::JsonField;
    // Each key listed here becomes mandatory, because the reader is called with requireAll. The
    // pointer parameter only selects the record type and is not read, so a null pointer will do.
    return std::make_tuple(JsonField("type", &RRV::type), JsonField("mode", &RRV::mode),
                           JsonField("values", &RRV::values),
                           JsonField("secondChoice", &RRV::secondChoice),
                           JsonField("diamondPrice", &RRV::diamondPrice),
                           JsonField("hideDiamondButton", &RRV::hideDiamondButton));
}

// The longest wait between two offers, as long as a remote fixed wait may be.
constexpr std::int32_t kLongestWait = 31536000;

}  // namespace

Platform::Result<void> LoadRRVTuning(const std::filesystem::path& assetsFolder, RRVData& rrvData) {
    using Dovrak::Engine::Core::FromJsonFields;
    using Dovrak::Engine::Core::FromJsonValue;
    using Dovrak::Engine::Core::JsonField;
    const auto file = assetsFolder / "tuning" / "floating_rewards.json";
    const auto j = ReadJsonAsset(file);
    if (!j) {
        return j.error();
    }
    // Filled in place of `rrvData`, so that a failure halfway through the list cannot leave a
    // mixed table behind.
    RRVData read;
    // The field readers report a missing or badly typed key by throwing; the catch below turns
    // that into an error with the file's name.
    try {
        struct Head {
            bool isPrefixed = false;
            RRVType prefixType = RRVType::None;
        } head;
        FromJsonFields(*j, head,
                       std::make_tuple(JsonField("isPrefixed", &Head::isPrefixed),
                                       JsonField("prefixType", &Head::prefixType)),
                       "", /*requireAll=*/true);
        read.isPrefixed = head.isPrefixed;
        read.prefixType = head.prefixType;
        const auto list = j->find("rrvs");
        // The end check has to come first, as a missing key leaves no element to ask for its type.
        if (list == j->end() || !list->is_array()) {
            return Platform::Error{file.string(), "rrvs: missing or not a list"};
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            // The new entry is filled through its reference before the next one is added, since
            // growth may move the entries. The text passed along, such as "rrvs[2]", lets an error
            // name the entry in the same form as Validate.
            FromJsonFields((*list)[i], read.rrvs.emplace_back(),
                           AuthoredFieldsOf(static_cast<const RRV*>(nullptr)),
                           "rrvs[" + std::to_string(i) + "]", /*requireAll=*/true);
        }
    } catch (const std::exception& e) {
        return Platform::Error{file.string(), e.what()};
    }
    if (std::string problem = read.Validate(); !problem.empty()) {
        return Platform::Error{file.string(), std::move(problem)};
    }
    // Only the three authored members are taken over; whatever else the object holds stays as it
    // was.
    rrvData.rrvs = std::move(read.rrvs);
    rrvData.isPrefixed = read.isPrefixed;
    rrvData.prefixType = read.prefixType;
    return {};
}

Platform::Result<void> CheckRRVLevelTuning(const std::filesystem::path& assetsFolder,
                                           const Dovrak::Engine::Editable::LevelCommonData& l) {
    const auto file = (assetsFolder / "tuning" / "level_common.json").string();
    // Together with the next check this keeps both bounds between 0 and the limit: the first is
    // not negative, the second not too long, and the first not above the second.
    if (l.rrvIntervalSeconds1 < 0 || l.rrvIntervalSeconds2 > kLongestWait) {
        return Platform::Error{file, "rrvIntervalSeconds1: the waits lie between 0 and " +
                                         std::to_string(kLongestWait) + " seconds"};
    }
    if (l.rrvIntervalSeconds1 > l.rrvIntervalSeconds2) {
        return Platform::Error{file, "rrvIntervalSeconds1: must not exceed rrvIntervalSeconds2"};
    }
    // NaN would slip through the comparison alone, because `NaN <= 0` is false.
    if (!std::isfinite(l.moveTime) || l.moveTime <= 0) {
        return Platform::Error{file, "moveTime: the crossing takes more than 0 seconds"};
    }
    if (!std::isfinite(l.videott) || l.videott <= 0) {
        return Platform::Error{file,
                               "videott: the time travel of a video lasts more than 0 seconds"};
    }
    if (l.diamondFree.Sign() <= 0) {
        return Platform::Error{file, "diamondFree: a video for diamonds pays more than 0"};
    }
    return {};
}

}  // namespace Brawnex::Scripts::Data
