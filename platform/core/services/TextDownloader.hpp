// A GET of a text file from a web address, as the game sees it; the apps hand
// in the HTTP client's implementation (platform/net), tests their own.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace Platform {

struct DownloadResult {
    long status = 0;    // the HTTP status; 0 when no answer came
    std::string body;   // the answer's body, whatever its status
    std::string error;  // why no answer came; empty when one did

    bool Succeeded() const { return error.empty() && status >= 200 && status < 300; }
};

class TextDownloader {
public:
    using Callback = std::function<void(DownloadResult)>;

    virtual ~TextDownloader() = default;
    // Main thread. `callback` runs once, on the main thread during a later
    // frame, unless the downloader is gone by then. Only http and https
    // addresses are fetched; any other yields an error result.
    virtual void Get(std::string url, std::chrono::milliseconds timeout, Callback callback) = 0;
};

}  // namespace Platform
