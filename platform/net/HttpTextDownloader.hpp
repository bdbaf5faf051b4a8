// The game's text downloads through the HTTP client.
#pragma once

#include "platform/core/services/TextDownloader.hpp"
#include "platform/net/HttpClient.hpp"

namespace Platform {

class HttpTextDownloader final : public TextDownloader {
public:
    // `queue` (the runtime's) must outlive the downloader.
    explicit HttpTextDownloader(MainThreadQueue& queue,
                                HttpClientOptions options = HttpClientOptions{})
        : client_(queue, std::move(options)) {}

    void Get(std::string url, std::chrono::milliseconds timeout, Callback callback) override;

private:
    HttpClient client_;
};

}  // namespace Platform
