// The HTTP client against real servers on 127.0.0.1: answers with a body,
// error statuses, a server slower than the timeout, refused schemes (also
// through a redirect, and https redirected to http), oversized bodies, results
// delivered only through the main-thread queue, a client destroyed while a
// transfer runs, and the bounded pool of transfer threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "LocalServer.hpp"
#include "platform/core/MainThreadQueue.hpp"
#include "platform/net/HttpClient.hpp"

namespace {

using namespace std::chrono_literals;
using Platform::HttpClient;
using Platform::HttpClientOptions;
using Platform::HttpResult;
using Platform::MainThreadQueue;

// Runs a real client against an in-process server and checks what reaches the callback. SetUp
// registers handlers and then starts the server, so a derived fixture adds its own handlers before
// calling the base SetUp. The transfer runs on one of the client's threads, and the callback fills
// an optional only when the test thread drains the queue in Await. The server's request counter
// tells whether anything was really sent. Derived fixtures add an https server for the redirect
// rules and a gate that holds requests, which makes the size of the thread pool visible.
class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        server.server.Get("/ok", [this](const httplib::Request&, httplib::Response& res) {
            ++server.requests;
            res.set_content("hello, gym", "text/plain");
        });
        server.server.Get("/missing", [this](const httplib::Request&, httplib::Response& res) {
            ++server.requests;
            res.status = 404;
            res.set_content("no such thing", "text/plain");
        });
        server.server.Get("/to-ok", [this](const httplib::Request&, httplib::Response& res) {
            ++server.requests;
            res.set_redirect("/ok");
        });
        server.server.Get("/to-file", [this](const httplib::Request&, httplib::Response& res) {
            ++server.requests;
            res.set_redirect("file:///etc/hostname");
        });
        server.Start();
        ASSERT_GT(server.port, 0);
    }

    // Drains the queue, as frames do, until the result is in; bounded so a
    // lost result fails the test instead of hanging it.
    std::optional<HttpResult> Await(std::optional<HttpResult>& slot) {
        // 2000 rounds with 5 ms between them give up after about 10 s. The second look at the slot
        // skips the sleep when this drain has delivered.
        for (int i = 0; i < 2000 && !slot; ++i) {
            queue.Drain();
            if (!slot) {
                std::this_thread::sleep_for(5ms);
            }
        }
        return slot;
    }

    // Blocking form of the client's call: the callback writes to a local slot while this thread
    // drains the queue. An empty optional means that no result came within the bound of Await, so
    // callers check has_value() first.
    std::optional<HttpResult> Get(HttpClient& client, const std::string& url,
                                  std::chrono::milliseconds timeout = 5s) {
        std::optional<HttpResult> slot;
        client.Get(url, timeout, [&slot](HttpResult r) { slot = std::move(r); });
        return Await(slot);
    }

    TestSupport::LocalServer server;
    MainThreadQueue queue;
};

TEST_F(HttpClientTest, AnswersCarryStatusAndBody) {
    struct Case {
        const char* path;
        long status;
        const char* body;
        bool succeeded;
    };
    // A 404 is a complete answer: the error stays empty and the body is kept, and only Succeeded()
    // turns false. Timeouts and refused addresses are the other kind, with status 0 and a text in
    // `error`.
    const Case cases[] = {
        {"/ok", 200, "hello, gym", true},
        {"/missing", 404, "no such thing", false},
        {"/to-ok", 200, "hello, gym", true},  // redirects within http are followed
    };
    HttpClient client(queue);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto result = Get(client, server.Url(c.path));
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->error, "");
        EXPECT_EQ(result->status, c.status);
        EXPECT_EQ(result->body, c.body);
        EXPECT_EQ(result->Succeeded(), c.succeeded);
    }
}

TEST_F(HttpClientTest, UppercaseSchemeIsFetched) {
    HttpClient client(queue);
    const auto result = Get(client, "HTTP://127.0.0.1:" + std::to_string(server.port) + "/ok");
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->Succeeded()) << result->error;
}

TEST_F(HttpClientTest, ServerSlowerThanTheTimeoutGivesAnError) {
    HttpClient client(queue);
    // LocalServer itself provides /slow and holds the answer for up to 10 s, so the 300 ms limit
    // ends the transfer first. Status 0 says that no HTTP answer came.
    const auto result = Get(client, server.Url("/slow"), 300ms);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->status, 0);
    EXPECT_NE(result->error.find("timed out"), std::string::npos) << result->error;
    EXPECT_FALSE(result->Succeeded());
}

