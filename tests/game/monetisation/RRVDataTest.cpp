// The floating-offer table: the draw of the next offer ends whatever the table
// holds, and a table or a level value the cycle cannot run on is refused at
// load, naming the file and the key.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/core/D.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/data/TuningLoader.hpp"
#include "game/monetisation/RRVData.hpp"
#include "game/monetisation/RRVTuning.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Storage.hpp"
#include "support/TempFolder.hpp"

namespace {

namespace Data = Brawnex::Scripts::Data;
using Dovrak::IdleGameEngine::IdleLevelType;
using Json = nlohmann::json;
using T = Data::RRVType;
// Checks the table of offers without booting the game. Hand-made tables and a seeded generator
// exercise the draw, which picks a type and stores the drawn amount and duration on that type's
// entry. The refusal tests start from the shipped data, break one thing and expect an error that
// names it: in memory through Validate, in a temporary copy of the JSON through LoadRRVTuning, and
// in the level values through CheckRRVLevelTuning.
constexpr auto kFat = IdleLevelType::FatBurning;
constexpr auto kMuscle = IdleLevelType::MuscleBuilding;

// The defaults give one amount, one duration and a price above zero, so a test spells out only
// what it is about.
Data::RRV Entry(T type, IdleLevelType mode, std::vector<std::int32_t> values = {1},
                std::vector<std::int32_t> seconds = {10}) {
    Data::RRV entry;
    entry.type = type;
    entry.mode = mode;
    entry.values = std::move(values);
    entry.secondChoice = std::move(seconds);
    entry.diamondPrice = 5;
    return entry;
}

std::filesystem::path Assets() {
    return BRAWNEX_TEST_ASSETS_DIR;
}

// Returns nothing because ASSERT_TRUE needs a void function. A failure here leaves this helper
// only, and the calling test goes on.
void LoadShipped(Data::RRVData& table) {
    const auto loaded = Data::LoadRRVTuning(Assets(), table);
    ASSERT_TRUE(loaded.ok()) << loaded.error().Text();
}

TEST(RRVDraw, TheShippedTableLoadsAndOffersAtLeastTwoTypesPerMode) {
    Data::RRVData table;
    LoadShipped(table);
    // An empty string means that no rule is broken. The rule of at least two types per mode is
    // part of this check, so the test needs no count of its own.
    EXPECT_EQ(table.Validate(), "");
    // A prefixed table would show one type for ever, so the shipped one must have this switched
    // off.
    EXPECT_FALSE(table.isPrefixed);
}

struct DrawRow {
    const char* name;
    std::vector<Data::RRV> rrvs;
    T current;
    // Compared as a whole set, so a type that should come up and never does fails the test just
    // like one that should not come up.
    std::set<T> expected;  // the types the draw may give; empty: None
};

class Draw : public ::testing::TestWithParam<DrawRow> {};

TEST_P(Draw, EndsWithATypeTheModeOffersAndNotTheCurrentOneWhenAnotherIs) {
    const DrawRow& row = GetParam();
    Data::RRVData table;
    table.rrvs = row.rrvs;
    // A fixed seed makes each run draw the same sequence.
    Platform::Random random(7);
    std::set<T> drawn;
    for (int i = 0; i < 300; ++i) {
        // The current type stays that of the row and is not replaced by the result, so all 300
        // draws answer the same question.
        drawn.insert(table.GetNextRRV(kFat, row.current, random));
    }
    EXPECT_EQ(drawn, row.expected.empty() ? std::set<T>{T::None} : row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Tables, Draw,
    ::testing::Values(
        DrawRow{
            "TwoTypes", {Entry(T::Stamina, kFat), Entry(T::Speed, kFat)}, T::Stamina, {T::Speed}},
        DrawRow{"ThreeTypes",
                {Entry(T::Stamina, kFat), Entry(T::Speed, kFat), Entry(T::Hydration, kFat)},
                T::Speed,
                {T::Stamina, T::Hydration}},
        // One type for the mode: taken again rather than drawn for ever.
        DrawRow{"OneType",
                {Entry(T::Stamina, kFat), Entry(T::Power, kMuscle)},
                T::Stamina,
                {T::Stamina}},
        DrawRow{
            "OneTypeTwice", {Entry(T::Speed, kFat), Entry(T::Speed, kFat)}, T::Speed, {T::Speed}},
        DrawRow{
            "NoneForTheMode", {Entry(T::Power, kMuscle), Entry(T::Energy, kMuscle)}, T::None, {}},
        DrawRow{"EmptyTable", {}, T::None, {}}),
    [](const ::testing::TestParamInfo<DrawRow>& p) { return std::string(p.param.name); });

TEST(RRVDraw, APrefixedTableOffersItsTypeAndNoneWhenTheTypeHasNoEntry) {
    Data::RRVData table;
    table.rrvs = {Entry(T::Stamina, kFat), Entry(T::Speed, kFat), Entry(T::Diamonds, kMuscle)};
    table.isPrefixed = true;
    // The draw is made for the other mode and with this same type as the current one, so a prefix
    // overrides both the mode and the rule against repeats.
    table.prefixType = T::Diamonds;  // an entry of the other mode still serves
    Platform::Random random(3);
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(table.GetNextRRV(kFat, T::Diamonds, random), T::Diamonds);
    }
    // No entry has this type. The result is None, although the mode has two other types that could
    // have been offered.
    table.prefixType = T::TimeTravel;
    EXPECT_EQ(table.GetNextRRV(kFat, T::None, random), T::None);
}

TEST(RRVDraw, TheAmountAndTheDurationAreDrawnFromTheCandidates) {
    Data::RRVData table;
    table.rrvs = {Entry(T::Diamonds, kFat, {3, 5, 8}, {1}), Entry(T::Speed, kFat, {2}, {30, 60})};
    Platform::Random random(11);
    std::set<std::int32_t> values;
    std::set<std::int32_t> seconds;
    // Feeding each result back makes the two types take turns, so 200 draws give 100 of each,
    // plenty to meet three amounts and two durations.
    T current = T::None;
    for (int i = 0; i < 200; ++i) {
        current = table.GetNextRRV(kFat, current, random);
        if (current == T::Diamonds) {
            // Read right after the draw, because the next draw of this type may overwrite the
            // value on the entry.
            values.insert(table.GetCorrectRRV(T::Diamonds)->value);
        } else {
            seconds.insert(table.GetCorrectRRV(T::Speed)->seconds);
        }
    }
    EXPECT_EQ(values, (std::set<std::int32_t>{3, 5, 8}));
    EXPECT_EQ(seconds, (std::set<std::int32_t>{30, 60}));
    EXPECT_EQ(table.GetCorrectRRV(T::Speed)->value, 2);  // a single candidate is the one
}

struct BrokenTable {
    const char* name;
    std::function<void(Data::RRVData&)> breakIt;
    // Validate puts the place of the problem first, so the start of the message is enough to show
    // which rule refused the table.
    const char* key;  // the start of the message
};

class RefusedTable : public ::testing::TestWithParam<BrokenTable> {};

TEST_P(RefusedTable, NamesTheKey) {
    Data::RRVData table;
    // The shipped table passes the check on its own, so whatever is refused below comes from the
    // one change made to it.
    LoadShipped(table);
    GetParam().breakIt(table);
    const std::string problem = table.Validate();
    // Searching backwards from position 0 can match only at the very start, so a key mentioned
    // later in the message does not count.
    EXPECT_EQ(problem.rfind(GetParam().key, 0), 0U) << problem;
}

INSTANTIATE_TEST_SUITE_P(
    Rules, RefusedTable,
    ::testing::Values(
        BrokenTable{"NoType", [](Data::RRVData& broken) { broken.rrvs[0].type = T::None; },
                    "rrvs[0].type"},
        BrokenTable{"UnknownType",
                    [](Data::RRVData& broken) { broken.rrvs[1].type = static_cast<T>(9); },
                    "rrvs[1].type"},
        BrokenTable{
            "UnknownMode",
            [](Data::RRVData& broken) { broken.rrvs[0].mode = static_cast<IdleLevelType>(2); },
            "rrvs[0].mode"},
        BrokenTable{"NoAmount", [](Data::RRVData& broken) { broken.rrvs[2].values.clear(); },
                    "rrvs[2].values"},
        BrokenTable{"NegativeAmount", [](Data::RRVData& broken) { broken.rrvs[2].values = {-1}; },
                    "rrvs[2].values"},
        BrokenTable{"NoDuration",
                    [](Data::RRVData& broken) { broken.rrvs[0].secondChoice.clear(); },
                    "rrvs[0].secondChoice"},
        BrokenTable{"ZeroDuration",
                    [](Data::RRVData& broken) { broken.rrvs[0].secondChoice = {0}; },
                    "rrvs[0].secondChoice"},
        BrokenTable{"FreeOfferForDiamonds",
                    [](Data::RRVData& broken) {
                        // The button is made visible as well, because a price matters when the
                        // player can pay it. Shown with a price of 0, the offer would cost
                        // nothing.
                        broken.rrvs[0].hideDiamondButton = false;
                        broken.rrvs[0].diamondPrice = 0;
                    },
                    "rrvs[0].diamondPrice"},
        BrokenTable{"TwiceInOneMode",
                    [](Data::RRVData& broken) {
                        // The shipped table has ten entries, 0 to 9, so the copy becomes rrvs[10]
                        // and is the one named.
                        broken.rrvs.push_back(broken.rrvs[0]);
                        // Another amount does not make it another offer: the same type in the same
                        // mode is refused even when the values differ.
                        broken.rrvs.back().values = {7};
                    },
                    "rrvs[10].type"},
        BrokenTable{"OtherModeOtherValues",
                    [](Data::RRVData& broken) {
                        for (Data::RRV& e : broken.rrvs) {
                            // Diamonds are offered in both modes, as entries 3 and 8.
                            // GetCorrectRRV looks an entry up by type without a mode, so the two
                            // must agree, and the later one is reported against the earlier.
                            if (e.mode == kMuscle && e.type == T::Diamonds) {
                                e.values = {100};
                            }
                        }
                    },
                    "rrvs[8]: differs from rrvs[3]"},
        BrokenTable{"OneTypeInAMode",
                    [](Data::RRVData& broken) {
                        // Leaves the muscle mode with a single type. The draw could still cope by
                        // repeating it, but the check asks for at least two.
                        std::erase_if(broken.rrvs, [](const Data::RRV& e) {
                            return e.mode == kMuscle && e.type != T::Power;
                        });
                    },
                    "rrvs: mode 1 offers 1 type(s)"},
        BrokenTable{"PrefixWithoutEntry",
                    [](Data::RRVData& broken) {
                        // Both fields are set because the prefix type counts only while the prefix
                        // is on.
                        broken.isPrefixed = true;
                        broken.prefixType = T::Energy;
                    },
                    "prefixType"}),
    [](const ::testing::TestParamInfo<BrokenTable>& p) { return std::string(p.param.name); });

// A copy of the shipped assets with one file of the floating offers replaced.
class RRVFiles : public ::testing::Test {
protected:
    void SetUp() override { folder_ = TestSupport::MakeTestFolder("rrv"); }
    void TearDown() override { TestSupport::RemoveTestFolder(folder_); }
    // Writes the text as the tuning file of the test folder and tries to load it over a good
    // table. Returns the error text, or an empty string when the file is accepted.
    std::string LoadWith(const std::string& text) {
        // The loader is given the root folder and looks for the file under tuning, so the copy
        // needs the same layout.
        std::filesystem::create_directories(folder_ / "tuning");
        EXPECT_TRUE(
            Platform::Storage::WriteAllText(folder_ / "tuning" / "floating_rewards.json", text));
        Data::RRVData table;
        // The table is filled first, so that a load which fails halfway and has already dropped or
        // added entries shows up in the count.
        LoadShipped(table);
        const std::size_t before = table.rrvs.size();
        const auto loaded = Data::LoadRRVTuning(folder_, table);
        EXPECT_EQ(table.rrvs.size(), before);  // a refusal leaves the table as it was
        return loaded.ok() ? std::string() : loaded.error().Text();
    }
    Json ShippedJson() {
        return Json::parse(
            *Platform::Storage::ReadAllText(Assets() / "tuning" / "floating_rewards.json"));
    }
    std::filesystem::path folder_;
};

TEST_F(RRVFiles, ABrokenFileIsRefusedNamingTheFileAndTheKey) {
    const struct {
        std::function<void(Json&)> breakIt;
        const char* key;
    } rows[] = {
        {[](Json& j) { j.erase("isPrefixed"); }, "isPrefixed: missing"},
        {[](Json& j) { j["prefixType"] = "Diamonds"; }, "prefixType: expected a whole number"},
        {[](Json& j) { j.erase("rrvs"); }, "rrvs: missing or not a list"},
        {[](Json& j) { j["rrvs"][2].erase("secondChoice"); }, "rrvs[2].secondChoice: missing"},
        {[](Json& j) { j["rrvs"][1]["values"] = 3; }, "rrvs[1].values"},
        {[](Json& j) { j["rrvs"][0]["diamondPrice"] = -2; }, "rrvs[0].diamondPrice"},
    };
    for (const auto& row : rows) {
        // Parsed afresh for each row, so that one row's damage does not carry over into the next.
        Json j = ShippedJson();
        row.breakIt(j);
        const std::string error = LoadWith(j.dump());
        EXPECT_NE(error.find("floating_rewards.json"), std::string::npos) << error;
        // Searched anywhere in the text, since the message also carries the name of the file.
        EXPECT_NE(error.find(row.key), std::string::npos) << error;
    }
    // Text cut off in the middle is not valid JSON, so there is no key to name and only the file
    // is expected in the message.
    EXPECT_NE(LoadWith("{\"rrvs\": [").find("floating_rewards.json"), std::string::npos);
}

// The NaN row matters because comparisons with NaN are false, so a plain test for zero or less
// would let it through. A second bound that is far too large is reported under the key of the
// first.
TEST(RRVLevelValues, ValuesTheCycleCannotRunOnAreRefusedNamingTheKey) {
    const struct {
        std::function<void(Dovrak::Engine::Editable::LevelCommonData&)> breakIt;
        const char* key;
    } rows[] = {
        {[](auto& l) { l.moveTime = 0; }, "moveTime"},
        {[](auto& l) { l.moveTime = std::numeric_limits<float>::quiet_NaN(); }, "moveTime"},
        {[](auto& l) { l.videott = -1; }, "videott"},
        {[](auto& l) { l.diamondFree = Dovrak::IdleGameEngine::IdleCurrency(0); }, "diamondFree"},
        {[](auto& l) { l.rrvIntervalSeconds1 = -1; }, "rrvIntervalSeconds1"},
        {[](auto& l) { l.rrvIntervalSeconds2 = 40000000; }, "rrvIntervalSeconds1"},
        {[](auto& l) {
             // Reversed by just one second. Equal bounds are a valid wait, so this is the smallest
             // step that must be refused.
             l.rrvIntervalSeconds1 = 100;
             l.rrvIntervalSeconds2 = 99;
         },
         "rrvIntervalSeconds1: must not exceed"},
    };
    Dovrak::Engine::Editable::LevelCommonData shipped;
    ASSERT_TRUE(Data::LoadLevelCommonTuning(Assets(), shipped).ok());
    // The unchanged values must pass first. Otherwise a refusal below might have nothing to do
    // with the row's change.
    EXPECT_TRUE(Data::CheckRRVLevelTuning(Assets(), shipped).ok());
    for (const auto& row : rows) {
        Dovrak::Engine::Editable::LevelCommonData level;
        ASSERT_TRUE(Data::LoadLevelCommonTuning(Assets(), level).ok());
        row.breakIt(level);
        const auto checked = Data::CheckRRVLevelTuning(Assets(), level);
        // Stops here when the values are accepted, because there would be no error to read in the
        // lines that follow.
        ASSERT_FALSE(checked.ok()) << row.key;
        const std::string error = checked.error().Text();
        EXPECT_NE(error.find("level_common.json"), std::string::npos) << error;
        EXPECT_NE(error.find(row.key), std::string::npos) << error;
    }
}

}  // namespace
