// The remote configuration step of the boot: the order of its notifications,
// every entry's conversion into the level data, the A/B, first-launch and
// trivia rules, the offline weight table, and that RemoteConfigSet comes in
// every case: fetch failure, steps or a suite that never answer, no service.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/D.hpp"
#include "engine/core/TestGame.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/controllers/RemoteConfigController.hpp"
#include "game/launch/RemoteConfigDataHolder.hpp"
#include "platform/cloud/FakeRemoteConfigService.hpp"
#include "platform/core/Log.hpp"

namespace {

using namespace TestSupport;
using Brawnex::Scripts::ControllerRelated::RCType;
using Brawnex::Scripts::ControllerRelated::RCValueDefault;
using Brawnex::Scripts::ControllerRelated::RemoteConfigController;
using Brawnex::Scripts::ControllerRelated::TypeOfValue;
using Brawnex::Scripts::Data::OfflineWeightInfo;
using Dovrak::Engine::Editable::LevelCommonData;
using Dovrak::Utilities::D;
using Dovrak::Utilities::kDebugLogEnabled;
using Platform::DependencyStatus;
using Platform::FakeRemoteConfigService;
using Platform::RemoteConfigMap;
using Outcome = FakeRemoteConfigService::Outcome;
using Readiness = FakeRemoteConfigService::Readiness;
using Strings = std::vector<std::string>;

// Thirty frames a second. With the step timeout of 0.2 s set in SetUp, a silent step lasts about
// six frames, so 3 frames stay inside the timeout and 12 frames, or 0.4 s, go well past it.
constexpr double kFrame = 1.0 / 30;

const char* kOfflineDefault =
    R"({"Items":[{"limitIntervalU":"100","limitIntervalL":"0","weightGainValue":"1","timeInSeconds":"60"}]})";

// The type of the third argument picks the overload, and with it the kind of the entry. The const
// char* overload must stay beside the bool one: without it a text literal would silently convert
// to bool.
RCValueDefault Entry(RCType type, const char* key, std::int32_t i) {
    return {type, key, TypeOfValue::Integer, i, 0, "", false};
}
RCValueDefault Entry(RCType type, const char* key, const char* s) {
    return {type, key, TypeOfValue::String, 0, 0, s, false};
}
RCValueDefault Entry(RCType type, const char* key, bool b) {
    return {type, key, TypeOfValue::Bool, 0, 0, "", b};
}

// Several tests expect these very numbers when no remote value arrives, such as 180 for
// fs_frequency and 600 for day_timer_duration. Changing one here means changing those expectations
// too.
std::vector<RCValueDefault> Defaults() {
    return {
        Entry(RCType::FSTimerAfterRV, "fs_timer_after_rv", 120),
        Entry(RCType::FSFrquency, "fs_frequency", 180),
        Entry(RCType::FSLaunchDelay, "fs_launch_delay", 90),
        Entry(RCType::FloatingRVFrequency, "floating_rv_frequency", 0),
        Entry(RCType::DayTimerDuration, "day_timer_duration", 600),
        Entry(RCType::TappersLimit, "tappers_limit", 100),
        Entry(RCType::AbTest, "ab_test", "A"),
        Entry(RCType::TriviaURL, "trivia_url", ""),
        Entry(RCType::TriviaOn, "trivia_on", true),
        Entry(RCType::TriviaInterval, "trivia_interval", 300),
        Entry(RCType::OfflineRC, "offline_rc", kOfflineDefault),
    };
}

// One notification as received: its name and, when it carries texts, those.
struct Heard {
    std::string name;
    Strings texts;
    // Compares name and texts together, which lets a test check a whole sequence of notifications
    // with one comparison of vectors.
    bool operator==(const Heard&) const = default;
};

class RemoteConfig : public ::testing::Test {
protected:
    // Puts the controller into a small game with the fake service, short timeouts and a listener
    // that records notifications. The level data and the controller's settings are in place before
    // the game is activated.
    void SetUp() override {
        // The sinks are shared by the whole process, so the earlier ones are kept for TearDown to
        // put back. Both kinds of log go into the same list.
        previousSink_ = D::SetSink([this](Dovrak::Utilities::DebugLevel, std::string_view message,
                                          std::string_view) { logs.emplace_back(message); });
        previousPlatformSink_ = Platform::Log::SetSink(
            [this](Platform::LogLevel, std::string_view message) { logs.emplace_back(message); });
        level = &game.hub->AddComponent<LevelCommonData>();
        game.app->levelCommonData = level;
        controller = &game.Add<RemoteConfigController>("RemoteConfigController");
        controller->rcDefaultValues = Defaults();
        controller->remoteConfigService = service;
        controller->stepTimeoutSeconds = 0.2f;
        auto& listener = game.Add<RecordingController>("listener");
        listener.onReceive = [this](Notification n, const NotificationParam* p) {
            // Left out of the record, so the expected sequences do not have to account for it.
            if (n == Notification::DataChanged) {
                return;
            }
            Heard h{std::string(NotificationName(n)), {}};
            // A notification may come without a parameter, or with one that has no texts. The
            // texts are copied, so the record does not depend on the parameter living on.
            if (p != nullptr && p->stringData.IsPresent()) {
                h.texts.assign(p->stringData.begin(), p->stringData.end());
            }
            heard.push_back(std::move(h));
        };
        game.Activate();
        game.Frames(1, kFrame);
        // Drops what activation and the first frame sent, so the first entry heard belongs to the
        // request made by the test.
        heard.clear();
    }
    void TearDown() override {
        // The test's sinks hold a pointer to this fixture and must be gone before it is, or a
        // later log line would write into a destroyed object.
        D::SetSink(std::move(previousSink_));
        Platform::Log::SetSink(std::move(previousPlatformSink_));
    }

