// HTTP GET with a text body for the game's few downloads (remote values, the
// trivia sheet). The transfer runs off the main thread; its result comes back
// on the main thread, through the runtime's queue, during a later frame.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace Platform {

class MainThreadQueue;

struct HttpResult {
    long status = 0;    // the HTTP status; 0 when no answer came
    std::string body;   // the answer's body, whatever its status
    std::string error;  // why no answer came; empty when one did

    // An answer came and its status is 2xx.
    bool Succeeded() const { return error.empty() && status >= 200 && status < 300; }
};

struct HttpClientOptions {
    // Bodies longer than this end the transfer with an error.
    static constexpr std::size_t kDefaultMaxBodyBytes = std::size_t{8} * 1024 * 1024;
    std::size_t maxBodyBytes = kDefaultMaxBodyBytes;
    // Redirects followed before the transfer fails (a loop ends here).
    long maxRedirects = 5;
    // Transfers that run at once, each on its own thread, started when first needed.
    std::size_t workers = 2;
    // Requests that may wait for a free thread; one more fails at once.
    std::size_t maxWaiting = 16;
    // A PEM file of certificate authorities trusted besides the system's
    // (a server with its own authority); empty: the system's only.
    std::string caFile;
};

class HttpClient {
public:
    using Callback = std::function<void(HttpResult)>;

    static constexpr std::size_t kDefaultMaxBodyBytes = HttpClientOptions::kDefaultMaxBodyBytes;

    // `queue` must outlive the client (it is the runtime's queue).
    explicit HttpClient(MainThreadQueue& queue, std::size_t maxBodyBytes = kDefaultMaxBodyBytes);
    HttpClient(MainThreadQueue& queue, HttpClientOptions options);
    // Aborts transfers still running, drops those waiting and joins the
    // threads. Callbacks that have not run yet never run, so a callback may
    // refer to the client's owner.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Main thread. Starts a GET of `url` that gives up after `timeout` (the
    // whole transfer, connection included). `callback` runs exactly once on
    // the main thread, at a frame's queue drain, unless the client is gone by
    // then. Only http:// and https:// addresses are fetched, redirects
    // included, and a redirect from https goes to https only; any other
    // address yields an error result without a transfer. With every thread
    // busy the request waits its turn, or, when `maxWaiting` requests already
    // wait, fails with an error result.
    void Get(std::string url, std::chrono::milliseconds timeout, Callback callback);

    // The address without its query, fragment and user part, for log lines:
    // queries may carry keys.
    static std::string ForLog(std::string_view url);

    // True for an address whose scheme is http or https (any case).
    static bool IsFetchableUrl(std::string_view url);

private:
    struct Shared;
    struct Job;

    void Deliver(Callback callback, HttpResult result);
    void RunJobs();

    MainThreadQueue& queue_;
    const HttpClientOptions options_;
    std::shared_ptr<Shared> shared_;
    std::vector<std::thread> threads_;  // main thread only
};

}  // namespace Platform
