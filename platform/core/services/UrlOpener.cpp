/*
 * Keeps the last opened address and the last shared text and logs both; only addresses must first
 * pass a check of their scheme.
 */
#include "platform/core/services/UrlOpener.hpp"

#include <algorithm>
#include <cctype>

#include "platform/core/Log.hpp"
#include "platform/core/services/GeolocationAnswer.hpp"

namespace Platform {

bool IsWebAddress(std::string_view url) {
    const auto startsNoCase = [url](std::string_view prefix) {
        return url.size() >= prefix.size() &&
               std::equal(prefix.begin(), prefix.end(), url.begin(), [](char a, char b) {
                   // tolower is undefined for negative values, which a plain char may hold, hence
                   // the casts.
                   return std::tolower(static_cast<unsigned char>(a)) ==
                          std::tolower(static_cast<unsigned char>(b));
               });
    };
    return startsNoCase("http://") || startsNoCase("https://");
}

void LoggingUrlOpener::Open(const std::string& url) {
    if (!IsWebAddress(url)) {
        // A refusal leaves lastOpened as it was.
        Log::Warning("Open URL: refused, not an http or https address: " + MaskApiKey(url));
        return;
    }
    lastOpened = url;
    Log::Info("Open URL: " + MaskApiKey(url));
}

void LoggingShareSheet::Share(const std::string& subject, const std::string& text) {
    lastShared = subject + ": " + text;
    Log::Info("Share \"" + subject + "\": " + text);
}

}  // namespace Platform
