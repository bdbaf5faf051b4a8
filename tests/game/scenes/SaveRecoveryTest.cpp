// What the next boot loads after a save was broken, lost or interrupted: the
// save or the backup, never a new game while either can be read, and never
// a file that is set aside gets overwritten.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/core/FileIO.hpp"
#include "engine/core/JsonRecord.hpp"
#include "game/GameFixture.hpp"
#include "game/data/SaveGame.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Storage.hpp"

namespace {

using namespace TestSupport;
namespace fs = std::filesystem;
using Dovrak::IdleGameEngine::IdleCurrency;

// A file that can't be opened gives an empty string, not an error, so callers notice it through
// their checks on the content.
std::string Slurp(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

double DiamondsIn(const std::string& text) {
    Brawnex::Scripts::Data::SaveGame record;
    Dovrak::Engine::Core::FromJsonText(text, record);
    // Multiplies the amount out, because one sum can be stored in several forms: 0.777 with
    // exponent 3 and 7.77 with exponent 2 both give 777.
    return record.diamonds.Value * std::pow(10.0, record.diamonds.Exp);
}

// The files before the boot, from the text of a good save.
struct RecoveryRow {
    const char* name;
    // Runs with neither the save nor the backup on disk. A file it doesn't write is a missing file
    // for the boot; `good` is the whole text of a valid save.
    std::function<void(const fs::path& save, const std::string& good)> prepare;
    // Also true when the good state comes out of the backup; false means the boot ends in a new
    // game.
    bool loadsTheGoodSave;
    bool restoredFromBackup;
    std::size_t brokenSaves;    // kept as "gameData.zvk.broken-..."
    std::size_t brokenBackups;  // kept as "gameData.zvk.bak.broken-..."
};

// gtest finds this by argument lookup and prints the row's name in failures instead of the bytes
// of the struct.
void PrintTo(const RecoveryRow& row, std::ostream* os) {
    *os << row.name;
}

class SaveRecovery : public GameFixture, public ::testing::WithParamInterface<RecoveryRow> {
protected:
    // Counts the files in the data folder whose names start with `prefix`. "gameData.zvk.broken-"
    // does not match "gameData.zvk.bak.broken-...", so broken saves and broken backups are counted
    // apart.
    std::size_t Named(const std::string& prefix) const {
        std::size_t n = 0;
        for (const auto& entry : fs::directory_iterator(dataDir)) {
            // == binds before +=, so each match adds 1 and anything else adds 0.
            n += entry.path().filename().string().rfind(prefix, 0) == 0;
        }
        return n;
    }
    fs::path BackupPath() const { return dataDir / "gameData.zvk.bak"; }
};

// Plays to get a genuine save, keeps its text, clears both files and lets the row lay out the
// damage. The next boot must load the expected state, set unreadable files aside under their own
// names, leave no temporary files, and write a save at once that one more boot can load.
TEST_P(SaveRecovery, LoadsTheSaveOrTheBackupAndKeepsWhatItCannotRead) {
    const RecoveryRow& row = GetParam();
    Boot();
    // Twice, so the save holds the time of a trip to the background.
    for (int i = 0; i < 2; ++i) {
        Level().SetDiamonds(IdleCurrency(777.0));
        runtime->SetApplicationPaused(true);
        clock->Advance(std::chrono::seconds(5));
        runtime->SetApplicationPaused(false);
    }
    // Closed before the files are read and removed, so the old run can't write them again behind
    // the row's back.
    runtime.reset();
    const std::string good = Slurp(SavePath());
    Brawnex::Scripts::Data::SaveGame goodRecord;
    Dovrak::Engine::Core::FromJsonText(good, goodRecord);
    // The time stored in the good save, matched further down against the date the game reports for
    // the restored backup.
    const std::string playedAt = goodRecord.idleLevels.at(0).lastDateTime;
    ASSERT_FALSE(playedAt.empty());
    ASSERT_DOUBLE_EQ(DiamondsIn(good), 777.0);
    fs::remove(SavePath());
    fs::remove(BackupPath());
    row.prepare(SavePath(), good);

    Platform::ScopedLogSink quiet([](Platform::LogLevel, std::string_view) {});
    Boot();
    EXPECT_TRUE(Delivered(Dovrak::Engine::Core::Notification::PlayGame));
    // Without a readable file the boot must give the default diamonds, which is what a new game
    // starts with.
    const IdleCurrency expected =
        row.loadsTheGoodSave ? IdleCurrency(777.0) : Level().diamondsDefault;
    EXPECT_EQ(Level().Diamonds().Value, expected.Value);
    EXPECT_EQ(Level().wasSaveRestoredFromBackup, row.restoredFromBackup);
    // Lost speaks of the save itself, so it is also set when the backup rescued the progress. With
    // a good save it stays false, even if the backup was broken.
    EXPECT_EQ(Level().wasSaveLost, row.restoredFromBackup || !row.loadsTheGoodSave);
    if (row.restoredFromBackup) {
        EXPECT_EQ(Level().restoredSaveDate, playedAt);
        EXPECT_NE(Level().saveLossReason.find("loading the backup"), std::string::npos);
    }
    EXPECT_EQ(Named("gameData.zvk.broken-"), row.brokenSaves);
    EXPECT_EQ(Named("gameData.zvk.bak.broken-"), row.brokenBackups);
    // Takes in leftovers from an earlier run too: one row plants a temporary file before the boot,
    // and it must be gone here.
    EXPECT_EQ(Named("gameData.zvk.tmp-") + Named("gameData.zvk.bak.tmp-"), 0u);
    // What was loaded is the save on disk at once, before any trip to the background.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(SavePath())));
    EXPECT_DOUBLE_EQ(DiamondsIn(Slurp(SavePath())), expected.Value * std::pow(10.0, expected.Exp));
    runtime.reset();  // killed: no trip to the background
    Boot();
    // The second boot starts from what the first one wrote, so a recovery that lived in memory
    // alone would fail here.
    EXPECT_EQ(Level().Diamonds().Value, expected.Value);
}

// The stream is a temporary and closes within the statement, so the text is in the file when the
// call returns.
void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::trunc) << text;
}

