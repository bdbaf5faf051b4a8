// The trivia sheet's download against a real HTTP server on 127.0.0.1, and
// its local copy: which copy the game keeps and which questions it plays.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/ApplicationGame.hpp"
#include "game/GameFixture.hpp"
#include "game/data/TriviaData.hpp"
#include "game/launch/DownloadAndPopulateCSV.hpp"
#include "platform/core/Storage.hpp"
#include "platform/net/HttpTextDownloader.hpp"
#include "platform/net/LocalServer.hpp"

namespace {

using Brawnex::Scripts::LoadingSceneRelated::DownloadAndPopulateCSV;
using Dovrak::Engine::Core::Notification;

// The two sheets differ in their first question and in their number of rows, so the first question
// played tells which copy is in use.
const std::string kOldCopy = "n,q,c,a1,a2,a3\n1,Old?,a,a,b,c\n";
const std::string kServed = "n,q,c,a1,a2,a3\n1,Served?,b,a,b,c\n2,Also served?,c,a,b,c\n";

class TriviaDownloadTest : public TestSupport::GameFixture {
protected:
    // The routes and the downloader factory must be ready before a test calls Build(), so they are
    // set here and the boot is left to each test.
    void SetUp() override {
        GameFixture::SetUp();
        server.server.Get("/trivia.csv", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(kServed, "text/csv");
        });
        server.server.Get("/garbage", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<html><body>Service unavailable</body></html>", "text/html");
        });
        // A good sheet followed by 4096 extra characters, against the cap of 1024 bytes set at
        // boot. Its questions are usable, so only its size can make the game refuse it.
        server.server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(kServed + std::string(4096, '#'), "text/csv");
        });
        // httplib calls this before it looks for a route, so requests for unknown paths are
        // counted too. Returning Unhandled lets the normal routing go on.
        server.server.set_pre_routing_handler([this](const httplib::Request&, httplib::Response&) {
            ++hits;
            return httplib::Server::HandlerResponse::Unhandled;
        });
        server.Start();
        makeDownloader = [](Platform::Runtime& built) {
            return std::make_shared<Platform::HttpTextDownloader>(built.GetMainThreadQueue());
        };
    }

    std::filesystem::path LocalCopy() const { return dataDir / "trivia.csv"; }
    // Must be called before the boot, which reads the file. ASSERT_TRUE leaves only this helper
    // when it fails; the test is marked as failed but its body goes on.
    void SeedLocalCopy(const std::string& text) {
        ASSERT_TRUE(Platform::Storage::WriteAllText(LocalCopy(), text));
    }
    std::string LocalCopyText() const {
        return Platform::Storage::ReadAllText(LocalCopy()).value_or("<none>");
    }

    // Boots with the remote trivia address `url`, a short time-out and a
    // small size cap, and plays until the sheet is in.
    void BootWithAddress(const std::string& url) {
        remoteValues["trivia_url"] = url;
        Build();
        // The limits belong to a controller that exists only after Build(), so they are set here,
        // before the first frame can start the download.
        for (auto& controller : *scene.app->controllers) {
            if (auto* sheet = dynamic_cast<DownloadAndPopulateCSV*>(controller.Get())) {
                sheet->downloadTimeout = std::chrono::milliseconds(300);
                sheet->maxDownloadBytes = 1024;
            }
        }
        // The download takes real time while the frames take almost none, so the loop is bounded
        // by the clock and sleeps between frames to leave the server's threads time to answer.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!Delivered(Notification::TriviaDataFetched) &&
               std::chrono::steady_clock::now() < giveUp) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_TRUE(Delivered(Notification::TriviaDataFetched));
    }
    std::string FirstQuestion() {
        auto* trivia = scene.app->GetTriviaData();
        const auto* q = trivia->GetQuestion(0);
        return q == nullptr ? "<none>" : q->question;
    }

    TestSupport::LocalServer server;
    // Atomic because httplib's threads increment it while the test thread reads it.
    std::atomic<int> hits{0};  // requests that reached the server, any path
};

