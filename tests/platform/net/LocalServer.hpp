// A real HTTP server on 127.0.0.1, on a port the system picks, for tests of
// the HTTP client and of what fetches through it; HTTPS when made with a
// certificate and its key. Handlers that would hang ("/slow") wait until the
// server is released, so stopping never waits long.
#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace TestSupport {

class LocalServer {
    // Declared first: `server` refers to it.
    std::unique_ptr<httplib::Server> owned_;
    std::string scheme_;

public:
    LocalServer() : LocalServer(std::make_unique<httplib::Server>(), "http") {}
    LocalServer(const std::string& certFile, const std::string& keyFile)
        : LocalServer(std::make_unique<httplib::SSLServer>(certFile.c_str(), keyFile.c_str()),
                      "https") {}

private:
    LocalServer(std::unique_ptr<httplib::Server> owned, std::string scheme)
        : owned_(std::move(owned)), scheme_(std::move(scheme)), server(*owned_) {
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            ++requests;
            std::unique_lock lock(mutex_);
            // Bounded, so a test that forgets to release cannot hang the suite.
            released_.wait_for(lock, std::chrono::seconds(10), [this] { return isReleased_; });
            res.set_content("late", "text/plain");
        });
    }

public:
    ~LocalServer() { Stop(); }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // Call after adding handlers.
    void Start() {
        port = server.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server.listen_after_bind(); });
        // A stop before the loop runs would be missed and the join would hang.
        for (int i = 0; i < 5000 && !server.is_running(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    void Stop() {
        {
            std::lock_guard lock(mutex_);
            isReleased_ = true;
        }
        released_.notify_all();
        if (thread_.joinable()) {
            server.stop();
            thread_.join();
        }
    }

    std::string Url(const std::string& path) const {
        return scheme_ + "://127.0.0.1:" + std::to_string(port) + path;
    }

    httplib::Server& server;
    int port = -1;
    std::atomic<int> requests{0};

private:
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable released_;
    bool isReleased_ = false;
};

}  // namespace TestSupport
