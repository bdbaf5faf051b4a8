// The authored remote-configuration defaults: the shipped file loads and
// names every kind once; broken documents give an error naming the file and
// the key.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/controllers/RCValueDefault.hpp"
#include "game/controllers/RemoteConfigController.hpp"

namespace {

using Brawnex::Scripts::ControllerRelated::LoadRemoteConfigTuning;
using Brawnex::Scripts::ControllerRelated::RCType;
using Brawnex::Scripts::ControllerRelated::RCValueDefault;
using Brawnex::Scripts::ControllerRelated::ReadRCDefaultValues;
using Brawnex::Scripts::ControllerRelated::RemoteConfigController;
using Brawnex::Scripts::ControllerRelated::TypeOfValue;
using Brawnex::Scripts::ControllerRelated::ValueTypeFor;
using Dovrak::Engine::Core::ReadJson;

// Feeds the remote-configuration reader in two ways: LoadRemoteConfigTuning reads the file below
// an assets folder, while ReadRCDefaultValues takes a parsed document and the name to use in its
// errors. The broken cases come from Document, which starts from eleven valid entries and swaps or
// adds one, so a failure can be traced to that entry. A good document yields one value for each of
// the eleven kinds; a bad one yields an error whose text starts with the file name.
TEST(RemoteConfigTuning, ShippedFileHasEveryKindOnce) {
    const auto loaded = LoadRemoteConfigTuning(BRAWNEX_TEST_ASSETS);
    ASSERT_TRUE(loaded) << loaded.error().Text();
    const std::vector<RCValueDefault>& values = *loaded;
    ASSERT_EQ(values.size(), 11u);
    std::set<RCType> kinds;
    // Eleven values that leave eleven distinct kinds in the set mean that no kind appears twice.
    for (const RCValueDefault& v : values) {
        kinds.insert(v.type);
        EXPECT_EQ(v.valueType, ValueTypeFor(v.type)) << v.nameOfField;
    }
    EXPECT_EQ(kinds.size(), 11u);
    for (const RCValueDefault& v : values) {
        // This kind's string is a JSON document in itself, so it is also run through the
        // controller's own parser and must hold at least one band.
        if (v.type == RCType::OfflineRC) {
            const auto bands = RemoteConfigController::ParseOfflineWeightInfo(v.stringValue);
            ASSERT_TRUE(bands) << bands.error().Text();
            EXPECT_FALSE(bands->empty());
        }
    }
}

TEST(RemoteConfigTuning, MissingFileIsNamed) {
    const auto loaded = LoadRemoteConfigTuning("/nonexistent-assets");
    ASSERT_FALSE(loaded);
    // The file name is looked for in `where`, the part of the error that tells the place, and not
    // in its description.
    EXPECT_NE(loaded.error().where.find("remote_config.json"), std::string::npos)
        << loaded.error().Text();
}

// A valid document with entry `index` replaced by `entry` (or appended when past the end).
std::string Document(std::size_t index, const std::string& entry) {
    // Entry i holds kind i + 1, so index 0 is kind 1 and index 10 is kind 11. The cases below rely
    // on that order when they pick an index.
    std::vector<std::string> entries = {
        R"({"type":1,"nameOfField":"k1","valueType":1,"intValue":10})",
        R"({"type":2,"nameOfField":"k2","valueType":1,"intValue":10})",
        R"({"type":3,"nameOfField":"k3","valueType":1,"intValue":10})",
        R"({"type":4,"nameOfField":"k4","valueType":1,"intValue":0})",
        R"({"type":5,"nameOfField":"k5","valueType":1,"intValue":600})",
        R"({"type":6,"nameOfField":"k6","valueType":1,"intValue":100})",
        R"({"type":7,"nameOfField":"k7","valueType":3,"stringValue":"A"})",
        R"({"type":8,"nameOfField":"k8","valueType":3,"stringValue":""})",
        R"({"type":9,"nameOfField":"k9","valueType":4,"boolValue":true})",
        R"({"type":10,"nameOfField":"k10","valueType":1,"intValue":300})",
        R"({"type":11,"nameOfField":"k11","valueType":3,"stringValue":"{\"Items\":[]}"})",
    };
    // An index of 0 to 10 replaces that entry. A larger one appends, so Document(99, entry) places
    // it at index 11, and with an empty entry the valid document comes back unchanged.
    if (index < entries.size()) {
        entries[index] = entry;
    } else if (!entry.empty()) {
        entries.push_back(entry);
    }
    std::string text = R"({"rcDefaultValues":[)";
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The comma goes in front of each entry but the first, which leaves none at the end of the
        // list.
        text += (i > 0 ? "," : "") + entries[i];
    }
    return text + "]}";
}