    // Sends SetUpRemoteConfig and runs frames until RemoteConfigSet (at most `frames`).
    void Run(int frames = 60) {
        // The loop ends as soon as RemoteConfigSet is in the record. If it is still there from an
        // earlier run, no frame runs at all, so clear the record before calling this a second
        // time.
        game.app->Notify(Notification::SetUpRemoteConfig);
        for (int i = 0; i < frames && !WasHeard("RemoteConfigSet"); ++i) {
            game.Frames(1, kFrame);
        }
    }

    int Count(const std::string& name) const {
        int n = 0;
        for (const Heard& h : heard) {
            n += h.name == name ? 1 : 0;
        }
        return n;
    }
    bool WasHeard(const std::string& name) const { return Count(name) > 0; }
    bool Logged(const std::string& text) const {
        for (const std::string& line : logs) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // The heard names that are among `names`, in order.
    Strings Only(const Strings& names) const {
        // The result follows the order of arrival, not that of the names asked for, and keeps
        // repeats. Comparing it with a list therefore checks both order and count.
        Strings out;
        for (const Heard& h : heard) {
            for (const std::string& n : names) {
                if (h.name == n) {
                    out.push_back(h.name);
                }
            }
        }
        return out;
    }

    std::shared_ptr<FakeRemoteConfigService> service = std::make_shared<FakeRemoteConfigService>();
    TestGame game;
    LevelCommonData* level = nullptr;
    RemoteConfigController* controller = nullptr;
    std::vector<Heard> heard;
    Strings logs;

private:
    D::Sink previousSink_;
    Platform::Log::Sink previousPlatformSink_;
};

// The full path of a good run: readiness, defaults, fetch and activation, with the screen for the
// fetch shown first and hidden before the final answer.
TEST_F(RemoteConfig, RunsEveryStepAndAnswersOnceInOrder) {
    service->remoteValues = {{"day_timer_duration", std::int64_t{301}}};
    Run();
    EXPECT_EQ(service->calls,
              (Strings{"CheckAndFixDependencies", "SetDefaults", "Fetch", "Activate"}));
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front().name, "ShowServerFetch");
    EXPECT_EQ(Only({"ShowServerFetch", "HideServerFetch", "RemoteConfigSet"}),
              (Strings{"ShowServerFetch", "HideServerFetch", "RemoteConfigSet"}));
    EXPECT_EQ(level->secondsPerWeek, 301);
    EXPECT_FALSE(controller->IsRunning());
    if (kDebugLogEnabled) {
        EXPECT_TRUE(Logged("RemoteConfig configured and ready!"));
        EXPECT_TRUE(Logged("Remote Value"));
    }
    // Further frames send nothing more.
    game.Frames(10, kFrame);
    // A step that stayed alive after finishing would answer again in the extra frames.
    EXPECT_EQ(Count("RemoteConfigSet"), 1);
    EXPECT_EQ(Count("HideServerFetch"), 1);
}

// Checks which entries reach the service and in what type: whole numbers as 64-bit integers,
// fractions as double, texts and flags as they are.
TEST_F(RemoteConfig, DefaultsGoToTheServiceAsTheirKinds) {
    auto entries = Defaults();
    entries.push_back({RCType::None, "ignored", TypeOfValue::None, 5, 0, "", false});
    // Both added entries have RCType::None, but only the one whose kind of value is None is held
    // back. The kind decides, not the target. 0.5 is exact in float and double, so it can be
    // compared directly.
    entries.push_back({RCType::None, "ratio", TypeOfValue::Float, 0, 0.5f, "", false});
    controller->rcDefaultValues = entries;
    Run();
    const RemoteConfigMap& d = service->defaults;
    EXPECT_EQ(d.count("ignored"), 0u);
    EXPECT_EQ(d.at("ratio"), Platform::RemoteConfigValue(0.5));
    EXPECT_EQ(d.at("fs_frequency"), Platform::RemoteConfigValue(std::int64_t{180}));
    EXPECT_EQ(d.at("ab_test"), Platform::RemoteConfigValue(std::string("A")));
    EXPECT_EQ(d.at("trivia_on"), Platform::RemoteConfigValue(true));
    // Two entries were added and one was left out, which leaves one more than the usual set.
    EXPECT_EQ(d.size(), Defaults().size() + 1);
}

TEST_F(RemoteConfig, EveryEntrySetsItsTarget) {
    // The values differ from the defaults, so a target that was not set would show. One number
    // comes as text, "22", and must be read as a number all the same; -1 is within the range of
    // floating_rv_frequency.
    service->remoteValues = {
        {"fs_timer_after_rv", std::int64_t{11}},
        {"fs_frequency", std::string("22")},
        {"fs_launch_delay", std::int64_t{33}},
        {"floating_rv_frequency", std::int64_t{-1}},
        {"day_timer_duration", std::int64_t{301}},
        {"tappers_limit", std::int64_t{7}},
        {"trivia_on", false},
        {"trivia_interval", std::int64_t{45}},
    };
    Run();
    EXPECT_EQ(level->maxCoolDownAfterRVSeconds, 11);
    EXPECT_EQ(level->maxFSSeconds, 22);
    EXPECT_EQ(level->maxGapOnLaunchSeconds, 33);
    EXPECT_EQ(level->rrvIntervalSecondsFixed, -1);
    EXPECT_EQ(level->secondsPerWeek, 301);
    // Derived from the entry above it: half of 301, rounded down to 150.
    EXPECT_EQ(level->secondsToCalculateEarning, 150);
    EXPECT_EQ(level->maxTaps, 7);
    // Half of the limit of 7, rounded down to 3.
    EXPECT_EQ(level->midTapLimit, 3);
    EXPECT_FALSE(level->isTriviaOn);
    EXPECT_EQ(level->maxTriviaTime, 45);
}

TEST_F(RemoteConfig, AbGroupAndFirstLaunch) {
    struct Case {
        const char* stored;
        const char* remote;
        bool firstLaunchDone;
        std::vector<Heard> expected;
    };
    // Group A sends no join notification, even when the stored group was B. Another group that
    // differs from the stored one sends ABPanelFirstJoin and then ABPanelJoin; an unchanged one
    // sends only ABPanelJoin. A first launch is reported after these.
    const Case cases[] = {
        {"", "A", false, {{"IsFirstAppLaunch", {}}}},
        {"B", "A", true, {}},
        {"B", "C", true, {{"ABPanelFirstJoin", {"C"}}, {"ABPanelJoin", {"C"}}}},
        {"C", "C", true, {{"ABPanelJoin", {"C"}}}},
        {"",
         "B",
         false,
         {{"ABPanelFirstJoin", {"B"}}, {"ABPanelJoin", {"B"}}, {"IsFirstAppLaunch", {}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " -> " + c.remote);
        level->SetABTest(c.stored);
        level->SetIsFirstAppLaunchTriggered(c.firstLaunchDone);
        service->remoteValues = {{"ab_test", std::string(c.remote)}};
        // Needed for each case, since Run stops at a RemoteConfigSet left over from the case
        // before.
        heard.clear();
        Run();
        std::vector<Heard> ab;
        for (const Heard& h : heard) {
            if (h.name == "ABPanelFirstJoin" || h.name == "ABPanelJoin" ||
                h.name == "IsFirstAppLaunch") {
                ab.push_back(h);
            }
        }
        EXPECT_EQ(ab, c.expected);
        // The remote group is stored in each case, also where no notification tells of it, and the
        // launch flag ends up set whether or not it was before.
        EXPECT_EQ(level->ABTest(), c.remote);
        EXPECT_TRUE(level->IsFirstAppLaunchTriggered());
    }
}

// The first run reports the launch and sets the flag. The second starts from that flag and must
// stay silent about the launch, yet still finish with RemoteConfigSet.
TEST_F(RemoteConfig, FirstLaunchIsReportedOnlyOnce) {
    level->SetIsFirstAppLaunchTriggered(false);
    Run();
    heard.clear();
    Run();  // the next launch, with the flag as the save kept it
    EXPECT_EQ(Count("IsFirstAppLaunch"), 0);
    EXPECT_EQ(Count("RemoteConfigSet"), 1);
}

TEST_F(RemoteConfig, TriviaAddress) {
    struct Case {
        const char* stored;
        const char* remote;
        const char* sent;
    };
    // What counts is whether the stored and the remote address are equal: equal ones lead to
    // FetchTriviaData, a changed one to DownloadTriviaData.
    const Case cases[] = {
        {"https://feed.example/t.csv", "https://feed.example/t.csv", "FetchTriviaData"},
        {"https://feed.example/t.csv", "https://feed.example/t2.csv", "DownloadTriviaData"},
        {"", "", "FetchTriviaData"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remote);
        level->SetTriviaURL(c.stored);
        // Set to true so that the check below proves that the run clears it, whichever way the
        // address went.
        level->isTriviaSet = true;
        service->remoteValues = {{"trivia_url", std::string(c.remote)}};
        heard.clear();
        Run();
        EXPECT_EQ(Only({"FetchTriviaData", "DownloadTriviaData"}), Strings{c.sent});
        EXPECT_EQ(level->TriviaURL(), c.remote);
        EXPECT_FALSE(level->isTriviaSet);
    }
}

TEST_F(RemoteConfig, OfflineWeightTable) {
    // Numbers that no case uses, so a kept table cannot be mistaken for a converted one.
    const std::vector<OfflineWeightInfo> authored{{9, 8, 7, 6}};
    struct Case {
        const char* text;
        std::vector<OfflineWeightInfo> expected;  // empty with `kept`: the authored table stays
        bool kept;
    };
    // Numbers may come as JSON numbers or as text, with blanks around them. An empty Items list is
    // a valid answer and empties the table, while a missing, misspelt or wrongly typed Items keeps
    // the authored one; the key is case-sensitive.
    const Case cases[] = {
        {R"({"Items":[]})", {}, false},
        {R"({"Items":[{"limitIntervalU":"3600","limitIntervalL":"0","weightGainValue":"0.5","timeInSeconds":"3600"},
                     {"limitIntervalU":28800,"limitIntervalL":3600.5,"weightGainValue":" 1 ","timeInSeconds":"7200"}]})",
         {{3600, 0, 0.5f, 3600}, {28800, 3600.5f, 1, 7200}},
         false},
        // Unreadable members leave 0, and a band of no length of time is refused.
        {R"({"Items":[{"limitIntervalU":"ten","weightGainValue":"nan","timeInSeconds":true}, 5]})",
         {},
         true},
        // Unreadable members leave 0.
        {R"({"Items":[{"limitIntervalU":"ten","weightGainValue":"nan","timeInSeconds":"60"}]})",
         {{0, 0, 0, 60}},
         false},
        {"not json at all", {}, true},
        {R"({"items":[]})", {}, true},
        {R"({"Items":{}})", {}, true},
        {R"([1,2])", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        level->offlineWeightInfo = authored;
        service->remoteValues = {{"offline_rc", std::string(c.text)}};
        logs.clear();
        Run();
        const auto& got = level->offlineWeightInfo;
        const auto& want = c.kept ? authored : c.expected;
        // Stops the case before the loop could index past the end of the shorter table.
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].limitIntervalU, want[i].limitIntervalU);
            EXPECT_EQ(got[i].limitIntervalL, want[i].limitIntervalL);
            EXPECT_EQ(got[i].weightGainValue, want[i].weightGainValue);
            EXPECT_EQ(got[i].timeInSeconds, want[i].timeInSeconds);
        }
        if (kDebugLogEnabled) {
            // Compared with the flag, not just expected, so the message must also be absent when
            // the new table is taken.
            EXPECT_EQ(Logged("authored offline weight table stays"), c.kept);
        }
        EXPECT_EQ(Count("RemoteConfigSet"), 1);
        // Readies the record for the next case, whose Run would otherwise return without running a
        // frame.
        heard.clear();
    }
}