TEST_F(HttpClientTest, OtherSchemesAreRefusedWithoutATransfer) {
    const std::string port = std::to_string(server.port);
    // Where a port is given it is the running server's, and /ok exists there, so a client that
    // guessed http would raise the request counter checked at the end.
    const std::string urls[] = {
        "file:///etc/passwd",
        "ftp://127.0.0.1:" + port + "/ok",
        "gopher://127.0.0.1:" + port + "/ok",
        "127.0.0.1:" + port + "/ok",  // no scheme: curl would guess http
        "",
        "httpx://127.0.0.1:" + port + "/ok",
    };
    HttpClient client(queue);
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        const auto result = Get(client, url);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->status, 0);
        EXPECT_NE(result->error.find("refused"), std::string::npos) << result->error;
    }
    EXPECT_EQ(server.requests.load(), 0);
}

TEST_F(HttpClientTest, RedirectToAnotherSchemeIsNotFollowed) {
    HttpClient client(queue);
    // The first address is plain http and allowed; only the redirect names a file. Checking the
    // address passed to Get is therefore not enough, and the rule has to hold for redirect targets
    // too.
    const auto result = Get(client, server.Url("/to-file"));
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->Succeeded());
    EXPECT_NE(result->body, std::string("hello, gym"));
    // Either the redirect is refused outright or it stays an unfollowed 3xx.
    EXPECT_TRUE(!result->error.empty() || (result->status >= 300 && result->status < 400));
}

TEST_F(HttpClientTest, BodyLongerThanTheLimitIsAnError) {
    // The limit is 4 bytes and "hello, gym" has 10. An error that names the limit keeps a
    // shortened body from passing for a full one.
    HttpClient client(queue, 4);
    const auto result = Get(client, server.Url("/ok"));
    ASSERT_TRUE(result.has_value());
    EXPECT_NE(result->error.find("longer than 4 bytes"), std::string::npos) << result->error;
}

TEST_F(HttpClientTest, ResultArrivesOnlyThroughTheQueueOnTheDrainingThread) {
    HttpClient client(queue);
    std::optional<HttpResult> slot;
    std::thread::id ranOn;
    client.Get(server.Url("/ok"), 5s, [&](HttpResult r) {
        ranOn = std::this_thread::get_id();
        slot = std::move(r);
    });
    client.Get("file:///etc/passwd", 5s, [](HttpResult) {});
    // Not even a refused address answers inside the call.
    EXPECT_FALSE(slot.has_value());
    ASSERT_TRUE(Await(slot).has_value());
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(HttpClientTest, DestroyedClientNeverCallsBack) {
    // Covers two kinds of pending answer: a transfer that the server still holds, and a refusal
    // that needs no transfer and may already be queued when the client goes away.
    bool called = false;
    {
        HttpClient client(queue);
        // The 10 s limit is longer than the wait below, 400 rounds of 5 ms or about 2 s, so a
        // timeout does not end the transfer before the destructor does.
        client.Get(server.Url("/slow"), 10s, [&called](HttpResult) { called = true; });
        client.Get("file:///x", 10s, [&called](HttpResult) { called = true; });
        // Give the worker time to reach the server, so the abort cuts a live transfer.
        for (int i = 0; i < 400 && server.requests.load() == 0; ++i) {
            std::this_thread::sleep_for(5ms);
        }
    }  // aborts the transfer and joins its thread
    // Without this drain the test would prove little, because a callback left in the queue would
    // simply not have run yet.
    queue.Drain();
    EXPECT_FALSE(called);
}

// An https server and a plain one, each able to redirect to the other or to itself.
class HttpClientRedirects : public HttpClientTest {
protected:
    void SetUp() override {
        // These handlers go in before the base SetUp starts `server`. Each builds its target
        // address when a request arrives, because the ports are known only once both servers have
        // started.
        for (TestSupport::LocalServer* s : {&server, &secure}) {
            s->server.Get("/to-http", [this, s](const httplib::Request&, httplib::Response& res) {
                ++s->requests;
                res.set_redirect(server.Url("/ok"));
            });
            s->server.Get("/to-https", [this, s](const httplib::Request&, httplib::Response& res) {
                ++s->requests;
                res.set_redirect(secure.Url("/ok"));
            });
        }
        secure.server.Get("/ok", [this](const httplib::Request&, httplib::Response& res) {
            ++secure.requests;
            res.set_content("hello, gym", "text/plain");
        });
        HttpClientTest::SetUp();
        secure.Start();
        ASSERT_GT(secure.port, 0);
    }

    static HttpClientOptions TrustingTheTestCertificate() {
        HttpClientOptions options;
        options.caFile = BRAWNEX_TEST_CERT;
        return options;
    }

    TestSupport::LocalServer secure{BRAWNEX_TEST_CERT, BRAWNEX_TEST_KEY};
};

TEST_F(HttpClientRedirects, HttpsIsNeverRedirectedToHttp) {
    struct Case {
        bool fromHttps;
        const char* path;
        bool followed;
    };
    const Case cases[] = {
        {true, "/ok", true},        {true, "/to-https", true},
        {true, "/to-http", false},  // the downgrade
        {false, "/to-https", true}, {false, "/to-http", true},
    };
    HttpClient client(queue, TrustingTheTestCertificate());
    for (const Case& c : cases) {
        const std::string url = (c.fromHttps ? secure : server).Url(c.path);
        SCOPED_TRACE(url);
        // The counter keeps growing over the cases, so the check needs its value before this
        // request. In the downgrade case the first hop counts on `secure`; one more request on
        // `server` would mean that the plain address was contacted.
        const int plainBefore = server.requests.load();
        const auto result = Get(client, url);
        ASSERT_TRUE(result.has_value());
        EXPECT_EQ(result->Succeeded(), c.followed) << result->error;
        if (c.followed) {
            EXPECT_EQ(result->body, "hello, gym");
        } else {
            EXPECT_NE(result->error.find("refused redirect"), std::string::npos) << result->error;
            EXPECT_EQ(result->body, "");
            EXPECT_EQ(server.requests.load(), plainBefore) << "nothing went out in the clear";
        }
    }
}

TEST_F(HttpClientRedirects, UntrustedCertificateIsAnError) {
    HttpClient client(queue);  // the system's authorities only
    const auto result = Get(client, secure.Url("/ok"));
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->Succeeded());
    EXPECT_EQ(result->status, 0);
    EXPECT_NE(result->error, "");
}

