// The local remote-configuration service: values from the override file or
// from an address, activation kept across two instances, reads that fall
// back from activated values to defaults to zero values, fetch failures that
// keep the values in force, and the readiness answer from another thread.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "LocalServer.hpp"
#include "platform/cloud/LocalRemoteConfigService.hpp"
#include "platform/core/MainThreadQueue.hpp"
#include "platform/core/Storage.hpp"

namespace {

using namespace std::chrono_literals;
using Platform::AsyncStepPtr;
using Platform::CloudReadiness;
using Platform::DependencyStatus;
using Platform::LocalRemoteConfigOptions;
using Platform::LocalRemoteConfigService;
using Platform::MainThreadQueue;
using Platform::RemoteConfigMap;
using Platform::RemoteConfigValue;
using Platform::Storage;

// Checks the stages a configuration value passes through: Fetch reads it from a file or an
// address, Activate puts it in force and saves it, and the getters look at activated values, then
// defaults, then zero values. Every Make call builds a new service over the fixture's data folder,
// so a second Make in a test behaves like the next start of the program. File fetches answer
// inside the call, while address fetches need the queue drained through Await. The readings of
// single values are tested on a plain map, without a service.
class LocalRemoteConfig : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name and the fixture's address keep the folders of different tests apart. The
        // folder is removed and not created, so a test starts as on a first run.
        folder = std::filesystem::temp_directory_path() /
                 (std::string("brawnex-rc-") + info->name() + "-" +
                  std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // With the default empty url, the source is remote_config.json in the data folder.
    std::unique_ptr<LocalRemoteConfigService> Make(std::string url = {},
                                                   std::chrono::milliseconds timeout = 5s) {
        LocalRemoteConfigOptions options;
        options.dataFolder = folder;
        options.url = std::move(url);
        options.fetchTimeout = timeout;
        return std::make_unique<LocalRemoteConfigService>(queue, options);
    }

    void WriteOverride(const std::string& text) {
        ASSERT_TRUE(Storage::WriteAllText(folder / "remote_config.json", text));
    }

    // Drains the queue, as frames do, until the step has answered (bounded).
    void Await(const AsyncStepPtr& step) {
        for (int i = 0; i < 2000 && !step->IsDone(); ++i) {
            queue.Drain();
            if (!step->IsDone()) {
                std::this_thread::sleep_for(5ms);
            }
        }
    }

    static RemoteConfigMap Defaults() {
        // One default of each kind: integer, text, truth and real number. No source in these tests
        // contains `ratio`, so it can show a default that survives an activation.
        return {{"fs_timer", std::int64_t{30}},
                {"ab_test", std::string("A")},
                {"trivia_on", false},
                {"ratio", 0.5}};
    }

    std::filesystem::path folder;
    MainThreadQueue queue;
};

TEST_F(LocalRemoteConfig, OverrideFileIsFetchedAndInForceOnlyAfterActivation) {
    WriteOverride(R"({"fs_timer": 301, "ab_test": "C", "trivia_on": true,
                      "offline": {"Items": []}, "extra": "x"})");
    auto service = Make();
    ASSERT_TRUE(service->SetDefaults(Defaults())->IsCompleted());

    const AsyncStepPtr fetch = service->Fetch();
    ASSERT_TRUE(fetch->IsCompleted()) << fetch->Error();
    EXPECT_EQ(service->GetLong("fs_timer"), 30) << "fetched values are not in force yet";

    ASSERT_TRUE(service->Activate()->IsCompleted());
    EXPECT_EQ(service->GetLong("fs_timer"), 301);
    EXPECT_EQ(service->GetString("ab_test"), "C");
    EXPECT_TRUE(service->GetBool("trivia_on"));
    // An object reads back as compact JSON text, without the space that the file has after
    // "Items":.
    EXPECT_EQ(service->GetString("offline"), R"({"Items":[]})");
    EXPECT_EQ(service->GetString("ratio"), "0.5") << "a key not fetched keeps its default";
    EXPECT_EQ(service->GetString("unknown"), "");
    EXPECT_EQ(service->GetLong("unknown"), 0);
    EXPECT_FALSE(service->GetBool("unknown"));
}