// Without a successful fetch there is no activation. The values activated earlier still count,
// here 9 for the tap limit and so 4 for its half, and entries without one fall back to the
// defaults, such as 600.
TEST_F(RemoteConfig, FailedFetchAppliesLastActivatedValuesElseDefaults) {
    service->fetchOutcome = Outcome::Fail;
    service->activeValues = {{"tappers_limit", std::int64_t{9}}};  // from an earlier run
    Run();
    EXPECT_EQ(service->calls, (Strings{"CheckAndFixDependencies", "SetDefaults", "Fetch"}));
    EXPECT_EQ(level->maxTaps, 9);
    EXPECT_EQ(level->midTapLimit, 4);
    EXPECT_EQ(level->secondsPerWeek, 600);
    EXPECT_EQ(Only({"HideServerFetch", "RemoteConfigSet"}),
              (Strings{"HideServerFetch", "RemoteConfigSet"}));
    if (kDebugLogEnabled) {
        EXPECT_TRUE(Logged("Local Value"));
        EXPECT_FALSE(Logged("Remote Value"));
    }
}

TEST_F(RemoteConfig, StepThatNeverAnswersCountsAsFailedAfterTheTimeout) {
    struct Case {
        const char* name;
        // A pointer to member, so that each case can pick the outcome it leaves pending while the
        // loop stays the same.
        Outcome FakeRemoteConfigService::*step;
        Strings calls;
        const char* valueLog;
    };
    // A silent step does not always end the chain. Without an answer to the defaults the fetch
    // still follows, without one to the fetch the activation is skipped, and a silent activation
    // after a good fetch still has its values logged as remote.
    const Case cases[] = {
        {"defaults",
         &FakeRemoteConfigService::defaultsOutcome,
         {"CheckAndFixDependencies", "SetDefaults", "Fetch", "Activate"},
         "Remote Value"},
        {"fetch",
         &FakeRemoteConfigService::fetchOutcome,
         {"CheckAndFixDependencies", "SetDefaults", "Fetch"},
         "Local Value"},
        {"activation",
         &FakeRemoteConfigService::activateOutcome,
         {"CheckAndFixDependencies", "SetDefaults", "Fetch", "Activate"},
         "Remote Value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto fake = std::make_shared<FakeRemoteConfigService>();
        (*fake).*(c.step) = Outcome::Pending;
        // The same value is offered as active and as remote, so 77 is expected whether or not the
        // activation succeeds. It differs from the default of 180, so defaults alone would fail.
        fake->activeValues = {{"fs_frequency", std::int64_t{77}}};
        fake->remoteValues = fake->activeValues;
        controller->remoteConfigService = fake;
        heard.clear();
        logs.clear();
        game.app->Notify(Notification::SetUpRemoteConfig);
        game.Frames(3, kFrame);  // 0.1 s: still waiting
        EXPECT_FALSE(WasHeard("RemoteConfigSet"));
        // Eight frames in all make about 0.27 s. That is enough because only one step is silent in
        // each case; a second one would add its own timeout.
        game.Frames(5, kFrame);  // past 0.2 s
        EXPECT_EQ(Count("RemoteConfigSet"), 1);
        EXPECT_EQ(fake->calls, c.calls);
        EXPECT_EQ(level->maxFSSeconds, 77);
        if (kDebugLogEnabled) {
            EXPECT_TRUE(Logged("did not answer within"));
            EXPECT_TRUE(Logged(c.valueLog));
        }
    }
}

// Covers both ways of not being ready: no answer until the timeout, and an immediate answer that
// says no. In both the service is asked nothing further, and the authored defaults are applied.
TEST_F(RemoteConfig, SuiteThatNeverBecomesReadyGivesTheAuthoredDefaults) {
    struct Case {
        Readiness readiness;
        DependencyStatus status;
        bool failureLogged;
    };
    const Case cases[] = {
        {Readiness::Never, DependencyStatus::Available, false},
        {Readiness::Now, DependencyStatus::UnavailableMissing, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.readiness));
        auto fake = std::make_shared<FakeRemoteConfigService>();
        fake->readiness = c.readiness;
        fake->readinessStatus = c.status;
        fake->activeValues = {
            {"fs_frequency", std::int64_t{77}}};  // not read: the suite is not ready
        controller->remoteConfigService = fake;
        // A new readiness record for each case, so that the outcome of the case before it cannot
        // carry over.
        controller->cloudStatus = std::make_shared<Platform::CloudReadiness>();
        // Neither the default nor the active value, so 180 below can only come from this run.
        level->maxFSSeconds = 0;
        heard.clear();
        logs.clear();
        Run();
        EXPECT_EQ(Count("RemoteConfigSet"), 1);
        EXPECT_EQ(fake->calls, Strings{"CheckAndFixDependencies"});
        EXPECT_EQ(level->maxFSSeconds, 180);
        // When no answer comes, the controller reports UnavailableOther, whatever status the fake
        // holds. A status that was really answered is passed on unchanged.
        EXPECT_EQ(controller->DependencyStatus(), c.failureLogged
                                                      ? DependencyStatus::UnavailableMissing
                                                      : DependencyStatus::UnavailableOther);
        if (kDebugLogEnabled) {
            EXPECT_EQ(Logged("UnavailableMissing"), c.failureLogged);
            EXPECT_TRUE(Logged("not ready after"));
        }
    }
}