// The threads of this process, from the kernel's list.
std::size_t ThreadCount() {
    std::size_t count = 0;
    // Linux keeps one directory per thread here. The count includes the threads of the server and
    // of the test, so callers compare it with a count taken earlier.
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator("/proc/self/task")) {
        ++count;
    }
    return count;
}

// Requests that the server holds until the test opens the gate, counting how
// many it holds at once.
class HttpClientPool : public HttpClientTest {
protected:
    void SetUp() override {
        server.server.Get("/held", [this](const httplib::Request&, httplib::Response& res) {
            // The lock covers both counters, so the peak cannot miss an overlap. wait_for releases
            // it while waiting, which lets further requests in, and holds it again when holding_
            // goes down.
            std::unique_lock lock(mutex_);
            ++server.requests;
            ++holding_;
            mostHeld_ = std::max(mostHeld_, holding_);
            // One condition variable serves AwaitHeld, woken here, and the held handlers, woken by
            // Open. Hence notify_all: notify_one could pick a handler whose gate is still shut.
            changed_.notify_all();
            // Bounded, so a failing test cannot hang the suite.
            changed_.wait_for(lock, 10s, [this] { return open_; });
            --holding_;
            res.set_content("done", "text/plain");
        });
        HttpClientTest::SetUp();
        // One answered request first, so the server's own threads are all up
        // before the process's threads are counted.
        HttpClient warmUp(queue);
        ASSERT_TRUE(Get(warmUp, server.Url("/ok")).has_value());
    }
    // Lets held handlers return at once when a test stops early at a failed assertion; otherwise
    // stopping the server would wait out their 10 s.
    void TearDown() override { Open(); }

    void Open() {
        {
            const std::lock_guard lock(mutex_);
            open_ = true;
        }
        changed_.notify_all();
    }
    // True once the server holds `count` requests at once (bounded wait).
    bool AwaitHeld(int count) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, 5s, [&] { return holding_ >= count; });
    }
    // Gives the peak since the fixture was made and not the present number, so a short excess
    // between two checks still shows.
    int MostHeld() {
        const std::lock_guard lock(mutex_);
        return mostHeld_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int holding_ = 0;
    int mostHeld_ = 0;
    bool open_ = false;
};

