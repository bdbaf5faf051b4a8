// Whole-file storage: write then read, atomic replacement without leftovers,
// missing and unreadable files, and failed writes that keep the old file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "TestComponents.hpp"
#include "platform/core/FaultInjectingFileSystem.hpp"
#include "platform/core/PosixFileSystem.hpp"
#include "platform/core/Storage.hpp"

namespace {

using namespace TestSupport;
using namespace std::string_literals;
using Platform::LogLevel;
using Platform::Storage;
namespace fs = std::filesystem;

using StorageTest = TempFolderFixture;

// Names only, not paths, of what lies directly in the folder, subfolders included but not entered.
// A directory iterator yields entries in no fixed order, so the sort is what lets callers compare
// against a literal list.
std::vector<std::string> Listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(StorageTest, WritesThenReadsTheSameBytes) {
    // Neither "nested" nor "deeper" exists yet, so the write has to create the missing parents
    // itself.
    const fs::path file = folder / "nested" / "deeper" / "save.json";
    // The s suffix keeps the nul and the bytes after it; a plain literal would end the string
    // there. The mixed line endings would show any newline translation.
    const std::string text = "line one\nline two\r\n\0after a nul byte"s;
    ASSERT_TRUE(Storage::WriteAllText(file, text));
    EXPECT_TRUE(Storage::Exists(file));
    EXPECT_EQ(Storage::ReadAllText(file), text);

    // An empty file reads as an empty string, which is a different answer from the nullopt of a
    // missing file.
    ASSERT_TRUE(Storage::WriteAllText(folder / "empty.txt", ""));
    EXPECT_EQ(Storage::ReadAllText(folder / "empty.txt"), "");
}

TEST_F(StorageTest, OverwriteReplacesTheWholeFileAndLeavesNoTemporary) {
    const fs::path file = folder / "save.json";
    // The first content is the longer one on purpose: writing "short" over 4096 bytes in place,
    // without truncation, would leave 4091 of the x's behind it.
    ASSERT_TRUE(Storage::WriteAllText(file, std::string(4096, 'x')));
    ASSERT_TRUE(Storage::WriteAllText(file, "short"));
    EXPECT_EQ(Storage::ReadAllText(file), "short");
    // Comparing the whole listing catches a leftover temporary whatever its name is.
    EXPECT_EQ(Listing(folder), (std::vector<std::string>{"save.json"}));
}

TEST_F(StorageTest, MissingFileReadsAsNothingWithoutComplaint) {
    // A missing file is an ordinary answer, not an error: the read gives nullopt, the delete gives
    // false, and none of the three calls may log. The capture has to exist before them, as it only
    // collects while alive.
    const CapturedLog captured;
    EXPECT_EQ(Storage::ReadAllText(folder / "absent.json"), std::nullopt);
    EXPECT_FALSE(Storage::Exists(folder / "absent.json"));
    EXPECT_FALSE(Storage::Delete(folder / "absent.json"));
    EXPECT_TRUE(captured.entries.empty());
}

TEST_F(StorageTest, AFolderReadsAsNothingAndIsLogged) {
    const CapturedLog captured;
    // The name exists but cannot be read as a file. That gives the same nullopt as a missing file,
    // so the logged error is what tells the two apart.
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
    // Becomes the case name through RowName, so it must be unique in the suite and use only
    // characters GoogleTest accepts in test names.
    const char* name;
    std::function<fs::path(const fs::path& folder)> prepare;  // returns the target
    // Must be in sorted order, because it is compared with the result of Listing.
    std::vector<std::string> listingAfter;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// row type. Without it a failure would print the row as raw bytes.
void PrintTo(const FailureRow& row, std::ostream* os) {
    *os << row.name;
}

// TempFolderFixture already derives from ::testing::Test, so only the parameter interface is
// added; TestWithParam would bring in a second Test base.
class FailedWrite : public TempFolderFixture, public ::testing::WithParamInterface<FailureRow> {};

TEST_P(FailedWrite, IsLoggedAndKeepsWhatWasThere) {
    const fs::path target = GetParam().prepare(folder);
    const bool hadFile = fs::is_regular_file(target);
    // Created after prepare, which may itself write through Storage, so that only messages from
    // the write under test are collected.
    const CapturedLog captured;
    EXPECT_FALSE(Storage::WriteAllText(target, "new content"));
    EXPECT_FALSE(captured.entries.empty());
    EXPECT_EQ(captured.entries.front().first, LogLevel::Error);
    if (hadFile) {
        EXPECT_EQ(Storage::ReadAllText(target), "old content");
    }
    // The folder must look as prepare left it: no temporary added and nothing removed.
    EXPECT_EQ(Listing(folder), GetParam().listingAfter);
}

INSTANTIATE_TEST_SUITE_P(Rows, FailedWrite,
                         ::testing::Values(FailureRow{"ParentIsAFile",
                                                      [](const fs::path& f) {
                                                          // A regular file stands where the target's parent
                                                          // folder should be, so that folder can be neither
                                                          // opened nor created, not even by root.
                                                          Storage::WriteAllText(f / "plain",
                                                                                "old content");
                                                          return f / "plain" / "save.json";
                                                      },
                                                      {"plain"}},
                                           FailureRow{"TargetIsAFolder",
                                                      [](const fs::path& f) {
                                                          // A folder already holds the target's name, and a
                                                          // file cannot be renamed over a folder. The listing
                                                          // then expects that folder to be still there.
                                                          fs::create_directory(f / "save.json");
                                                          return f / "save.json";
                                                      },
                                                      {"save.json"}}),
                         RowName{});

// Every trailing separator is dropped, so "/data/brawnex//" loses two. The root is the exception:
// stripping "/" as well would leave an empty path.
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

// Something planted beside the target: the write goes around it, never
// through it, and whatever a link points to is left as it was.
struct PlantedRow {
    const char* name;
    // Runs once both files exist with their first content, and may replace the target or add names
    // beside it.
    std::function<void(const fs::path& target, const fs::path& victim)> plant;
};

void PrintTo(const PlantedRow& row, std::ostream* os) {
    *os << row.name;
}

class PlantedName : public TempFolderFixture, public ::testing::WithParamInterface<PlantedRow> {};

TEST_P(PlantedName, IsNeitherFollowedNorABlock) {
    const fs::path target = folder / "save.json";
    const fs::path victim = folder / "victim.txt";
    // The target starts as a real file, so the write under test is a replacement, not a first
    // creation.
    ASSERT_TRUE(Storage::WriteAllText(target, "old content"));
    ASSERT_TRUE(Storage::WriteAllText(victim, "victim"));
    GetParam().plant(target, victim);

    EXPECT_TRUE(Storage::WriteAllText(target, "new content"));
    EXPECT_EQ(Storage::ReadAllText(target), "new content");
    // symlink_status looks at the name itself. Plain status would follow a link and report a
    // regular file even if the target were still a link to the victim.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
    // Had the write gone through a link, the new content would have landed here.
    EXPECT_EQ(Storage::ReadAllText(victim), "victim");
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PlantedName,
    ::testing::Values(PlantedRow{"LinkAtTheOldTemporaryName",
                                 [](const fs::path& file, const fs::path& other) {
                                     // The link sits at "save.json.tmp". A writer that opened that
                                     // fixed name would overwrite the victim through it.
                                     fs::create_symlink(other, file.string() + ".tmp");
                                 }},
                      PlantedRow{"LinkToAFullDiskAtTheOldTemporaryName",
                                 [](const fs::path& file, const fs::path&) {
                                     // Writes to /dev/full fail with "no space left", so a writer
                                     // that followed this link would report failure instead of
                                     // success.
                                     fs::create_symlink("/dev/full", file.string() + ".tmp");
                                 }},
                      PlantedRow{"FolderAtTheOldTemporaryName",
                                 [](const fs::path& file, const fs::path&) {
                                     // A folder cannot be opened for writing, so a writer tied to
                                     // this one name would be blocked.
                                     fs::create_directory(file.string() + ".tmp");
                                 }},
                      PlantedRow{"LinkAtTheTargetItself",
                                 [](const fs::path& file, const fs::path& other) {
                                     // create_symlink fails if the name is taken, so the old file
                                     // has to go first.
                                     fs::remove(file);
                                     fs::create_symlink(other, file);
                                 }}),
    RowName{});

TEST_F(StorageTest, ANewFileIsNeverCreatedThroughALinkEvenADanglingOne) {
    const fs::path victim = folder / "victim.txt";
    for (const bool dangling : {false, true}) {
        SCOPED_TRACE(dangling ? "dangling" : "to a file");
        // Clears the link of the previous round. It removes the link, not what it points to, and
        // does nothing in the first round.
        fs::remove_all(folder / "link");
        if (!dangling) {
            ASSERT_TRUE(Storage::WriteAllText(victim, "victim"));
        }
        // In the second round the victim was deleted at the end of the first and not written
        // again, so this link points to nothing.
        fs::create_symlink(victim, folder / "link");
        Platform::IoError error;
        EXPECT_EQ(Platform::PosixFileSystem().CreateNew(folder / "link", error), nullptr);
        // An exclusive create reports an existing name even for a dangling link, since the link
        // itself counts as the name.
        EXPECT_EQ(error.code, EEXIST);
        // In the dangling round nullopt shows that no victim file was created through the link.
        EXPECT_EQ(Storage::ReadAllText(victim), dangling ? std::nullopt : std::optional("victim"s));
        fs::remove(victim);
    }
}

// What is no regular file, or too large, is refused at once: nothing blocks
// on a pipe, nothing reads a device or a huge file into memory.
struct RefusedRow {
    const char* name;
    std::function<void(const fs::path& file)> make;
    // Matched as a substring of the logged message, so rewording the message in Storage can break
    // these rows.
    const char* logged;  // part of the error message
};

void PrintTo(const RefusedRow& row, std::ostream* os) {
    *os << row.name;
}

class RefusedRead : public TempFolderFixture, public ::testing::WithParamInterface<RefusedRow> {};

TEST_P(RefusedRead, IsLoggedAndReadsAsNothing) {
    const fs::path file = folder / "save.json";
    GetParam().make(file);
    const CapturedLog captured;
    EXPECT_EQ(Storage::ReadAllText(file), std::nullopt);
    EXPECT_TRUE(captured.Contains(LogLevel::Error, GetParam().logged));
    // The same file goes through the member Read, which hands back a status and a reason that
    // names the file, where ReadAllText gives just nullopt.
    const Platform::FileRead read = Storage(folder).Read(file);
    EXPECT_EQ(read.status, Platform::FileRead::Status::Unreadable);
    EXPECT_NE(read.reason.find("save.json"), std::string::npos) << read.reason;
}

// Opening a pipe for reading normally waits for a writer, and /dev/zero never ends, so a missing
// check would show up as a hang or endless reading, not as a failed expectation.
INSTANTIATE_TEST_SUITE_P(
    Rows, RefusedRead,
    ::testing::Values(RefusedRow{"Pipe",
                                 [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0644), 0); },
                                 "pipe"},
                      RefusedRow{"LinkToADevice",
                                 [](const fs::path& f) { fs::create_symlink("/dev/zero", f); },
                                 "device"},
                      RefusedRow{"OneByteOverTheCap",
                                 [](const fs::path& f) {
                                     // The temporary stream closes at the end of this statement,
                                     // so the byte is on file before the resize.
                                     std::ofstream(f).put('x');
                                     // Growing a file this way fills it with zero bytes, which
                                     // gives the size without writing that much data.
                                     fs::resize_file(f, Storage::kReadLimit + 1);
                                 },
                                 "larger than"}),
    RowName{});