TEST_F(LocalRemoteConfig, ActivatedValuesAreKeptForTheNextStart) {
    WriteOverride(R"({"fs_timer": 301, "ab_test": "B"})");
    {
        auto first = Make();
        first->SetDefaults(Defaults());
        ASSERT_TRUE(first->Fetch()->IsCompleted());
        ASSERT_TRUE(first->Activate()->IsCompleted());
    }
    EXPECT_TRUE(Storage::Exists(folder / "remote_config_active.json"));
    // Without the override file the second service has no source, so 301 can only come from the
    // saved active file; the default would give 30.
    std::filesystem::remove(folder / "remote_config.json");

    auto second = Make();
    // Before any default or fetch, the last activated values are in force.
    EXPECT_EQ(second->GetLong("fs_timer"), 301);
    second->SetDefaults(Defaults());
    const AsyncStepPtr fetch = second->Fetch();
    EXPECT_TRUE(fetch->IsFaulted());
    EXPECT_TRUE(second->Activate()->IsCompleted()) << "nothing new to activate";
    EXPECT_EQ(second->GetLong("fs_timer"), 301);
    EXPECT_EQ(second->GetString("ab_test"), "B");
    EXPECT_FALSE(second->GetBool("trivia_on")) << "the default of a key never activated";
}

TEST_F(LocalRemoteConfig, WithoutASourceTheFetchFailsAndDefaultsApply) {
    auto service = Make();
    service->SetDefaults(Defaults());
    const AsyncStepPtr fetch = service->Fetch();
    ASSERT_TRUE(fetch->IsFaulted());
    EXPECT_NE(fetch->Error().find("no source"), std::string::npos) << fetch->Error();
    // Activating after a failed fetch must change nothing, so the defaults still answer.
    service->Activate();
    EXPECT_EQ(service->GetLong("fs_timer"), 30);
    EXPECT_EQ(service->GetString("ab_test"), "A");
}

TEST_F(LocalRemoteConfig, UnreadableOverrideFileFailsTheFetchAndKeepsTheValues) {
    // Three ways to fail: text that is not JSON, JSON that is not an object, and an object holding
    // a null. No round activates anything, so all can share one folder.
    const char* broken[] = {"{not json", "[1, 2]", R"({"fs_timer": null})"};
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        WriteOverride(text);
        auto service = Make();
        service->SetDefaults(Defaults());
        const AsyncStepPtr fetch = service->Fetch();
        ASSERT_TRUE(fetch->IsFaulted());
        EXPECT_NE(fetch->Error().find("remote_config.json"), std::string::npos) << fetch->Error();
        service->Activate();
        EXPECT_EQ(service->GetLong("fs_timer"), 30);
    }
}

TEST_F(LocalRemoteConfig, BrokenActivatedFileIsIgnoredAndLeftInPlace) {
    // Stands for a damaged file from an earlier run. The service must still start and read
    // defaults, and the comparison at the end shows that the file was neither deleted nor
    // rewritten.
    ASSERT_TRUE(Storage::WriteAllText(folder / "remote_config_active.json", "{broken"));
    auto service = Make();
    service->SetDefaults(Defaults());
    EXPECT_EQ(service->GetLong("fs_timer"), 30);
    EXPECT_EQ(Storage::ReadAllText(folder / "remote_config_active.json"), "{broken");
}

TEST_F(LocalRemoteConfig, ValueWithoutTheAskedReadingFallsBackToTheDefault) {
    WriteOverride(R"({"fs_timer": "soon", "trivia_on": "maybe"})");
    auto service = Make();
    // The default for trivia_on is true here because false is also the zero value, and the test
    // could not tell the two apart.
    service->SetDefaults({{"fs_timer", std::int64_t{30}}, {"trivia_on", true}});
    service->Fetch();
    service->Activate();
    EXPECT_EQ(service->GetLong("fs_timer"), 30);
    EXPECT_TRUE(service->GetBool("trivia_on"));
    // The fallback goes by reading and not by key: "soon" has no number, so GetLong gives the
    // default 30, yet as text it is still the value in force.
    EXPECT_EQ(service->GetString("fs_timer"), "soon");
}

