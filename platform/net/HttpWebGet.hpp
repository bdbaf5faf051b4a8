// The HTTP client as the plain GET the game's services are handed
// (platform/core/services/Geolocation.hpp), so they never link curl.
#pragma once

#include <utility>

#include "platform/core/services/Geolocation.hpp"
#include "platform/net/HttpClient.hpp"

namespace Platform {

// `http` must outlive every use of the answer.
inline WebGet HttpWebGet(HttpClient& http) {
    return [&http](std::string url, std::chrono::milliseconds timeout,
                   std::function<void(WebAnswer)> done) {
        http.Get(std::move(url), timeout, [done = std::move(done)](HttpResult result) {
            done(WebAnswer{result.status, std::move(result.body), std::move(result.error)});
        });
    };
}

}  // namespace Platform
