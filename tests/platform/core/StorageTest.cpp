// Whole-file storage: write then read, atomic replacement without leftovers,
// missing and unreadable files, and failed writes that keep the old file.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "TestComponents.hpp"
#include "platform/core/Storage.hpp"

namespace {

using namespace TestSupport;
using namespace std::string_literals;
using Platform::LogLevel;
using Platform::Storage;
namespace fs = std::filesystem;

using StorageTest = TempFolderFixture;

std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(StorageTest, WritesThenReadsTheSameBytes) {
    const fs::path file = folder / "nested" / "deeper" / "save.json";
    const std::string text = "line one\nline two\r\n\0after a nul byte"s;
    ASSERT_TRUE(Storage::WriteAllText(file, text));
    EXPECT_TRUE(Storage::Exists(file));
    EXPECT_EQ(Storage::ReadAllText(file), text);

    ASSERT_TRUE(Storage::WriteAllText(folder / "empty.txt", ""));
    EXPECT_EQ(Storage::ReadAllText(folder / "empty.txt"), "");
}

TEST_F(StorageTest, OverwriteReplacesTheWholeFileAndLeavesNoTemporary) {
    const fs::path file = folder / "save.json";
    ASSERT_TRUE(Storage::WriteAllText(file, std::string(4096, 'x')));
    ASSERT_TRUE(Storage::WriteAllText(file, "short"));
    EXPECT_EQ(Storage::ReadAllText(file), "short");
    EXPECT_EQ(Listing(folder), (std::vector<std::string>{"save.json"}));
}

TEST_F(StorageTest, MissingFileReadsAsNothingWithoutComplaint) {
    const CapturedLog captured;
    EXPECT_EQ(Storage::ReadAllText(folder / "absent.json"), std::nullopt);
    EXPECT_FALSE(Storage::Exists(folder / "absent.json"));
    EXPECT_FALSE(Storage::Delete(folder / "absent.json"));
    EXPECT_TRUE(captured.entries.empty());
}

TEST_F(StorageTest, AFolderReadsAsNothingAndIsLogged) {
    const CapturedLog captured;
    fs::create_directory(folder / "save.json");
    EXPECT_EQ(Storage::ReadAllText(folder / "save.json"), std::nullopt);
    EXPECT_TRUE(captured.Contains(LogLevel::Error, "save.json"));
}

TEST_F(StorageTest, DeleteRemovesTheFile) {
    const fs::path file = folder / "save.json";
    ASSERT_TRUE(Storage::WriteAllText(file, "x"));
    EXPECT_TRUE(Storage::Delete(file));
    EXPECT_FALSE(Storage::Exists(file));
}

// Each row breaks the write a different way; tests run as root too, so
// permissions alone cannot be relied on.
struct FailureRow {
    const char* name;
    std::function<fs::path(const fs::path& folder)> prepare;  // returns the target
    std::vector<std::string> listingAfter;
};

void PrintTo(const FailureRow& row, std::ostream* os) {
    *os << row.name;
}

class FailedWrite : public TempFolderFixture, public ::testing::WithParamInterface<FailureRow> {};

TEST_P(FailedWrite, IsLoggedAndKeepsWhatWasThere) {
    const fs::path target = GetParam().prepare(folder);
    const bool hadFile = fs::is_regular_file(target);
    const CapturedLog captured;
    EXPECT_FALSE(Storage::WriteAllText(target, "new content"));
    EXPECT_FALSE(captured.entries.empty());
    EXPECT_EQ(captured.entries.front().first, LogLevel::Error);
    if (hadFile) {
        EXPECT_EQ(Storage::ReadAllText(target), "old content");
    }
    EXPECT_EQ(Listing(folder), GetParam().listingAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FailedWrite,
    ::testing::Values(FailureRow{"ParentIsAFile",
                                 [](const fs::path& f) {
                                     Storage::WriteAllText(f / "plain", "old content");
                                     return f / "plain" / "save.json";
                                 },
                                 {"plain"}},
                      FailureRow{"DiskFullMidWrite",
                                 [](const fs::path& f) {
                                     Storage::WriteAllText(f / "save.json", "old content");
                                     fs::create_symlink("/dev/full", f / "save.json.tmp");
                                     return f / "save.json";
                                 },
                                 {"save.json"}},
                      FailureRow{"TemporaryNameTaken",
                                 [](const fs::path& f) {
                                     Storage::WriteAllText(f / "save.json", "old content");
                                     fs::create_directory(f / "save.json.tmp");
                                     return f / "save.json";
                                 },
                                 {"save.json", "save.json.tmp"}},
                      FailureRow{"TargetIsAFolder",
                                 [](const fs::path& f) {
                                     fs::create_directory(f / "save.json");
                                     return f / "save.json";
                                 },
                                 {"save.json"}}),
    RowName{});

TEST(StoragePath, HasNoTrailingSeparator) {
    const std::vector<std::pair<std::string, std::string>> rows{
        {"/data/brawnex", "/data/brawnex"},
        {"/data/brawnex/", "/data/brawnex"},
        {"/data/brawnex//", "/data/brawnex"},
        {"/", "/"}};
    for (const auto& [folder, expected] : rows) {
        EXPECT_EQ(Storage(folder).PersistentDataPath(), expected) << folder;
    }
}

}  // namespace