TEST_F(LocalRemoteConfig, AddressIsFetchedThroughTheMainThreadQueue) {
    TestSupport::LocalServer server;
    server.server.Get("/rc", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"fs_timer": 45, "ab_test": "B"})", "application/json");
    });
    server.server.Get("/gone",
                      [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
    server.server.Get("/garbage", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("<html>", "text/html");
    });
    server.Start();

    auto good = Make(server.Url("/rc"));
    good->SetDefaults(Defaults());
    const AsyncStepPtr fetch = good->Fetch();
    // Holds even if the server has already replied, because the step is answered by a drain and
    // none has run yet.
    EXPECT_FALSE(fetch->IsDone()) << "the answer comes through the queue";
    Await(fetch);
    ASSERT_TRUE(fetch->IsCompleted()) << fetch->Error();
    good->Activate();
    EXPECT_EQ(good->GetLong("fs_timer"), 45);
    good.reset();

    struct Case {
        const char* path;
        const char* error;
    };
    // Each round makes a new service in the same folder, which starts with the fs_timer of 45 that
    // `good` saved. Reading 45 and not the default 30 shows that the failed fetch displaced
    // nothing.
    for (const Case& c : {Case{"/gone", "HTTP status 404"}, Case{"/garbage", "not JSON"},
                          Case{"/slow", "timed out"}}) {
        SCOPED_TRACE(c.path);
        auto service = Make(server.Url(c.path), 300ms);
        service->SetDefaults(Defaults());
        const AsyncStepPtr failed = service->Fetch();
        Await(failed);
        ASSERT_TRUE(failed->IsFaulted());
        EXPECT_NE(failed->Error().find(c.error), std::string::npos) << failed->Error();
        service->Activate();
        EXPECT_EQ(service->GetLong("fs_timer"), 45) << "the values activated before stay";
    }
}

TEST_F(LocalRemoteConfig, KeyInTheAddressQueryIsNotInTheError) {
    // Error texts can end up in logs, so the marker in the query must stay out of them when the
    // fetch fails.
    auto service = Make("ftp://127.0.0.1/rc?key=SECRET");
    const AsyncStepPtr fetch = service->Fetch();
    Await(fetch);
    ASSERT_TRUE(fetch->IsFaulted());
    EXPECT_EQ(fetch->Error().find("SECRET"), std::string::npos) << fetch->Error();
}

TEST_F(LocalRemoteConfig, ServiceDestroyedDuringAFetchDropsTheAnswer) {
    TestSupport::LocalServer server;
    server.Start();
    AsyncStepPtr fetch;
    {
        auto service = Make(server.Url("/slow"), 10s);
        fetch = service->Fetch();
        // Waits up to about 2 s for the request to arrive, so the service is destroyed during a
        // live transfer and well before its 10 s limit.
        for (int i = 0; i < 400 && server.requests.load() == 0; ++i) {
            std::this_thread::sleep_for(5ms);
        }
    }
    queue.Drain();
    // The step is neither completed nor faulted, so code that waits on a step must not rely on an
    // answer once the service is gone.
    EXPECT_FALSE(fetch->IsDone());
}

TEST_F(LocalRemoteConfig, ReadinessAnswersFromAnotherThread) {
    struct Case {
        std::filesystem::path folder;
        DependencyStatus status;
    };
    std::filesystem::create_directories(folder);
    // A regular file in the place of a parent folder makes the second path below impossible to
    // create.
    ASSERT_TRUE(Storage::WriteAllText(folder / "a-file", "x"));
    const Case cases[] = {
        {folder / "data", DependencyStatus::Available},
        {folder / "a-file" / "data", DependencyStatus::UnavailableOther},  // cannot be made
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.string());
        LocalRemoteConfigOptions options;
        options.dataFolder = c.folder;
        LocalRemoteConfigService service(queue, options);
        auto readiness = std::make_shared<CloudReadiness>();
        std::atomic<std::thread::id> answeredOn{};
        service.CheckAndFixDependencies(
            [&, record = CloudReadiness::Recorder(readiness)](DependencyStatus s) {
                // Stored before record(s), which sets hasAnswered. Once the loop below sees that
                // flag, the thread id is there to compare.
                answeredOn = std::this_thread::get_id();
                record(s);
            });
        // No drain in this loop: the answer has to arrive without the main-thread queue.
        for (int i = 0; i < 2000 && !readiness->hasAnswered.load(); ++i) {
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(readiness->hasAnswered.load());
        EXPECT_EQ(readiness->dependencyStatus.load(), c.status);
        EXPECT_EQ(readiness->isCloudInitialized.load(), c.status == DependencyStatus::Available);
        EXPECT_NE(answeredOn.load(), std::this_thread::get_id());
    }
}