// The two numbers ending each row count the files set aside, saves first and then backups. A
// missing file adds nothing, since there is nothing to keep.
INSTANTIATE_TEST_SUITE_P(
    Rows, SaveRecovery,
    ::testing::Values(RecoveryRow{"GoodSave",
                                  [](const fs::path& save, const std::string& good) {
                                      Write(save, good);
                                  },
                                  true, false, 0, 0},
                      RecoveryRow{"BrokenSaveGoodBackup",
                                  [](const fs::path& save, const std::string& good) {
                                      // Half of the text can't be complete JSON, because the
                                      // closing brace of the object is gone.
                                      Write(save, good.substr(0, good.size() / 2));
                                      Write(save.string() + ".bak", good);
                                  },
                                  true, true, 1, 0},
                      RecoveryRow{"MissingSaveGoodBackup",
                                  [](const fs::path& save, const std::string& good) {
                                      Write(save.string() + ".bak", good);
                                  },
                                  true, true, 0, 0},
                      RecoveryRow{"BothBroken",
                                  [](const fs::path& save, const std::string& good) {
                                      Write(save, "{");
                                      Write(save.string() + ".bak", good.substr(0, 10));
                                  },
                                  false, false, 1, 1},
                      RecoveryRow{"MissingSaveBrokenBackup",
                                  [](const fs::path& save, const std::string&) {
                                      Write(save.string() + ".bak", "garbage");
                                  },
                                  false, false, 0, 1},
                      RecoveryRow{"GoodSaveBrokenBackup",
                                  [](const fs::path& save, const std::string& good) {
                                      Write(save, good);
                                      // The good save loads without help, yet the unreadable
                                      // backup must still be set aside instead of being
                                      // overwritten.
                                      Write(save.string() + ".bak", "garbage");
                                  },
                                  true, false, 0, 1},
                      RecoveryRow{"PipeAsTheSaveGoodBackup",
                                  [](const fs::path& save, const std::string& good) {
                                      // Opening a pipe for reading normally waits for a writer,
                                      // and none ever comes, so a boot that simply opened the save
                                      // would hang.
                                      ASSERT_EQ(::mkfifo(save.c_str(), 0644), 0);
                                      Write(save.string() + ".bak", good);
                                  },
                                  true, true, 1, 0},
                      RecoveryRow{"DeviceAsTheSaveGoodBackup",
                                  [](const fs::path& save, const std::string& good) {
                                      // /dev/zero never reaches an end, so reading until end of
                                      // file would not finish. The test also demands a regular
                                      // file at this path after the boot, so the link can't stay.
                                      fs::create_symlink("/dev/zero", save);
                                      Write(save.string() + ".bak", good);
                                  },
                                  true, true, 1, 0},
                      RecoveryRow{"OversizedSaveGoodBackup",
                                  [](const fs::path& save, const std::string& good) {
                                      Write(save, good);
                                      // Grows the file to one byte over the limit. The good text
                                      // still stands at the front, with zero bytes after it.
                                      fs::resize_file(save, Platform::Storage::kReadLimit + 1);
                                      Write(save.string() + ".bak", good);
                                  },
                                  true, true, 1, 0},
                      RecoveryRow{"KilledWhileWritingTheBackupBack",
                                  [](const fs::path& save, const std::string& good) {
                                      Write(save.string() + ".bak", good);
                                      // Stands for a write that was cut off. It must be neither
                                      // loaded nor counted as a broken save, just removed.
                                      Write(save.string() + ".tmp-99999-1", good.substr(0, 20));
                                  },
                                  true, true, 0, 0}),
    [](const ::testing::TestParamInfo<RecoveryRow>& row) { return std::string(row.param.name); });

