// `brawnex-cli save`: check's exit codes, export and import as a bit-exact
// pair, and imports that must be refused with nothing replaced.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "apps/cli/HeadlessRun.hpp"
#include "apps/cli/SaveTool.hpp"
#include "apps/cli/SaveTransfer.hpp"
#include "support/TempFolder.hpp"

namespace {

using namespace Brawnex::Cli;

// Runs the save tool on a real save and checks its exit codes, its messages and the files it
// leaves behind. A short headless session is played once per suite into a shared folder that the
// cases read from, while each case writes its imports and damaged copies into a scratch folder of
// its own. Export yields one line of text, and the import cases feed it back whole or spoiled in
// one particular way. Files are compared as raw bytes, so they are read in binary; one that can't
// be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Packed the way an export is, for texts a tool would never write.
std::string Pack(const std::string& text, int version = kSaveTransferVersion) {
    // Encodes normally, then keeps everything from the first colon on and puts a new prefix before
    // it. With version 2, brawnex-save-1:abc becomes brawnex-save-2:abc, so only the version is
    // wrong and the payload still unpacks.
    std::string line = EncodeSaveTransfer(text);
    return "brawnex-save-" + std::to_string(version) + line.substr(line.find(':'));
}

class SaveToolTest : public ::testing::Test {
protected:
    // GoogleTest runs this once for each suite, and RefusedImport inherits it. In a single process
    // the session is therefore played again for that suite, after the first suite's folder was
    // removed.
    static void SetUpTestSuite() {
        // One real save from ten seconds of play, shared by the cases.
        // CTest runs each case in its own process, side by side: one folder per process.
        played = std::filesystem::temp_directory_path() /
                 ("brawnex-save-tool-played-" + std::to_string(::getpid()));
        // Process ids come round again, so a folder left by an earlier run may carry this very
        // name.
        std::filesystem::remove_all(played);
        RunOptions run;
        run.seconds = 10;
        run.dataDir = played;
        run.start = "12/23/2026 09:00:00";
        std::ostringstream out, err;
        ASSERT_EQ(RunHeadless(run, out, err), 0) << err.str();
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(played); }
    void SetUp() override { dir = TestSupport::MakeTestFolder("save-tool"); }
    void TearDown() override { TestSupport::RemoveTestFolder(dir); }

    static SaveToolOptions Options(std::string action, std::filesystem::path dataDir,
                                   std::optional<std::filesystem::path> file = std::nullopt,
                                   std::string text = {}) {
        SaveToolOptions options;
        options.action = std::move(action);
        options.dataDir = std::move(dataDir);
        options.file = std::move(file);
        options.text = std::move(text);
        return options;
    }
    // Empties both streams first, so the text a case looks at comes from its latest call and not
    // from an earlier one.
    int Tool(SaveToolOptions options) {
        out.str({});
        err.str({});
        return RunSaveTool(options, out, err);
    }
    // EXPECT and not ASSERT, because a fatal assertion needs a function returning void. After a
    // failure the case carries on with whatever was printed.
    std::string Export() {
        EXPECT_EQ(Tool(Options("export", played)), 0) << err.str();
        return out.str();
    }

