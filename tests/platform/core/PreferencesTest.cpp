// Key-value preferences: values that outlive the instance, the fallback for a
// missing key or a value of another type, and broken files that are survived.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "TestComponents.hpp"
#include "platform/core/Preferences.hpp"
#include "platform/core/Storage.hpp"

namespace {

using namespace TestSupport;
using Platform::LogLevel;
using Platform::Preferences;
using Platform::Storage;

// Drives the preferences through a real file in the fixture's temporary folder. Most tests write
// with one instance and read with another on the same path, so the second can know only what
// reached the file. The broken-file cases plant bad text first and then check the log, the empty
// start and that saving works again. The last test leaves the path out and stays in memory.
class PreferencesTest : public TempFolderFixture {
protected:
    std::filesystem::path File() const { return folder / "preferences.json"; }
};

TEST_F(PreferencesTest, ValuesPersistAcrossInstancesOnTheSameFile) {
    {
        // The inner scope ends the writing instance before the next one opens the file.
        Preferences prefs(File());
        prefs.SetInt("sdkbundle_gdpr_agreement", 1);
        prefs.SetFloat("volume", 0.75f);
        prefs.SetString("law", "GDPR");
        prefs.SetInt("overwritten", 1);
        prefs.SetInt("overwritten", 2);
        prefs.SetInt("deleted", 5);
        prefs.DeleteKey("deleted");
    }
    Preferences reread(File());
    EXPECT_EQ(reread.GetInt("sdkbundle_gdpr_agreement"), 1);
    EXPECT_FLOAT_EQ(reread.GetFloat("volume"), 0.75f);
    EXPECT_EQ(reread.GetString("law"), "GDPR");
    EXPECT_EQ(reread.GetInt("overwritten"), 2);
    EXPECT_FALSE(reread.HasKey("deleted"));

    reread.DeleteAll();
    // A third instance reads the file, which shows that DeleteAll changed the file and not just
    // the values held by reread.
    EXPECT_FALSE(Preferences(File()).HasKey("law"));
}

TEST_F(PreferencesTest, MissingKeyOrOtherTypeGivesTheFallback) {
    {
        Preferences prefs(File());
        // Text that looks like a number must not be converted: GetInt on it below gives the
        // fallback 7, not 12.
        prefs.SetString("text", "12");
        // A whole float is the delicate case, since JSON written as 2 instead of 2.0 would come
        // back as an integer and GetInt would then return 2 instead of the fallback.
        prefs.SetFloat("whole float", 2.0f);
        prefs.SetInt("int", 3);
    }
    // Read back from the file, so the stored types must survive the round trip.
    const Preferences prefs(File());
    EXPECT_EQ(prefs.GetInt("missing", 7), 7);
    EXPECT_FLOAT_EQ(prefs.GetFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(prefs.GetString("missing", "none"), "none");
    EXPECT_EQ(prefs.GetInt("text", 7), 7);
    EXPECT_FLOAT_EQ(prefs.GetFloat("text", 1.5f), 1.5f);
    EXPECT_EQ(prefs.GetInt("whole float", 7), 7);
    EXPECT_EQ(prefs.GetString("int", "none"), "none");
    EXPECT_EQ(prefs.GetString("whole float", "none"), "none");
}

class BrokenFile : public PreferencesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BrokenFile, IsLoggedAndStartsEmpty) {
    ASSERT_TRUE(Storage::WriteAllText(File(), GetParam()));
    // Capturing starts after the bad file is written, so the log holds only what loading reports.
    const CapturedLog captured;
    // The optional lets the construction run inside EXPECT_NO_THROW while the object stays usable
    // afterwards.
    std::optional<Preferences> prefs;
    EXPECT_NO_THROW(prefs.emplace(File()));
    EXPECT_TRUE(captured.Contains(LogLevel::Error, File().string()));
    EXPECT_FALSE(prefs->HasKey("a"));

    // A broken file must not block later saves: a fresh instance has to read this value back.
    prefs->SetInt("a", 1);
    EXPECT_EQ(Preferences(File()).GetInt("a"), 1);
}

// An object cut off before its closing brace, plain words, valid JSON whose root is an array or a
// string, and a string holding byte 0xFF, which UTF-8 never uses. The first one names the key a,
// yet HasKey must still be false, so nothing is kept from a partial parse.
INSTANTIATE_TEST_SUITE_P(Texts, BrokenFile,
                         ::testing::Values("{\"a\": 1", "not json at all", "[1, 2, 3]",
                                           "\"a string\"", "{\"a\": \"\xff\"}"));

TEST_F(PreferencesTest, TextThatIsNotUtf8IsStillSavedWithoutThrowing) {
    Preferences prefs(File());
    prefs.SetInt("before", 1);
    // In UTF-8 the byte 0xE9 opens a three-byte sequence, so at the end of the text it is invalid.
    EXPECT_NO_THROW(prefs.SetString("name", "caf\xe9"));
    EXPECT_EQ(prefs.GetString("name"), "caf\xe9");
    prefs.SetInt("after", 2);

    const Preferences reread(File());
    EXPECT_EQ(reread.GetInt("before"), 1);
    EXPECT_EQ(reread.GetInt("after"), 2);
    // Only the key is checked after rereading; the exact text is compared in memory above.
    EXPECT_TRUE(reread.HasKey("name"));
}

TEST(PreferencesInMemory, WorkWithoutAFile) {
    Preferences prefs;
    prefs.SetInt("a", 4);
    EXPECT_EQ(prefs.GetInt("a"), 4);
    EXPECT_TRUE(prefs.File().empty());
}

}  // namespace