TEST_F(HttpClientPool, ManyRequestsShareAFewThreadsAndAllComplete) {
    HttpClientOptions options;
    options.workers = 3;
    // Twelve requests on three workers leave nine waiting, well within 32, so none is refused.
    options.maxWaiting = 32;
    constexpr int kRequests = 12;
    const std::size_t threadsBefore = ThreadCount();
    // Sized before the callbacks take references to its elements. It must not grow afterwards, as
    // that could move them.
    std::vector<std::optional<HttpResult>> results(kRequests);
    {
        HttpClient client(queue, options);
        for (auto& slot : results) {
            client.Get(server.Url("/held"), 10s, [&slot](HttpResult r) { slot = std::move(r); });
        }
        ASSERT_TRUE(AwaitHeld(3));
        std::this_thread::sleep_for(50ms);  // room for a fourth, were there one
        EXPECT_EQ(MostHeld(), 3);
        EXPECT_LE(ThreadCount(), threadsBefore + options.workers);
        Open();
        // Ends when no slot is empty or after 2000 rounds. The thread count is checked in each
        // round, since a pool could also grow while it works off the waiting requests.
        for (int i = 0; i < 2000 && std::any_of(results.begin(), results.end(),
                                                [](const auto& r) { return !r; });
             ++i) {
            queue.Drain();
            EXPECT_LE(ThreadCount(), threadsBefore + options.workers);
            std::this_thread::sleep_for(5ms);
        }
    }
    for (const auto& result : results) {
        ASSERT_TRUE(result.has_value());
        EXPECT_TRUE(result->Succeeded()) << result->error;
        EXPECT_EQ(result->body, "done");
    }
    EXPECT_EQ(MostHeld(), 3);
    EXPECT_EQ(ThreadCount(), threadsBefore) << "the client joins its threads";
}

TEST_F(HttpClientPool, RequestPastTheWaitingBoundFailsAtOnce) {
    HttpClientOptions options;
    options.workers = 1;
    options.maxWaiting = 2;
    HttpClient client(queue, options);
    std::optional<HttpResult> running;
    std::optional<HttpResult> waiting[2];
    std::optional<HttpResult> refused;
    client.Get(server.Url("/held"), 10s, [&](HttpResult r) { running = std::move(r); });
    // The single worker must have taken the first request before more are added. Otherwise that
    // request could still count as waiting, and one of the next two would be refused.
    ASSERT_TRUE(AwaitHeld(1));
    for (auto& slot : waiting) {
        client.Get(server.Url("/held"), 10s, [&slot](HttpResult r) { slot = std::move(r); });
    }
    // One transfer runs and two requests wait, so this one exceeds maxWaiting = 2. Its query holds
    // a marker that must not turn up in the error text.
    client.Get(server.Url("/held?key=SECRET"), 10s, [&](HttpResult r) { refused = std::move(r); });
    EXPECT_FALSE(refused.has_value()) << "even a refusal answers through the queue";
    ASSERT_TRUE(Await(refused).has_value());
    EXPECT_EQ(refused->status, 0);
    EXPECT_NE(refused->error.find("2 requests already wait"), std::string::npos) << refused->error;
    EXPECT_EQ(refused->error.find("SECRET"), std::string::npos);
    EXPECT_FALSE(running.has_value()) << "the refusal did not wait for the running transfer";

    Open();
    for (auto* slot : {&running, &waiting[0], &waiting[1]}) {
        ASSERT_TRUE(Await(*slot).has_value());
        EXPECT_TRUE((*slot)->Succeeded()) << (*slot)->error;
    }
    // The server would route /held with a query to the same handler, so a total of 4 also shows
    // that the refused request was never sent.
    EXPECT_EQ(server.requests.load(), 1 + 3);  // the warm-up and the three taken
}

TEST(HttpClientForLog, DropsQueryFragmentAndUser) {
    struct Case {
        const char* url;
        const char* logged;
    };
    // The second address loses "me:pw@" and "#frag" but keeps scheme, host and path. Without a
    // scheme the text is still cut at the "?".
    const Case cases[] = {
        {"https://geo.example/v1/?api-key=SECRET&ip=1", "https://geo.example/v1/"},
        {"https://me:pw@host.example/path#frag", "https://host.example/path"},
        {"http://host.example", "http://host.example"},
        {"no-scheme/path?k=v", "no-scheme/path"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HttpClient::ForLog(c.url), c.logged) << c.url;
    }
}

}  // namespace
