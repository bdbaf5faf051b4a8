/*
 * Passes a text download to the HTTP client and repacks its HttpResult as a DownloadResult, moving
 * body and error, before calling the caller's callback.
 */
#include "platform/net/HttpTextDownloader.hpp"

#include <utility>

namespace Platform {

void HttpTextDownloader::Get(std::string url, std::chrono::milliseconds timeout,
                             Callback callback) {
    client_.Get(std::move(url), timeout, [callback = std::move(callback)](HttpResult result) {
        callback(DownloadResult{result.status, std::move(result.body), std::move(result.error)});
    });
}

}  // namespace Platform