// The limit is inclusive: kReadLimit bytes are read in full, while the row above with one byte
// more is refused.
TEST_F(StorageTest, AFileRightAtTheCapIsRead) {
    const fs::path file = folder / "big.json";
    std::ofstream(file).put('x');
    fs::resize_file(file, Storage::kReadLimit);
    const Platform::FileRead read = Storage(folder).Read(file);
    EXPECT_EQ(read.status, Platform::FileRead::Status::Read);
    EXPECT_EQ(read.text.size(), Storage::kReadLimit);
}

// Each step of a replacement fails in turn (a full disk, a failed sync or
// rename): the write is reported failed, no temporary is left behind, and the
// old content stays unless only the final folder sync failed.
TEST(StorageFaults, EveryFailedStepOfAReplaceIsReportedAndLeavesNoTemporary) {
    const fs::path target = "/disk/save.json";
    int steps = 0;
    {
        // A first run without a fault counts the steps of one replacement, so the loop below
        // adapts when steps are added or removed.
        auto disk = std::make_shared<Platform::FaultInjectingFileSystem>();
        disk->Put(target, "old content");
        ASSERT_TRUE(Storage("/disk", disk).Replace(target, "new content"));
        steps = disk->Steps();
    }
    // Guards the loop: with a count of zero it would run no rounds and the test would pass without
    // checking anything.
    ASSERT_GT(steps, 4);
    for (int k = 1; k <= steps; ++k) {
        SCOPED_TRACE("failed step " + std::to_string(k));
        // Each round gets a fresh disk, so neither the fault nor the files of an earlier round
        // carry over.
        auto disk = std::make_shared<Platform::FaultInjectingFileSystem>();
        disk->Put(target, "old content");
        disk->Arm({Platform::FaultKind::Fail, k});
        const CapturedLog captured;
        const bool replaced = Storage("/disk", disk).Replace(target, "new content");
        // Only the last step, the folder sync, fails after the rename: the
        // file is replaced, but the write is not reported done.
        EXPECT_FALSE(replaced);
        // With seven steps, for example, rounds 1 to 6 expect the old content and round 7 the new.
        EXPECT_EQ(disk->Text(target), k == steps ? "new content" : "old content");
        EXPECT_EQ(disk->List("/disk"), (std::vector<std::string>{"save.json"}));
        EXPECT_FALSE(captured.entries.empty());
    }
}