    static inline std::filesystem::path played;
    std::filesystem::path dir;
    std::ostringstream out, err;
};

TEST_F(SaveToolTest, CheckAcceptsAPlayedSaveAndNamesTheFirstBadKey) {
    EXPECT_EQ(Tool(Options("check", played)), 0) << err.str();
    std::string text = ReadFile(played / "gameData.zvk");
    // The 16 characters replaced are the quoted key, the colon and one digit. If the played save
    // lacked that text, find would give npos and replace would throw, which fails the case.
    text.replace(text.find("\"currentLevel\":0"), 16, "\"currentLevel\":9");
    std::ofstream(dir / "bad.zvk") << text;
    // The scratch folder holds no gameData.zvk, so the complaint about level 9 can only come from
    // the file named here.
    EXPECT_EQ(Tool(Options("check", dir, dir / "bad.zvk")), 1);
    EXPECT_NE(err.str().find("currentLevel: 9"), std::string::npos) << err.str();
}

TEST_F(SaveToolTest, ExportThenImportIsBitExactAndKeepsTheReplacedSave) {
    const std::string line = Export();
    // The first newline is also the last character.
    EXPECT_EQ(line.find('\n'), line.size() - 1);  // one line
    // A good save there becomes the backup; a broken one is set aside, never the backup.
    std::string before = ReadFile(played / "gameData.zvk");
    // Differs from the played save in one digit, so a backup holding the imported bytes instead of
    // the replaced ones is noticed.
    before.replace(before.find("\"currentLevel\":0"), 16, "\"currentLevel\":1");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // tool reads it.
    std::ofstream(dir / "line.txt") << line;
    for (const std::string& replaced : {before, std::string("the save before")}) {
        SCOPED_TRACE(replaced.substr(0, 20));
        // The first round leaves a backup here, and the second must show that none was made.
        std::filesystem::remove(dir / "gameData.zvk.bak");
        std::ofstream(dir / "gameData.zvk") << replaced;
        // The last argument is the path of the text file; the refused imports pass the exported
        // text itself through the same option.
        ASSERT_EQ(Tool(Options("import", dir, std::nullopt, (dir / "line.txt").string())), 0)
            << err.str();
        EXPECT_EQ(ReadFile(dir / "gameData.zvk"), ReadFile(played / "gameData.zvk"));
        if (replaced == before) {
            EXPECT_EQ(ReadFile(dir / "gameData.zvk.bak"), before);
        } else {
            EXPECT_FALSE(std::filesystem::exists(dir / "gameData.zvk.bak"));
            bool keptAside = false;
            for (const auto& entry : std::filesystem::directory_iterator(dir)) {
                // The rest of the name after the prefix isn't fixed, so the file is found by
                // prefix and content. One match among the entries is enough.
                keptAside |= entry.path().filename().string().starts_with("gameData.zvk.broken-") &&
                             ReadFile(entry.path()) == replaced;
            }
            EXPECT_TRUE(keptAside);
        }
    }
}

struct BadImport {
    const char* name;
    std::function<std::string(const std::string& good)> text;
    const char* reason;
};

class RefusedImport : public SaveToolTest, public ::testing::WithParamInterface<BadImport> {};

// The file in place is not a valid save either, so it would be set aside by an import that went
// ahead. Finding its bytes unchanged shows that the refusal came first.
TEST_P(RefusedImport, ReplacesNothingAndSaysWhy) {
    const std::string good = Export();
    std::ofstream(dir / "gameData.zvk") << "the save before";
    EXPECT_EQ(Tool(Options("import", dir, std::nullopt, GetParam().text(good))), 1);
    EXPECT_NE(err.str().find(GetParam().reason), std::string::npos) << err.str();
    EXPECT_EQ(ReadFile(dir / "gameData.zvk"), "the save before");
    EXPECT_FALSE(std::filesystem::exists(dir / "gameData.zvk.bak"));
}

// Each row expects a different message, so input turned down for another cause fails its row. The
// huge text is one byte over the limit. The row's name becomes part of the test's name, so it must
// be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, RefusedImport,
    ::testing::Values(
        // Cut in half at a whole group of base64, so only the packed data is short.
        BadImport{"Truncated",
                  [](const std::string& g) {
                      // Dividing by 8 and multiplying by 4 gives about half, rounded down to whole
                      // groups of four: 4001 characters after the colon leave 2000. A cut inside a
                      // group could be refused as bad base64 instead.
                      const auto body = g.find(':') + 1;
                      return g.substr(0, body + (g.size() - body) / 8 * 4);
                  },
                  "cut short"},
        BadImport{"NotBase64",
                  [](const std::string&) { return std::string("brawnex-save-1:a*b?"); },
                  "not base64"},
        BadImport{"NotAnExport", [](const std::string&) { return std::string("{\"version\":1}"); },
                  "not an exported save"},
        BadImport{"WrongVersion",
                  [](const std::string&) { return Pack("{}", kSaveTransferVersion + 1); },
                  "version 2"},
        BadImport{
            "Huge",
            [](const std::string&) { return Pack(std::string(kMaxUnpackedSaveBytes + 1, ' ')); },
            "unpacks to more than"},
        BadImport{"DeeplyNested",
                  [](const std::string&) {
                      // The brackets balance and the text is small, so its depth is what must stop
                      // it.
                      return Pack("{\"dayRewards\":" + std::string(5000, '[') +
                                  std::string(5000, ']') + "}");
                  },
                  "nested deeper"},
        BadImport{"NotASave", [](const std::string&) { return Pack("{\"idleLevels\":[]}"); },
                  "idleLevels"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