TEST(RemoteConfigReadings, EachValueKindReadsAsTextNumberAndTruth) {
    struct Case {
        RemoteConfigValue value;
        std::string text;
        std::int64_t number;
        bool truth;
    };
    // Real numbers lose their fraction towards zero, so -2.75 reads as -2. 4294967297 is 2^32 + 1
    // and would come back as 1 if it passed through 32 bits. Text gives its leading number, "7.9"
    // reading as 7, or 0 when it has none. The truth of text goes by the word and not by the
    // number: " 42 " and "+7" read as false, while "1", "on" and "TRUE" read as true.
    const Case cases[] = {
        {std::int64_t{301}, "301", 301, true},
        {std::int64_t{0}, "0", 0, false},
        {std::int64_t{4294967297}, "4294967297", 4294967297, true},
        {2.75, "2.75", 2, true},
        {-2.75, "-2.75", -2, true},
        {1e300, "1e+300", 0, true},  // no 64-bit reading: zero
        {true, "true", 1, true},
        {false, "false", 0, false},
        {std::string(" 42 "), " 42 ", 42, false},
        {std::string("+7"), "+7", 7, false},
        {std::string("7.9"), "7.9", 7, false},
        {std::string("abc"), "abc", 0, false},
        {std::string("TRUE"), "TRUE", 0, true},
        {std::string("on"), "on", 0, true},
        {std::string("1"), "1", 1, true},
    };
    for (const Case& c : cases) {
        const RemoteConfigMap map{{"k", c.value}};
        const Platform::RemoteConfigMapValues values(map);
        SCOPED_TRACE(c.text);
        EXPECT_EQ(values.GetString("k"), c.text);
        EXPECT_EQ(values.GetLong("k"), c.number);
        EXPECT_EQ(values.GetBool("k"), c.truth);
    }
}

// Override files made here, too large to keep: each is refused whole and the
// values in force stay. (Files of many keys: bench/HostileInputBench.cpp.)
TEST_F(LocalRemoteConfig, HostileOverrideFileIsRefusedAndTheValuesInForceStay) {
    struct Row {
        const char* name;
        std::string text;
        const char* error;
    };
    // The first and last rows reach the limits of depth and of a double, whose largest value is
    // about 1.8e308. The first also holds a valid fs_timer of 301, and the test still expects 30,
    // so one bad value costs the whole file.
    const Row rows[] = {
        {"a value nested 100,000 deep",
         R"({"fs_timer": 301, "deep": )" + std::string(100000, '[') + std::string(100000, ']') +
             "}",
         "remote_config.json: deep"},
        {"an object nested 100,000 deep",
         [] {
             // Builds 100,000 nested objects around the number 1 and closes every one of them. The
             // text is well-formed JSON, so depth is the only reason to refuse it.
             std::string text;
             for (int i = 0; i < 100000; ++i) {
                 text += R"({"k": )";
             }
             return text + "1" + std::string(100000, '}');
         }(),
         "lists and objects nested deeper than 64 levels"},
        {"a number past a double", R"({"fs_timer": 1e999})",
         "remote_config.json: fs_timer: number overflow parsing '1e999'"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        WriteOverride(row.text);
        auto service = Make();
        service->SetDefaults(Defaults());
        const AsyncStepPtr fetch = service->Fetch();
        ASSERT_TRUE(fetch->IsFaulted());
        EXPECT_NE(fetch->Error().find(row.error), std::string::npos)
            << fetch->Error().substr(0, 200);
        service->Activate();
        EXPECT_EQ(service->GetLong("fs_timer"), 30);
        // Activate after the failed fetch must not write a file either, or the next start would
        // load from it.
        EXPECT_FALSE(Storage::Exists(folder / "remote_config_active.json"));
    }
}

}  // namespace
