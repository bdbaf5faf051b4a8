#include "platform/net/HttpClient.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/core/MainThreadQueue.hpp"

namespace Platform {

// State the workers and the queued results share with the client. `aborting`
// is read by worker threads; `alive` only on the main thread (the client dies
// there and queued results run there).
struct HttpClient::Shared {
    std::atomic<bool> aborting{false};
    bool alive = true;
};

struct HttpClient::Worker {
    std::thread thread;
    std::atomic<bool> done{false};
};

namespace {

struct Transfer {
    std::string body;
    std::size_t maxBodyBytes = 0;
    bool tooLarge = false;
    const std::atomic<bool>* aborting = nullptr;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer->body.size() + bytes > transfer->maxBodyBytes) {
        transfer->tooLarge = true;
        return 0;  // curl ends the transfer with a write error
    }
    transfer->body.append(data, bytes);
    return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* transfer = static_cast<const Transfer*>(user);
    // Non-zero aborts the transfer, so a closing client does not wait out a slow server.
    return transfer->aborting->load() ? 1 : 0;
}

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

HttpResult Perform(const std::string& url, std::chrono::milliseconds timeout,
                   std::size_t maxBodyBytes, const std::atomic<bool>& aborting) {
    HttpResult result;
    const std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        result.error = "cannot start an HTTP transfer";
        return result;
    }
    Transfer transfer;
    transfer.maxBodyBytes = maxBodyBytes;
    transfer.aborting = &aborting;
    char errorText[CURL_ERROR_SIZE] = {};
    // Zero means "no limit" to curl; the caller asked for a limit.
    const long timeoutMs = std::max<long>(1, static_cast<long>(timeout.count()));

    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    // Signals cannot be used for timeouts in a program with several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(c, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(c, CURLOPT_USERAGENT, "Brawnex");
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);

    const CURLcode code = curl_easy_perform(c);
    if (code != CURLE_OK) {
        if (transfer.tooLarge) {
            result.error = "answer longer than " + std::to_string(maxBodyBytes) + " bytes";
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            result.error = "timed out after " + std::to_string(timeoutMs) + " ms";
        } else if (code == CURLE_ABORTED_BY_CALLBACK) {
            result.error = "cancelled";
        } else {
            result.error = errorText[0] != '\0' ? std::string(errorText)
                                                : std::string(curl_easy_strerror(code));
        }
        return result;
    }
    long status = 0;
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    result.status = status;
    result.body = std::move(transfer.body);
    return result;
}

std::string_view SchemeOf(std::string_view url) {
    const std::size_t colon = url.find("://");
    return colon == std::string_view::npos ? std::string_view() : url.substr(0, colon);
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

HttpClient::HttpClient(MainThreadQueue& queue, std::size_t maxBodyBytes)
    : queue_(queue), maxBodyBytes_(maxBodyBytes), shared_(std::make_shared<Shared>()) {
    InitCurlOnce();
}

HttpClient::~HttpClient() {
    shared_->alive = false;
    shared_->aborting = true;
    for (Worker& worker : workers_) {
        worker.thread.join();
    }
}

bool HttpClient::IsFetchableUrl(std::string_view url) {
    const std::string_view scheme = SchemeOf(url);
    return EqualsNoCase(scheme, "http") || EqualsNoCase(scheme, "https");
}

std::string HttpClient::ForLog(std::string_view url) {
    std::string_view rest = url;
    std::string prefix;
    if (const std::size_t sep = url.find("://"); sep != std::string_view::npos) {
        prefix = std::string(url.substr(0, sep + 3));
        rest = url.substr(sep + 3);
    }
    rest = rest.substr(0, rest.find_first_of("?#"));
    // A user part (user:password@host) goes too.
    const std::size_t slash = rest.find('/');
    const std::size_t at = rest.substr(0, slash).rfind('@');
    if (at != std::string_view::npos) {
        rest = rest.substr(at + 1);
    }
    return prefix + std::string(rest);
}

void HttpClient::ReapFinished() {
    for (auto it = workers_.begin(); it != workers_.end();) {
        if (it->done.load()) {
            it->thread.join();
            it = workers_.erase(it);
        } else {
            ++it;
        }
    }
}

void HttpClient::Get(std::string url, std::chrono::milliseconds timeout, Callback callback) {
    ReapFinished();
    auto deliver = [shared = shared_, &queue = queue_](Callback cb, HttpResult result) {
        queue.Post([shared, cb = std::move(cb), result = std::move(result)]() mutable {
            if (shared->alive && cb) {
                cb(std::move(result));
            }
        });
    };
    if (!IsFetchableUrl(url)) {
        HttpResult refused;
        refused.error = "refused address " + ForLog(url) + ": only http and https are fetched";
        deliver(std::move(callback), std::move(refused));
        return;
    }
    Worker& worker = workers_.emplace_back();
    worker.thread =
        std::thread([&worker, deliver, url = std::move(url), timeout, cb = std::move(callback),
                     shared = shared_, maxBody = maxBodyBytes_]() mutable {
            HttpResult result = Perform(url, timeout, maxBody, shared->aborting);
            // Posting after the client has gone is safe: the queue outlives the
            // client, and the result is then dropped on the main thread.
            deliver(std::move(cb), std::move(result));
            worker.done = true;
        });
}

}  // namespace Platform