// Links planted at the names the save writes: nothing is written through them.
TEST_F(SaveRecovery, LinksAtTheBackupAndTemporaryNamesAreNotFollowed) {
    Boot();
    const fs::path victim = dataDir / "victim.txt";
    Write(victim, "victim");
    // create_symlink throws if the name is taken, so this also needs the boot to have left no
    // backup yet.
    fs::create_symlink(victim, dataDir / "gameData.zvk.bak");
    fs::create_symlink(victim, dataDir / "gameData.zvk.tmp");
    fs::create_symlink(victim, dataDir / "gameData.zvk.bak.tmp");
    // Two saves are needed: the second turns the first into the backup, which gives 1 in the
    // backup and 2 in the save.
    for (double diamonds : {1.0, 2.0}) {
        Level().SetDiamonds(IdleCurrency(diamonds));
        runtime->SetApplicationPaused(true);
        runtime->SetApplicationPaused(false);
    }
    EXPECT_EQ(Slurp(victim), "victim");
    // symlink_status looks at the link itself. Plain status would follow it to the victim, a
    // regular file, and the check would pass with the link still there.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(BackupPath())));
    EXPECT_DOUBLE_EQ(DiamondsIn(Slurp(BackupPath())), 1.0);
    EXPECT_DOUBLE_EQ(DiamondsIn(Slurp(SavePath())), 2.0);
}

// A save that no longer reads back as written never becomes the backup.
TEST_F(SaveRecovery, ASaveDamagedOnDiskNeverReplacesTheBackup) {
    Boot();
    Level().SetDiamonds(IdleCurrency(1.0));
    runtime->SetApplicationPaused(true);
    runtime->SetApplicationPaused(false);
    Level().SetDiamonds(IdleCurrency(2.0));
    runtime->SetApplicationPaused(true);  // backup: 1, save: 2
    runtime->SetApplicationPaused(false);
    // Damaged while the game runs, so the next save meets a file that differs from what it last
    // wrote.
    Write(SavePath(), "{damaged");
    Level().SetDiamonds(IdleCurrency(3.0));
    Platform::ScopedLogSink quiet([](Platform::LogLevel, std::string_view) {});
    runtime->SetApplicationPaused(true);
    // Copying the current file blindly would put "{damaged" here. The backup stays at 1, as the
    // save with 2 is no longer readable.
    EXPECT_DOUBLE_EQ(DiamondsIn(Slurp(BackupPath())), 1.0);
    EXPECT_DOUBLE_EQ(DiamondsIn(Slurp(SavePath())), 3.0);
}

}  // namespace