TEST_F(RemoteConfig, WaitsFrameByFrameForALateReadinessAnswer) {
    service->readiness = Readiness::Later;
    service->remoteValues = {{"tappers_limit", std::int64_t{12}}};
    game.app->Notify(Notification::SetUpRemoteConfig);
    game.Frames(3, kFrame);
    EXPECT_FALSE(WasHeard("RemoteConfigSet"));
    EXPECT_EQ(service->calls, Strings{"CheckAndFixDependencies"});
    service->AnswerNow();
    // Once readiness is known, the remaining steps need no more than these two frames, as the fake
    // answers them at once.
    game.Frames(2, kFrame);
    EXPECT_EQ(Count("RemoteConfigSet"), 1);
    EXPECT_EQ(level->maxTaps, 12);
}

TEST_F(RemoteConfig, ReadinessAnsweredOnAnotherThread) {
    service->readiness = Readiness::FromThread;
    controller->stepTimeoutSeconds = 30;  // the thread's answer, not the timeout, ends the wait
    game.app->Notify(Notification::SetUpRemoteConfig);
    // The sleep gives the other thread real time to answer, while the game's clock moves by a
    // millisecond a frame. All 2000 frames make 2 s of game time, far below the timeout of 30 s,
    // so only the answer can end the run.
    for (int i = 0; i < 2000 && !WasHeard("RemoteConfigSet"); ++i) {
        game.Frames(1, 0.001);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(Count("RemoteConfigSet"), 1);
    EXPECT_TRUE(controller->IsCloudInitialized());
    // Activation as the last call shows that the run went on through all its steps after the
    // answer came from the other thread.
    EXPECT_EQ(service->calls.back(), "Activate");
}

// Its own scene: the hub is found per runtime, so only one game may be alive.
TEST(RemoteConfigMarker, MarkerOfTheLoadingSceneSkipsTheReadinessCheck) {
    struct Case {
        bool isSet;
        Strings calls;
    };
    // The flag on the holder decides whether readiness is checked. With it set the run begins at
    // SetDefaults; a holder whose flag is false changes nothing in the order of calls.
    const Case cases[] = {
        {true, {"SetDefaults", "Fetch", "Activate"}},
        {false, {"CheckAndFixDependencies", "SetDefaults", "Fetch", "Activate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.isSet);
        TestGame game;
        auto& data = game.hub->AddComponent<LevelCommonData>();
        game.app->levelCommonData = &data;
        // The holder is in the scene before the game is activated, so it is there for the
        // controller to find from the start.
        game.runtime.GetScene()
            ->CreateObject("RemoteConfigHolder")
            .AddComponent<Brawnex::Scripts::LoadingSceneRelated::RemoteConfigDataHolder>()
            .SetIsRemoteConfigSet(c.isSet);
        auto fake = std::make_shared<FakeRemoteConfigService>();
        fake->readiness = Readiness::Now;
        auto& rc = game.Add<RemoteConfigController>("rc");
        rc.rcDefaultValues = Defaults();
        rc.remoteConfigService = fake;
        game.Activate();
        game.Frames(1, kFrame);
        game.app->Notify(Notification::SetUpRemoteConfig);
        game.Frames(3, kFrame);
        EXPECT_EQ(fake->calls, c.calls);
        // The holder is found in both cases, so the difference in the calls comes from its flag
        // and not from its presence.
        EXPECT_TRUE(rc.dataHolder.IsAlive());
        EXPECT_TRUE(rc.IsCloudInitialized());
    }
}

// No frame is run after the request: without a service the whole sequence takes place inside
// Notify, so a caller may hear RemoteConfigSet before Notify returns.
TEST_F(RemoteConfig, WithoutAServiceTheDefaultsApplyAtOnce) {
    controller->remoteConfigService = nullptr;
    game.app->Notify(Notification::SetUpRemoteConfig);
    EXPECT_EQ(Only({"ShowServerFetch", "HideServerFetch", "RemoteConfigSet"}),
              (Strings{"ShowServerFetch", "HideServerFetch", "RemoteConfigSet"}));
    EXPECT_EQ(level->secondsPerWeek, 600);
    // Values derived from defaults are worked out here as well: half of 600 is 300.
    EXPECT_EQ(level->secondsToCalculateEarning, 300);
    ASSERT_EQ(level->offlineWeightInfo.size(), 1u);
    EXPECT_EQ(level->offlineWeightInfo[0].timeInSeconds, 60);
    if (kDebugLogEnabled) {
        EXPECT_TRUE(Logged("no remote-configuration service"));
    }
}

TEST_F(RemoteConfig, SecondRequestWhileRunningIsIgnored) {
    // The pending fetch keeps the first request running while the second arrives. With a quick
    // service the first might be finished, and the second would then count as a new run.
    service->fetchOutcome = Outcome::Pending;
    game.app->Notify(Notification::SetUpRemoteConfig);
    game.app->Notify(Notification::SetUpRemoteConfig);
    // Long enough for the fetch to time out, so the counts below are taken after the run has
    // ended.
    game.Frames(12, kFrame);
    EXPECT_EQ(Count("ShowServerFetch"), 1);
    EXPECT_EQ(Count("RemoteConfigSet"), 1);
    EXPECT_EQ(service->calls, (Strings{"CheckAndFixDependencies", "SetDefaults", "Fetch"}));
}

// Destroys the controller in the middle of a step. The frames that follow go past the timeout that
// would otherwise have sent RemoteConfigSet, so its absence shows that the wait ended with its
// owner.
TEST_F(RemoteConfig, ControllerDestroyedWhileWaitingStopsQuietly) {
    service->fetchOutcome = Outcome::Pending;
    game.app->Notify(Notification::SetUpRemoteConfig);
    game.Frames(1, kFrame);
    game.runtime.GetScene()->Destroy(controller->GetSceneObject());
    game.Frames(12, kFrame);
    EXPECT_FALSE(WasHeard("RemoteConfigSet"));
}

// A remote value comes from outside the build: one outside the range of its
// entry leaves the value in force and is named in the log with its key.
TEST_F(RemoteConfig, WholeNumberOutsideItsRangeKeepsTheValueInForce) {
    using Platform::RemoteConfigValue;
    // Ties a key to the field it sets and the range it accepts, both ends included. The ranges
    // repeat those of the controller and have to be changed together with them.
    struct Target {
        const char* key;
        std::int32_t LevelCommonData::*field;
        std::int64_t min;
        std::int64_t max;
    };
    const Target targets[] = {
        {"fs_timer_after_rv", &LevelCommonData::maxCoolDownAfterRVSeconds, 0, 31536000},
        {"fs_frequency", &LevelCommonData::maxFSSeconds, 0, 31536000},
        {"fs_launch_delay", &LevelCommonData::maxGapOnLaunchSeconds, 0, 31536000},
        {"floating_rv_frequency", &LevelCommonData::rrvIntervalSecondsFixed, -31536000, 31536000},
        {"day_timer_duration", &LevelCommonData::secondsPerWeek, 1, 604800},
        {"tappers_limit", &LevelCommonData::maxTaps, 1, 1000000},
        {"trivia_interval", &LevelCommonData::maxTriviaTime, 1, 31536000},
    };
    const double inf = std::numeric_limits<double>::infinity();
    // 2^31 and 2^32 cut to 32 bits would give -2147483648 and 0; 1e18 comes as a
    // double; texts with no whole-number reading are refused, not read as 0.
    const RemoteConfigValue values[] = {
        std::int64_t{0},
        std::int64_t{-5},
        std::int64_t{2147483648},
        std::int64_t{4294967296},
        1e18,
        -inf,
        std::string("nan"),
        std::string("inf"),
        std::string("12 weeks"),
    };
    for (const Target& t : targets) {
        for (const RemoteConfigValue& value : values) {
            const auto number = Platform::RemoteConfigRead::AsInt64(value);
            // Not every value is bad for every entry: 0 is fine for fs_frequency, and -5 for
            // floating_rv_frequency, but tappers_limit refuses both. Values with no whole-number
            // reading are tested on each entry.
            if (number && *number >= t.min && *number <= t.max) {
                continue;  // a value this entry takes
            }
            const std::string text = *Platform::RemoteConfigRead::AsText(value);
            SCOPED_TRACE(std::string(t.key) + " = " + text);
            auto fake = std::make_shared<FakeRemoteConfigService>();
            fake->remoteValues = {{t.key, value}};
            controller->remoteConfigService = fake;
            // 42 lies in the range of each entry and equals none of the defaults. It must survive
            // the run, which shows that a refused value is not replaced by the default either.
            level->*t.field = 42;
            level->secondsToCalculateEarning = 21;
            level->midTapLimit = 21;
            logs.clear();
            heard.clear();
            Run();
            EXPECT_EQ(Count("RemoteConfigSet"), 1);
            EXPECT_EQ(level->*t.field, 42);
            // The derived value is checked only where its own entry was refused. In the other
            // cases the default of 600 is applied to secondsPerWeek and rightly changes the half
            // to 300. The tap limit below works the same way.
            if (t.field == &LevelCommonData::secondsPerWeek) {
                EXPECT_EQ(level->secondsToCalculateEarning, 21);
            }
            if (t.field == &LevelCommonData::maxTaps) {
                EXPECT_EQ(level->midTapLimit, 21);
            }
            // This check does not depend on kDebugLogEnabled, so the refusal must be logged in
            // each build, with the key and the value as received.
            EXPECT_TRUE(Logged(std::string(t.key) + " = \"" + text + "\" refused")) << text;
        }
    }
}

// Changes one number of an otherwise good band at a time and expects the whole table to be
// refused. The other numbers match the authored band, so only the changed one can be the cause.
TEST_F(RemoteConfig, OfflineBandOutsideItsRangeKeepsTheAuthoredTable) {
    const std::vector<OfflineWeightInfo> authored{{180, 0, 0.1f, 3600}};
    struct Case {
        const char* member;
        const char* value;
    };
    // A negative or huge gain, or a band of no length of time, would take the
    // weight far below zero or to infinity, which no save can hold.
    const Case cases[] = {
        {"weightGainValue", "-5"},         {"weightGainValue", "-10800500"},
        {"weightGainValue", "2147483648"}, {"weightGainValue", "4294967296"},
        {"weightGainValue", "1e18"},       {"timeInSeconds", "0"},
        {"timeInSeconds", "-5"},           {"timeInSeconds", "nan"},
        {"timeInSeconds", "1e-30"},        {"timeInSeconds", "1e18"},
        {"limitIntervalL", "-5"},          {"limitIntervalU", "1e18"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " = " + c.value);
        // The numbers are written as text in quotes, which is what the replacement below relies on
        // to find where a value ends.
        std::string band = R"({"limitIntervalU":"180","limitIntervalL":"0",)"
                           R"("weightGainValue":"0.1","timeInSeconds":"3600"})";
        const std::string member = std::string("\"") + c.member + "\":\"";
        // Finds the position just behind the opening quote of the member's value; the text up to
        // the next quote is then exchanged. For timeInSeconds, 3600 becomes -5 and the rest stays.
        // The member has to occur in the band, or the position would be meaningless.
        const auto at = band.find(member) + member.size();
        band.replace(at, band.find('"', at) - at, c.value);
        level->offlineWeightInfo = authored;
        service->remoteValues = {{"offline_rc", std::string(R"({"Items":[)") + band + "]}"}};
        logs.clear();
        heard.clear();
        Run();
        EXPECT_EQ(Count("RemoteConfigSet"), 1);
        ASSERT_EQ(level->offlineWeightInfo.size(), 1u);
        EXPECT_EQ(level->offlineWeightInfo[0].weightGainValue, 0.1f);
        EXPECT_EQ(level->offlineWeightInfo[0].timeInSeconds, 3600);
        EXPECT_EQ(level->offlineWeightInfo[0].limitIntervalL, 0);
        EXPECT_EQ(level->offlineWeightInfo[0].limitIntervalU, 180);
        // The log must name the position of the band, the member and the entry's key, for example
        // Items[0].timeInSeconds under offline_rc, so that a bad remote table can be traced to one
        // number.
        EXPECT_TRUE(Logged(std::string("Items[0].") + c.member));
        EXPECT_TRUE(Logged("offline_rc"));
    }
}

}  // namespace
