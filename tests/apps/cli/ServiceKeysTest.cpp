// The service keys must never leave the services file: a whole monetised
// session with every key set, then every place the game writes to is searched
// for each key's value.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "apps/cli/HeadlessRun.hpp"
#include "engine/core/D.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/services/ServiceCredentials.hpp"
#include "support/TempFolder.hpp"

namespace {

using Brawnex::Cli::RunOptions;

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ServiceKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = TestSupport::MakeTestFolder("service-keys");
        options_.dataDir = dir_ / "data";
        options_.seed = 1;
        options_.start = "12/24/2026 09:00:00";
        options_.trace = true;
        std::filesystem::create_directories(options_.dataDir);
    }
    void TearDown() override { TestSupport::RemoveTestFolder(dir_); }

    // Runs with every log line, debug line, trace line and error kept.
    std::string Run(const std::string& script, double seconds) {
        options_.script = std::filesystem::path(BRAWNEX_EXAMPLES) / script;
        options_.seconds = seconds;
        std::ostringstream out, err;
        std::string logged;
        Platform::ScopedLogSink sink([&logged](Platform::LogLevel, std::string_view line) {
            logged.append(line).push_back('\n');
        });
        const auto previous = Dovrak::Utilities::D::SetSink(
            [&logged](Dovrak::Utilities::DebugLevel, std::string_view line, std::string_view) {
                logged.append(line).push_back('\n');
            });
        const int code = Brawnex::Cli::RunHeadless(options_, out, err);
        Dovrak::Utilities::D::SetSink(previous);
        EXPECT_EQ(code, 0) << err.str();
        return out.str() + err.str() + logged;
    }
    // Every file the run left in the data folder but the services file.
    std::string WrittenFiles() const {
        std::string all;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(options_.dataDir)) {
            if (entry.is_regular_file() && entry.path().filename() != "services.json") {
                all += entry.path().filename().string() + ":\n" + ReadAll(entry.path());
            }
        }
        return all;
    }

    std::filesystem::path dir_;
    RunOptions options_;
};

TEST_F(ServiceKeysTest, NoKeyReachesTheLogTheTraceTheAnalyticsTheLedgerOrTheSave) {
    Platform::Random random(11);
    const std::string file = Platform::ServiceCredentials::TestFileText(random);
    std::ofstream(options_.dataDir / "services.json") << file;
    const auto keys = nlohmann::json::parse(file);

    std::string said = Run("monetisation.script", 280);
    const std::string written = WrittenFiles();
    // The run did use the services: videos paid, purchases made and reported.
    ASSERT_NE(said.find("InterstitialClosed"), std::string::npos);
    ASSERT_NE(said.find("IAPAnalyticsYes"), std::string::npos);
    ASSERT_NE(written.find("events.jsonl"), std::string::npos) << "no analytics file";
    ASSERT_NE(written.find("sandbox-000001"), std::string::npos) << "no ledger";

    for (const auto& [setting, value] : keys.items()) {
        const std::string key = value.get<std::string>();
        EXPECT_EQ(said.find(key), std::string::npos) << setting << " appears in the output";
        EXPECT_EQ(written.find(key), std::string::npos) << setting << " appears in a file";
    }
}

TEST_F(ServiceKeysTest, AMalformedKeyNamesItsSettingAndTurnsItsServiceOff) {
    Platform::Random random(12);
    auto keys = nlohmann::json::parse(Platform::ServiceCredentials::TestFileText(random));
    const std::string wrong = keys["sdkKey"].get<std::string>() + "-";
    keys["sdkKey"] = wrong;
    std::ofstream(options_.dataDir / "services.json") << keys.dump();

    const std::string said = Run("ads.script", 45);
    EXPECT_NE(said.find("\"sdkKey\""), std::string::npos);
    EXPECT_EQ(said.find(wrong), std::string::npos) << "the malformed key was printed";
    // Without its key the network stays off: the video asked for finds none.
    EXPECT_NE(said.find("NoAdsAvailable"), std::string::npos);
    EXPECT_EQ(said.find("AdRewarded"), std::string::npos);
}

}  // namespace
