/*
 * Builds one GET request with the key in its query and turns the outcome into a GeolocationResult.
 * Request first checks key, address and network function, and a failure there is reported before
 * it returns, marked as not worth retrying. Otherwise the answer is sorted in the callback given
 * to get_: transport error, HTTP status, then content. Failures found there can be retried.
 */
#include "platform/core/services/Geolocation.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/core/Log.hpp"

namespace Platform {
namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char may hold for non-ASCII bytes.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

GeolocationResult Failure(GeolocationResult::Kind kind, std::string text, bool canRetry = true) {
    GeolocationResult result;
    result.kind = kind;
    result.text = std::move(text);
    result.canRetry = canRetry;
    return result;
}

}  // namespace

std::string_view GeolocationKindName(GeolocationResult::Kind kind) {
    switch (kind) {
        case GeolocationResult::Kind::Success:
            return "success";
        case GeolocationResult::Kind::NetworkError:
            return "network error";
        case GeolocationResult::Kind::HttpError:
            return "HTTP error";
    }
    return "network error";
}

GeolocationService::GeolocationService(WebGet get, std::string url, const Secret* apiKey,
                                       std::chrono::milliseconds timeout)
    : get_(std::move(get)),
      url_(std::move(url)),
      key_(apiKey != nullptr ? apiKey->Reveal() : std::string()),
      hasKey_(apiKey != nullptr && !apiKey->Empty()),
      timeout_(timeout) {}

bool GeolocationService::IsAllowedAddress(std::string_view url) {
    // 32 characters are enough, as the longest prefix compared below has 17; the rest of the
    // address need not be copied.
    const std::string lower = Lower(url.substr(0, std::min<std::size_t>(url.size(), 32)));
    if (lower.rfind("https://", 0) == 0) {
        return true;
    }
    // Each prefix ends in ':' or '/' so that a longer host name merely starting with localhost
    // does not match. An address that stops right after the host is refused as well.
    for (const std::string_view loopback :
         {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:", "http://localhost/"}) {
        if (lower.rfind(loopback, 0) == 0) {
            return true;
        }
    }
    return false;
}

std::string GeolocationService::RequestUrl() const {
    // A fragment is never sent; the key must go in the query, before it.
    const std::string base = url_.substr(0, url_.find('#'));
    // An existing query is extended, not replaced: a/b?x=1#top becomes a/b?x=1&api-key=..., and
    // a/b becomes a/b?api-key=...
    const char joint = base.find('?') == std::string::npos ? '?' : '&';
    return base + joint + "api-key=" + key_;
}

// `done` must hold a function, since every path calls it without a test. It may run before Request
// returns, so callers should have their state ready first.
void GeolocationService::Request(std::function<void(GeolocationResult)> done) const {
    using Kind = GeolocationResult::Kind;
    if (!hasKey_) {
        done(Failure(Kind::NetworkError,
                     "no geolocation key: the setting \"" +
                         std::string(ShapeOf(Credential::GeolocationApiKey).setting) +
                         "\" is missing or malformed",
                     false));
        return;
    }
    if (!IsAllowedAddress(url_)) {
        done(Failure(Kind::NetworkError,
                     "the geolocation address must be https: " + MaskApiKey(url_), false));
        return;
    }
    if (!get_) {
        done(Failure(Kind::NetworkError, "no network", false));
        return;
    }
    const std::string url = RequestUrl();
    // The full address contains the key, so only the masked form may reach the log.
    Log::Info("Geolocation: GET " + MaskApiKey(url));
    // The callback captures only `done` and not the service, so it uses no member of it when the
    // answer arrives.
    get_(url, timeout_, [done = std::move(done)](WebAnswer answer) {
        if (!answer.error.empty()) {
            done(Failure(Kind::NetworkError, answer.error));
            return;
        }
        // Only 200 to 299 counts as success; a redirect status such as 302 ends here as an HTTP
        // error.
        if (answer.status < 200 || answer.status >= 300) {
            done(Failure(Kind::HttpError, "HTTP " + std::to_string(answer.status)));
            return;
        }
        auto parsed = ParseGeolocationAnswer(answer.body);
        if (!parsed) {
            // A page that is no answer of the service counts as an HTTP error.
            done(Failure(Kind::HttpError, parsed.error().what));
            return;
        }
        GeolocationResult result;
        result.kind = Kind::Success;
        // On success the text is the raw body, whereas on failure it is the reason. The body is
        // moved only now, after it has been parsed.
        result.text = std::move(answer.body);
        result.where = std::move(parsed).value();
        done(std::move(result));
    });
}

}  // namespace Platform
