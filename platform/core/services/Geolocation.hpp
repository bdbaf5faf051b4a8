// The IP-geolocation request of the launch: one GET of the configured https
// address with the `api-key` query parameter, its answer read into a country
// and a region. The transfer itself is handed in (the apps give it the HTTP
// client), so the game and its tests never link the network code.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "platform/core/services/GeolocationAnswer.hpp"
#include "platform/core/services/ServiceCredentials.hpp"

namespace Platform {

// What a GET gave: the HTTP status (0 without an answer), the body, and why
// no answer came (empty when one did).
struct WebAnswer {
    long status = 0;
    std::string body;
    std::string error;
};

// Starts a GET; the callback runs once, on the main thread, in a later frame.
using WebGet = std::function<void(std::string url, std::chrono::milliseconds timeout,
                                  std::function<void(WebAnswer)> done)>;

struct GeolocationResult {
    enum class Kind { Success, NetworkError, HttpError };
    Kind kind = Kind::NetworkError;
    std::string text;   // the answer's body (success), or the error's text
    GeoLocation where;  // on success
    // False when another try cannot go otherwise (no key, an address that is
    // not allowed, no network at all).
    bool canRetry = true;
    bool Succeeded() const { return kind == Kind::Success; }
};

std::string_view GeolocationKindName(GeolocationResult::Kind kind);

class GeolocationService {
public:
    // `get` may be empty (no network): every request then fails at once.
    // `apiKey` null: the key is missing, logged by its setting name; requests fail.
    GeolocationService(WebGet get, std::string url, const Secret* apiKey,
                       std::chrono::milliseconds timeout);

    // Main thread. `done` runs once: in a later frame after a transfer, or at
    // once, before Request returns, when no transfer can start (no key, an
    // address that is not https, no network).
    void Request(std::function<void(GeolocationResult)> done) const;

    // The address with the key, as sent; log it only through MaskApiKey.
    std::string RequestUrl() const;

    // True for https, and for http to the loopback host only (the local
    // stand-in and the tests): the key never goes out in the clear.
    static bool IsAllowedAddress(std::string_view url);

private:
    WebGet get_;
    std::string url_;
    std::string key_;
    bool hasKey_ = false;
    std::chrono::milliseconds timeout_;
};

}  // namespace Platform
