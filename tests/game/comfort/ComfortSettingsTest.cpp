/*
 * Checks that the player's comfort choices (number notation, text size, reduced motion) survive
 * storage and reach the screen. A table of stored preferences goes through LoadComfortSettings,
 * which falls back to the default key by key and logs a warning for a value it cannot use. A scene
 * test then presses the rows of the settings pop-up, compares captions and engine state after the
 * presses, and boots a second scene to see the same choices read back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/PlayScreenFixture.hpp"
#include "game/comfort/ComfortController.hpp"
#include "game/comfort/ComfortSettings.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Preferences.hpp"

namespace {

using Brawnex::Scripts::Comfort::ComfortController;
using Brawnex::Scripts::Comfort::ComfortSettings;
using Brawnex::Scripts::Comfort::LoadComfortSettings;
using Brawnex::Scripts::Comfort::Notation;

// The JSON type of a value decides which setter stores it, so a row can put a number where text is
// read, or text where a number is read.
struct StoredCase {
    const char* name;
    nlohmann::json notation, textSize, motion;  // null: the key is missing
    ComfortSettings expected;
    int warnings;
};

class StoredChoices : public ::testing::TestWithParam<StoredCase> {};

TEST_P(StoredChoices, LoadKeepsTheDefaultOfEveryMissingOrBrokenKey) {
    const StoredCase& c = GetParam();
    Platform::Preferences prefs;
    // Any other JSON type, null included, writes nothing and leaves the key missing.
    if (c.notation.is_string()) {
        prefs.SetString("comfort.notation", c.notation.get<std::string>());
    } else if (c.notation.is_number()) {
        prefs.SetInt("comfort.notation", c.notation.get<int>());
    }
    if (c.textSize.is_number()) {
        prefs.SetInt("comfort.textSize", c.textSize.get<int>());
    } else if (c.textSize.is_string()) {
        prefs.SetString("comfort.textSize", c.textSize.get<std::string>());
    }
    // A value here must be a number: get<int> throws on text, so this key has no wrong-type row.
    if (!c.motion.is_null()) {
        prefs.SetInt("comfort.reducedMotion", c.motion.get<int>());
    }
    std::vector<std::string> warnings;
    // Installed after the writes and just before the load, so the count holds the messages of
    // loading alone.
    Platform::ScopedLogSink sink(
        [&](Platform::LogLevel, std::string_view m) { warnings.emplace_back(m); });
    EXPECT_EQ(LoadComfortSettings(prefs), c.expected);
    EXPECT_EQ(static_cast<int>(warnings.size()), c.warnings);
}

// One bad key must not spoil the others: motionNotAFlag keeps its scientific notation while the 7
// is dropped for the default, with one warning. A size of 130 is a number but not an offered step,
// so it is refused as well.
INSTANTIATE_TEST_SUITE_P(
    Rows, StoredChoices,
    ::testing::Values(
        StoredCase{"none", nullptr, nullptr, nullptr, {}, 0},
        StoredCase{"all", "engineering", 150, 1, {Notation::Engineering, 150, true}, 0},
        StoredCase{"long", "long", 125, 0, {Notation::LongNames, 125, false}, 0},
        StoredCase{"unknownNotation", "roman", nullptr, nullptr, {}, 1},
        StoredCase{"numberAsNotation", 2, nullptr, nullptr, {}, 1},
        StoredCase{"sizeNotOffered", nullptr, 130, nullptr, {}, 1},
        StoredCase{"sizeAsText", nullptr, "150", nullptr, {}, 1},
        StoredCase{"motionNotAFlag", "scientific", nullptr, 7, {Notation::Scientific}, 1}),
    [](const auto& row) { return std::string(row.param.name); });

using TestSupport::PlayScreenFixture;

TEST_F(PlayScreenFixture, TheComfortRowsCycleTheirChoicesAndKeepThemAcrossARelaunch) {
    const std::string rows = "PopUps/Settings/Panel/Rows/";
    scene.app->Notify(Dovrak::Engine::Core::Notification::CloseAllPopUp);
    ASSERT_TRUE(Press("Top/Settings"));
    Frames(15);
    EXPECT_EQ(Text(rows + "Notation/Switch/Value"), "12.3K");
    EXPECT_EQ(Text(rows + "TextSize/Switch/Value"), "100%");
    // Five presses over four notations: the fourth returns to the suffixes, which proves the wrap,
    // and the fifth leaves Scientific chosen for the check after the relaunch.
    for (const char* caption : {"1.23e4", "12.3e3", "12.3 thousand", "12.3K", "1.23e4"}) {
        ASSERT_TRUE(Press(rows + "Notation/Switch"));
        EXPECT_EQ(Text(rows + "Notation/Switch/Value"), caption);
    }
    // Two presses from 100% stop at 150%, which the engine must report as a scale of 1.5.
    for (const char* caption : {"125%", "150%"}) {
        ASSERT_TRUE(Press(rows + "TextSize/Switch"));
        EXPECT_EQ(Text(rows + "TextSize/Switch/Value"), caption);
    }
    EXPECT_FALSE(Object(rows + "Motion/Switch/On")->IsActiveSelf());
    ASSERT_TRUE(Press(rows + "Motion/Switch"));
    EXPECT_TRUE(Object(rows + "Motion/Switch/On")->IsActiveSelf());
    EXPECT_FALSE(Object(rows + "Motion/Switch/Off")->IsActiveSelf());
    // Each choice reaches the engine at once.
    EXPECT_TRUE(runtime->ReducedMotion());
    EXPECT_FLOAT_EQ(runtime->GetTextScale(), 1.5f);

    // The choices are the player's, not the save's: a new scene reads them back.
    Build();
    // Build alone boots the scene without these rows; the play screen has to be built on it again
    // before they can be found.
    ASSERT_TRUE(Brawnex::Scripts::ViewRelated::BuildPlayScreen(*runtime, *runtime->GetScene()));
    Frames(5);
    const auto* comfort = runtime->GetScene()->FindObjectOfType<ComfortController>();
    ASSERT_NE(comfort, nullptr);
    // Compared as a whole, so a choice lost or changed on the way through the preferences fails
    // here.
    EXPECT_EQ(comfort->Settings(), (ComfortSettings{Notation::Scientific, 150, true}));
    EXPECT_EQ(Text(rows + "Notation/Switch/Value"), "1.23e4");
    EXPECT_EQ(Text(rows + "TextSize/Switch/Value"), "150%");
    EXPECT_TRUE(Object(rows + "Motion/Switch/On")->IsActiveSelf());
}

}  // namespace