// The model of a power loss itself: only synced bytes and synced folder entries survive.
TEST(StorageFaults, APowerLossKeepsOnlyWhatWasSynced) {
    auto disk = std::make_shared<Platform::FaultInjectingFileSystem>();
    Platform::IoError error;
    ASSERT_TRUE(disk->CreateFolders("/disk", error));
    disk->Put("/disk/old", "old");
    auto file = disk->CreateNew("/disk/new", error);
    // Only "synced" is written before the file's sync, so only these bytes are durable.
    ASSERT_TRUE(file && file->Write("synced", error) && file->Sync(error));
    // Closing does not sync, so these later bytes are still at risk.
    ASSERT_TRUE(file->Write(" and not", error) && file->Close(error));
    // Makes the entry "/disk/new" itself durable. Syncing the file covers its bytes, not its name
    // in the folder.
    ASSERT_TRUE(disk->SyncFolder("/disk", error));
    // Comes after the folder sync and is never synced, so the power loss has to undo it.
    ASSERT_TRUE(disk->Rename("/disk/old", "/disk/renamed", true, error));
    // Steps are counted from the disk's creation, so one more than the current count names the
    // next call, the Remove below. That call still succeeds; the one after it finds the machine
    // stopped.
    disk->Arm({Platform::FaultKind::PowerLoss, disk->Steps() + 1});
    ASSERT_TRUE(disk->Remove("/disk/new", error));
    EXPECT_FALSE(disk->Remove("/disk/renamed", error));  // the machine has stopped
    disk->Restart();
    // Both unsynced changes are gone: the removal, so the file is back, and the " and not" written
    // after the sync.
    EXPECT_EQ(disk->Text("/disk/new"), "synced");
    EXPECT_EQ(disk->Text("/disk/old"), "old");
    EXPECT_EQ(disk->Text("/disk/renamed"), std::nullopt);
}

}  // namespace
