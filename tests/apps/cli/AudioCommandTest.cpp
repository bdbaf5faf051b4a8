// `brawnex-cli audio` writes every synthesised sound as a WAV file, and
// `run --trace` lists the sounds and vibrations a press makes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "apps/cli/AudioCommand.hpp"
#include "apps/cli/HeadlessRun.hpp"
#include "support/TempFolder.hpp"

namespace {

// Exports the synthesised sounds to a folder and checks the files, then plays a short headless run
// and checks that its trace names the sounds and vibrations. Each test gets a new folder, removed
// afterwards, and reads the results from the two string streams or from disk.
class AudioCommandTest : public ::testing::Test {
protected:
    void SetUp() override { dir = TestSupport::MakeTestFolder("cli-audio"); }
    void TearDown() override { TestSupport::RemoveTestFolder(dir); }

    std::filesystem::path dir;
    std::ostringstream out, err;
};

TEST_F(AudioCommandTest, WritesEverySoundAsAWavFile) {
    // The "sounds" folder does not exist yet; the command has to create it.
    ASSERT_EQ(Brawnex::Cli::RunAudio({dir / "sounds"}, out, err), 0) << err.str();
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "sounds")) {
        ++files;
        EXPECT_EQ(entry.path().extension(), ".wav");
        std::ifstream in(entry.path(), std::ios::binary);
        // A WAV file starts with "RIFF", four bytes of size, then "WAVE" at byte 8. The zeroed
        // buffer makes a file that is too short fail the comparisons.
        char head[12] = {};
        in.read(head, sizeof head);
        EXPECT_EQ(std::string(head, 4), "RIFF") << entry.path();
        EXPECT_EQ(std::string(head + 8, 4), "WAVE") << entry.path();
        // The plain PCM header takes 44 bytes, so there must be more than 1000 bytes beyond it.
        EXPECT_GT(entry.file_size(), 44u + 1000u) << entry.path();
    }
    // An exact count, so adding or dropping a sound means changing it; the names below cover seven
    // of them.
    EXPECT_EQ(files, 13);
    for (const char* name : {"button.wav", "heartbeat.wav", "music_default.wav", "music_edm.wav",
                             "music_power_drive.wav", "music_tropical.wav", "hydration.wav"}) {
        EXPECT_TRUE(std::filesystem::exists(dir / "sounds" / name)) << name;
    }
}

TEST_F(AudioCommandTest, AFolderThatCannotBeMadeIsAnError) {
    // A plain file stands where a parent folder is needed, so creating the folder fails whatever
    // rights the user has.
    std::ofstream(dir / "taken") << "a file";
    EXPECT_EQ(Brawnex::Cli::RunAudio({dir / "taken" / "sounds"}, out, err), 1);
    EXPECT_NE(err.str().find("cannot create"), std::string::npos) << err.str();
}

TEST_F(AudioCommandTest, TheTraceListsTheSoundsAndVibrationsOfAPress) {
    Brawnex::Cli::RunOptions options;
    options.seconds = 2;
    options.trace = true;
    options.start = "12/23/2026 09:00:00";
    options.dataDir = dir / "data";
    options.script = dir / "press.script";
    std::ofstream(*options.script) << "1 press Settings\n";
    ASSERT_EQ(Brawnex::Cli::RunHeadless(options, out, err), 0) << err.str();
    const std::string text = out.str();
    EXPECT_NE(text.find("sound play BackgroundMusic clip=music_default pitch=1.00 loop"),
              std::string::npos);
    // The click and the rumble are searched from here on, so ones from before the press do not
    // count. The music is searched in the whole text, since the press does not start it.
    const auto press = text.find("> t=1.000s press Settings");
    ASSERT_NE(press, std::string::npos) << text;
    const auto click = text.find("sound play Button clip=button", press);
    const auto rumble = text.find("haptic heavy strength=0.90 35ms", press);
    EXPECT_NE(click, std::string::npos);
    EXPECT_NE(rumble, std::string::npos);
}

}  // namespace
