// The HTTP client against a real server on 127.0.0.1: answers with a body,
// error statuses, a server slower than the timeout, refused schemes (also
// through a redirect), oversized bodies, results delivered only through the
// main-thread queue, and a client destroyed while a transfer runs.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "LocalServer.hpp"
#include "platform/core/MainThreadQueue.hpp"
#include "platform/net/HttpClient.hpp"

namespace {

using namespace std::chrono_literals;
using Platform::HttpClient;
using Platform::HttpResult;
using Platform::MainThreadQueue;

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
        for (int i = 0; i < 2000 && !slot; ++i) {
            queue.Drain();
            if (!slot) {
                std::this_thread::sleep_for(5ms);
            }
        }
        return slot;
    }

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
    const auto result = Get(client, server.Url("/slow"), 300ms);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->status, 0);
    EXPECT_NE(result->error.find("timed out"), std::string::npos) << result->error;
    EXPECT_FALSE(result->Succeeded());
}

TEST_F(HttpClientTest, OtherSchemesAreRefusedWithoutATransfer) {
    const std::string port = std::to_string(server.port);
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
    const auto result = Get(client, server.Url("/to-file"));
    ASSERT_TRUE(result.has_value());
    EXPECT_FALSE(result->Succeeded());
    EXPECT_NE(result->body, std::string("hello, gym"));
    // Either the redirect is refused outright or it stays an unfollowed 3xx.
    EXPECT_TRUE(!result->error.empty() || (result->status >= 300 && result->status < 400));
}

TEST_F(HttpClientTest, BodyLongerThanTheLimitIsAnError) {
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
    bool called = false;
    {
        HttpClient client(queue);
        client.Get(server.Url("/slow"), 10s, [&called](HttpResult) { called = true; });
        client.Get("file:///x", 10s, [&called](HttpResult) { called = true; });
        // Give the worker time to reach the server, so the abort cuts a live transfer.
        for (int i = 0; i < 400 && server.requests.load() == 0; ++i) {
            std::this_thread::sleep_for(5ms);
        }
    }  // aborts the transfer and joins its thread
    queue.Drain();
    EXPECT_FALSE(called);
}

TEST(HttpClientForLog, DropsQueryFragmentAndUser) {
    struct Case {
        const char* url;
        const char* logged;
    };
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
