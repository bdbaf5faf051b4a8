#include "platform/net/HttpClient.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <utility>

#include "platform/core/MainThreadQueue.hpp"

namespace Platform {

struct HttpClient::Job {
    std::string url;
    std::chrono::milliseconds timeout;
    Callback callback;
};

// State the workers and the queued results share with the client. `aborting`
// is read by worker threads; `alive` only on the main thread (the client dies
// there and queued results run there); the rest under `mutex`.
struct HttpClient::Shared {
    std::atomic<bool> aborting{false};
    bool alive = true;

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<Job> waiting;
    std::size_t idle = 0;  // threads waiting for a job
    bool stopping = false;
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

// Which schemes the transfer may use and may be redirected to. A redirect
// from https stays on https: following one to http would send the request,
// and take the answer, in the clear.
bool RestrictSchemes(CURL* c, bool secure) {
#if LIBCURL_VERSION_NUM >= 0x075500  // 7.85.0: the text forms
    return curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
           curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https") ==
               CURLE_OK;
#else
    const long both = CURLPROTO_HTTP | CURLPROTO_HTTPS;
    return curl_easy_setopt(c, CURLOPT_PROTOCOLS, both) == CURLE_OK &&
           curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS, secure ? long{CURLPROTO_HTTPS} : both) ==
               CURLE_OK;
#endif
}

HttpResult Perform(const std::string& url, std::chrono::milliseconds timeout,
                   const HttpClientOptions& options, const std::atomic<bool>& aborting) {
    const std::size_t maxBodyBytes = options.maxBodyBytes;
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
    if (!RestrictSchemes(c, EqualsNoCase(SchemeOf(url), "https"))) {
        // Without the restriction a redirect could go anywhere: no transfer.
        result.error = "cannot restrict the schemes of an HTTP transfer";
        return result;
    }
    if (!options.caFile.empty() &&
        curl_easy_setopt(c, CURLOPT_CAINFO, options.caFile.c_str()) != CURLE_OK) {
        result.error = "cannot use the certificate authorities of " + options.caFile;
        return result;
    }
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, std::max(0L, options.maxRedirects));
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
        } else if (code == CURLE_UNSUPPORTED_PROTOCOL) {
            // The address itself was checked, so this is where a redirect led.
            result.error =
                "refused redirect: only http and https are followed, and only https "
                "from https";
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

HttpClientOptions WithMaxBody(std::size_t maxBodyBytes) {
    HttpClientOptions options;
    options.maxBodyBytes = maxBodyBytes;
    return options;
}

}  // namespace

HttpClient::HttpClient(MainThreadQueue& queue, std::size_t maxBodyBytes)
    : HttpClient(queue, WithMaxBody(maxBodyBytes)) {}

HttpClient::HttpClient(MainThreadQueue& queue, HttpClientOptions options)
    : queue_(queue), options_(std::move(options)), shared_(std::make_shared<Shared>()) {
    InitCurlOnce();
}

HttpClient::~HttpClient() {
    shared_->alive = false;
    shared_->aborting = true;
    std::deque<Job> dropped;
    {
        const std::lock_guard lock(shared_->mutex);
        shared_->stopping = true;
        dropped.swap(shared_->waiting);
    }
    shared_->wake.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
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

void HttpClient::Deliver(Callback callback, HttpResult result) {
    // The queue outlives the client; a result that runs after the client
    // has gone is dropped there, on the main thread.
    queue_.Post([shared = shared_, cb = std::move(callback), result = std::move(result)]() mutable {
        if (shared->alive && cb) {
            cb(std::move(result));
        }
    });
}

void HttpClient::RunJobs() {
    Shared& shared = *shared_;
    std::unique_lock lock(shared.mutex);
    while (true) {
        ++shared.idle;
        shared.wake.wait(lock, [&shared] { return shared.stopping || !shared.waiting.empty(); });
        --shared.idle;
        if (shared.stopping) {
            return;
        }
        Job job = std::move(shared.waiting.front());
        shared.waiting.pop_front();
        lock.unlock();
        HttpResult result = Perform(job.url, job.timeout, options_, shared.aborting);
        Deliver(std::move(job.callback), std::move(result));
        lock.lock();
    }
}

void HttpClient::Get(std::string url, std::chrono::milliseconds timeout, Callback callback) {
    if (!IsFetchableUrl(url)) {
        HttpResult refused;
        refused.error = "refused address " + ForLog(url) + ": only http and https are fetched";
        Deliver(std::move(callback), std::move(refused));
        return;
    }
    bool full = false;
    bool startThread = false;
    {
        const std::lock_guard lock(shared_->mutex);
        full = shared_->waiting.size() >= options_.maxWaiting;
        if (!full) {
            shared_->waiting.push_back(Job{url, timeout, std::move(callback)});
            // Another thread only while the pool is not full and none is free.
            startThread = shared_->idle < shared_->waiting.size() &&
                          threads_.size() < std::max<std::size_t>(1, options_.workers);
        }
    }
    if (full) {
        HttpResult busy;
        busy.error = "not fetched " + ForLog(url) + ": " + std::to_string(options_.maxWaiting) +
                     " requests already wait";
        Deliver(std::move(callback), std::move(busy));
        return;
    }
    if (startThread) {
        threads_.emplace_back([this] { RunJobs(); });
    }
    shared_->wake.notify_one();
}

}  // namespace Platform
