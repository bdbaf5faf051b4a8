// `brawnex-cli analytics` over a data folder whose files hold good events and
// bad lines: the bad ones are reported by file and line and skipped, the rest
// are listed or counted, rotated files first.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "apps/cli/AnalyticsCommand.hpp"
#include "platform/core/services/AnalyticsLine.hpp"
#include "support/TempFolder.hpp"

namespace {

using Platform::AnalyticsService;

// Gives the analytics command a small folder of event files and compares its listing, its summary
// and its complaints with the expected text. Good lines come from the platform's own
// WriteAnalyticsLine, so they follow the real format, while bad ones are typed by hand. SetUp
// writes a rotated file and a current one, and Run points the options at their folder and empties
// both streams before calling the command. The last test goes round the folder and feeds an
// AnalyticsReader directly.
std::string Line(AnalyticsService service, std::string name,
                 std::vector<Platform::AnalyticsParam> params) {
    return Platform::WriteAnalyticsLine(
        {"2026-12-23T09:00:00.000",
         "r1",
         {service, std::move(name), std::nullopt, std::move(params)}});
}

class AnalyticsCommand : public ::testing::Test {
protected:
    void SetUp() override {
        dataDir = TestSupport::MakeTestFolder("analytics-cli");
        // An ofstream does not create folders: without this the files below would silently not be
        // written.
        std::filesystem::create_directories(dataDir / "analytics");
        // The older, rotated file first: two ad events.
        std::ofstream(dataDir / "analytics" / "events.jsonl.1")
            << Line(AnalyticsService::Social, "ad_rewarded_shown",
                    {{"placement", "OfflineEarning"}})
            << "\n"
            << Line(AnalyticsService::Cloud, "ad_rewarded_shown", {{"placement", "OfflineEarning"}})
            << "\n";
        // Seven lines, of which 1, 4 and 6 are good. With the two of the rotated file that makes
        // the 5 events and 4 bad lines the summary expects.
        std::ofstream(dataDir / "analytics" / "events.jsonl")
            << Line(AnalyticsService::Cloud, "daily_reward",
                    {{"reward_day", std::int64_t{1}}, {"reward_type", "video_claim"}})
            << "\n"
            << "not json at all\n"  // line 2
            << "\n"                 // line 3
            << Line(AnalyticsService::Cloud, "hc_used", {{"placement", "Offline 200% earning"}})
            << "\n"
            << R"({"time":"t","run":"r","service":"Q","name":"n","params":[]})"
            << "\n"  // 5
            << Line(AnalyticsService::Attribution, "ad_rewarded_shown", {}) << "\n"
            << R"({"time":"t","run":"r","serv)";  // 7: cut short by a crash
    }
    void TearDown() override { TestSupport::RemoveTestFolder(dataDir); }

    // The options are taken by value, so setting the folder here leaves the caller's copy alone
    // and a test may pass just {}.
    int Run(Brawnex::Cli::AnalyticsOptions options) {
        options.dataDir = dataDir;
        out.str("");
        err.str("");
        return Brawnex::Cli::RunAnalytics(options, out, err);
    }

    std::filesystem::path dataDir;
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(AnalyticsCommand, TheSummaryCountsGoodLinesAndReportsBadOnesByNumber) {
    Brawnex::Cli::AnalyticsOptions options;
    options.summary = true;
    // Bad lines do not make the command fail: the exit code stays 0.
    ASSERT_EQ(Run(options), 0);
    // The name table counts three ad_rewarded_shown events but the placement table only two under
    // OfflineEarning, because the Attribution event carries no parameters.
    EXPECT_EQ(out.str(),
              "events: 5, bad lines skipped: 4\n"
              "by name and service:\n"
              "  ad_rewarded_shown: S 1 C 1 A 1\n"
              "  daily_reward: C 1\n"
              "  hc_used: C 1\n"
              "placement:\n"
              "  Offline 200% earning: C 1\n"
              "  OfflineEarning: S 1 C 1\n"
              "reward_type:\n"
              "  video_claim: C 1\n");
    const std::string file = (dataDir / "analytics" / "events.jsonl").string();
    for (const char* number : {":2: skipped: not JSON", ":3: skipped: empty line",
                               ":5: skipped: unknown service", ":7: skipped: not JSON"}) {
        // Numbers count within one file and include the empty line, so the unknown service on the
        // fifth line is reported as 5 although two good lines and two bad ones precede it.
        EXPECT_NE(err.str().find(file + number), std::string::npos) << err.str();
    }
}

TEST_F(AnalyticsCommand, ListsTheEventsOfANameOldestFirst) {
    Brawnex::Cli::AnalyticsOptions options;
    options.name = "ad_rewarded_shown";
    ASSERT_EQ(Run(options), 0);
    // The whole output is compared, so this also proves that other names are left out and that an
    // event without parameters ends right after its name.
    EXPECT_EQ(out.str(),
              "2026-12-23T09:00:00.000 r1 S ad_rewarded_shown placement=\"OfflineEarning\"\n"
              "2026-12-23T09:00:00.000 r1 C ad_rewarded_shown placement=\"OfflineEarning\"\n"
              "2026-12-23T09:00:00.000 r1 A ad_rewarded_shown\n");
    EXPECT_NE(err.str().find("4 bad lines skipped"), std::string::npos);
}

TEST_F(AnalyticsCommand, AFolderWithoutAnalyticsIsAnError) {
    // Only the subfolder goes; the data folder itself still exists, so the error is about the
    // missing analytics.
    TestSupport::RemoveTestFolder(dataDir / "analytics");
    EXPECT_EQ(Run({}), 1);
    EXPECT_NE(err.str().find("no analytics folder"), std::string::npos);
}

TEST_F(AnalyticsCommand, OnlyTheFirstBadLinesAreShownAllAreCounted) {
    std::ostringstream errors;
    Brawnex::Cli::AnalyticsReader reader(std::nullopt, nullptr, errors, 2);
    std::istringstream in("x\ny\nz\nw\n");
    reader.Read(in, "f");
    EXPECT_EQ(reader.Summary().badLines, 4u);
    const std::string shown = errors.str();
    EXPECT_NE(shown.find("f:1: skipped: not JSON"), std::string::npos) << shown;
    EXPECT_NE(shown.find("f:2: skipped: not JSON"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("f:3:"), std::string::npos) << shown;
    EXPECT_NE(shown.find("(further bad lines are counted, not shown)"), std::string::npos);
}

}  // namespace