TEST(RemoteConfigTuning, BrokenEntriesAreNamed) {
    struct Case {
        std::string document;
        const char* error;  // the part of the message that names the key
    };
    // Kinds 0 and 12 fall outside the accepted 1 to 11. Kind 5 refuses an intValue of 0, though
    // kind 4 holds 0 in the valid document. A repeated name or kind is blamed on the later entry.
    // For kind 11 the text {} fails while an empty Items list passes, and a fault inside that text
    // is reported with the outer key first, then the inner path.
    const Case cases[] = {
        {Document(99, ""), ""},  // the valid document itself
        {R"({"other":[]})", "rcDefaultValues: missing"},
        {R"({"rcDefaultValues":{}})", "rcDefaultValues: expected a list"},
        {Document(0, R"({"type":1,"nameOfField":"k1","valueType":1,"intValue":"ten"})"),
         "rcDefaultValues[0].intValue: expected a whole number"},
        {Document(0, R"({"type":1,"valueType":1,"intValue":10})"),
         "rcDefaultValues[0].nameOfField: missing"},
        {Document(0, R"({"type":12,"nameOfField":"k1","valueType":1})"), "rcDefaultValues[0].type"},
        {Document(6, R"({"type":7,"nameOfField":"k7","valueType":1,"intValue":1})"),
         "rcDefaultValues[6].valueType"},
        {Document(4, R"({"type":5,"nameOfField":"k5","valueType":1,"intValue":0})"),
         "rcDefaultValues[4].intValue"},
        {Document(1, R"({"type":2,"nameOfField":"k1","valueType":1,"intValue":10})"),
         "rcDefaultValues[1].nameOfField"},
        {Document(99, R"({"type":2,"nameOfField":"k12","valueType":1,"intValue":10})"),
         "rcDefaultValues[11].type"},
        {Document(10, R"({"type":11,"nameOfField":"k11","valueType":3,"stringValue":"{}"})"),
         "rcDefaultValues[10].stringValue"},
        {Document(10, R"({"type":11,"nameOfField":"k11","valueType":3,)"
                      R"("stringValue":"{\"Items\":[{\"timeInSeconds\":\"0\"}]}"})"),
         "rcDefaultValues[10].stringValue: Items[0].timeInSeconds"},
        {Document(8, R"({"type":0,"nameOfField":"k9","valueType":0})"), "rcDefaultValues[8].type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        const ReadJson document = ReadJson::parse(c.document);
        const auto values = ReadRCDefaultValues(document, "tuning/remote_config.json");
        // Turned into a string to compare its content, as comparing the pointer would say nothing
        // about emptiness. An empty text marks the case that has to load.
        if (std::string(c.error).empty()) {
            ASSERT_TRUE(values) << values.error().Text();
            EXPECT_EQ(values->size(), 11u);
            // The checks below expect a failure, so the valid document must not reach them.
            continue;
        }
        ASSERT_FALSE(values);
        const std::string error = values.error().Text();
        // The name given to the reader must come first in the text; the key may follow anywhere
        // after it.
        EXPECT_EQ(error.rfind("tuning/remote_config.json: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST(RemoteConfigTuning, EveryKindIsRequired) {
    std::string text = Document(99, "");
    // Drop kind 9 by renaming it to a duplicate of kind 8's... simpler: remove it.
    const std::string entry = R"({"type":9,"nameOfField":"k9","valueType":4,"boolValue":true},)";
    text.erase(text.find(entry), entry.size());
    // The other ten entries are valid, so the missing kind is the one thing left to report. The
    // file name plays no part here, as only the description is checked.
    const auto values = ReadRCDefaultValues(ReadJson::parse(text), "f");
    ASSERT_FALSE(values);
    EXPECT_NE(values.error().what.find("no entry of kind 9"), std::string::npos)
        << values.error().Text();
}

}  // namespace
