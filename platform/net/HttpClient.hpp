// HTTP GET with a text body for the game's few downloads (remote values, the
// trivia sheet). The transfer runs off the main thread; its result comes back
// on the main thread, through the runtime's queue, during a later frame.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace Platform {

class MainThreadQueue;

struct HttpResult {
    long status = 0;    // the HTTP status; 0 when no answer came
    std::string body;   // the answer's body, whatever its status
    std::string error;  // why no answer came; empty when one did

    // An answer came and its status is 2xx.
    bool Succeeded() const { return error.empty() && status >= 200 && status < 300; }
};

class HttpClient {
public:
    using Callback = std::function<void(HttpResult)>;

    // Bodies longer than this end the transfer with an error.
    static constexpr std::size_t kDefaultMaxBodyBytes = std::size_t{8} * 1024 * 1024;

    // `queue` must outlive the client (it is the runtime's queue).
    explicit HttpClient(MainThreadQueue& queue, std::size_t maxBodyBytes = kDefaultMaxBodyBytes);
    // Aborts transfers still running and joins their threads. Callbacks that
    // have not run yet never run, so a callback may refer to the client's owner.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Main thread. Starts a GET of `url` that gives up after `timeout` (the
    // whole transfer, connection included). `callback` runs exactly once on
    // the main thread, at a frame's queue drain, unless the client is gone by
    // then. Only http:// and https:// addresses are fetched, redirects
    // included; any other address yields an error result without a transfer.
    void Get(std::string url, std::chrono::milliseconds timeout, Callback callback);

    // The address without its query, fragment and user part, for log lines:
    // queries may carry keys.
    static std::string ForLog(std::string_view url);

    // True for an address whose scheme is http or https (any case).
    static bool IsFetchableUrl(std::string_view url);

private:
    struct Shared;
    struct Worker;

    void ReapFinished();

    MainThreadQueue& queue_;
    std::size_t maxBodyBytes_;
    std::shared_ptr<Shared> shared_;
    std::list<Worker> workers_;
};

}  // namespace Platform