TEST_F(TriviaDownloadTest, ASheetWithQuestionsReplacesTheLocalCopy) {
    SeedLocalCopy(kOldCopy);
    BootWithAddress(server.Url("/trivia.csv"));
    // The downloaded text is stored byte for byte, and the address it came from becomes the
    // level's own.
    EXPECT_EQ(LocalCopyText(), kServed);
    EXPECT_EQ(scene.app->GetTriviaData()->questions.size(), 2u);
    EXPECT_EQ(FirstQuestion(), "Served?");
    EXPECT_EQ(Level().TriviaURL(), server.Url("/trivia.csv"));
    EXPECT_TRUE(Level().isTriviaSet);
}

struct KeptCase {
    const char* name;
    const char* path;  // on the local server when it starts with "/", else a whole address
    int requests;      // what reaches the server
};

class TriviaDownloadKeepsTest : public TriviaDownloadTest,
                                public ::testing::WithParamInterface<KeptCase> {};

// The old copy must survive unchanged and also be played. isTriviaSet is true even so: it tells
// that questions are in place, not that the download worked.
TEST_P(TriviaDownloadKeepsTest, AFailedOrUnusableDownloadKeepsAndPlaysTheLocalCopy) {
    SeedLocalCopy(kOldCopy);
    const std::string path = GetParam().path;
    BootWithAddress(path.starts_with("/") ? server.Url(path) : path);
    EXPECT_EQ(LocalCopyText(), kOldCopy);
    EXPECT_EQ(FirstQuestion(), "Old?");
    EXPECT_TRUE(Level().isTriviaSet);
    // One request at most, so a failed download is not tried again during the boot.
    EXPECT_EQ(hits.load(), GetParam().requests);
}

// "/garbage" comes back with status 200, so its content has to be judged, not just the status. The
// last two addresses are no http address and are refused before anything is sent, hence 0
// requests.
INSTANTIATE_TEST_SUITE_P(Rows, TriviaDownloadKeepsTest,
                         ::testing::Values(KeptCase{"NotFound", "/missing.csv", 1},
                                           KeptCase{"TimeOut", "/slow", 1},
                                           KeptCase{"ErrorPageWith200", "/garbage", 1},
                                           KeptCase{"PastTheSizeCap", "/big", 1},
                                           KeptCase{"FileScheme", "file:///etc/hosts", 0},
                                           KeptCase{"NoScheme", "127.0.0.1/trivia.csv", 0}),
                         [](const auto& row) { return std::string(row.param.name); });

// No local copy is seeded, so there is nothing to fall back on but the built-in sheet, which is
// then both written to disk and played.
TEST_F(TriviaDownloadTest, AFailedFirstDownloadWritesAndPlaysTheBuiltInSheet) {
    BootWithAddress(server.Url("/missing.csv"));
    const std::string copy = LocalCopyText();
    EXPECT_NE(copy.find("How many calories are in one gram of protein?"), std::string::npos);
    EXPECT_GE(scene.app->GetTriviaData()->GetQuestionsCount(), 50);
}

TEST_F(TriviaDownloadTest, FirstStartWithTheStoredAddressWritesTheBuiltInCopy) {
    // No remote value: the authored default equals a new save's address.
    Build();
    Frames(5);
    // With the address unchanged, the sheet is fetched from the local side and the download step
    // is never announced; the zero hits below confirm it.
    ASSERT_TRUE(Delivered(Notification::FetchTriviaData));
    EXPECT_FALSE(Delivered(Notification::DownloadTriviaData));
    EXPECT_NE(LocalCopyText().find("How many calories are in one gram of protein?"),
              std::string::npos);
    EXPECT_EQ(hits.load(), 0);
    EXPECT_GE(scene.app->GetTriviaData()->questions.size(), 50u);
}

// The file exists but holds no question. The loaded list stays empty, and the count and the first
// question come from questionSO instead, so the game still has something to ask.
TEST_F(TriviaDownloadTest, ALocalCopyWithoutQuestionsLeavesTheBuiltInSetToServe) {
    SeedLocalCopy("<html>broken</html>\n");
    Build();
    Frames(5);
    ASSERT_TRUE(Delivered(Notification::TriviaDataFetched));
    auto* trivia = scene.app->GetTriviaData();
    EXPECT_TRUE(trivia->questions.empty());
    EXPECT_EQ(trivia->GetQuestionsCount(),
              static_cast<std::int32_t>(trivia->questionSO.questions.size()));
    EXPECT_NE(FirstQuestion(), "<none>");
}

}  // namespace
