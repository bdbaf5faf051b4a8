/*
 * Builds the store address for rating the game and passes it, or the fixed share text, to the
 * platform's services; without the service a request only logs a warning.
 */
#include "game/launch/MobileDevelopingKit.hpp"

#include <cctype>

#include "platform/core/Log.hpp"

namespace Brawnex::Scripts::LoadingSceneRelated {
namespace {

// Percent-encodes everything but the unreserved characters of a query value.
std::string QueryValue(const std::string& value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Works on unsigned bytes, so values above 127 stay valid for isalnum and as table indexes. A
    // space (0x20) becomes %20.
    for (const unsigned char c : value) {
        if (std::isalnum(c) != 0 || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

}  // namespace

std::string MobileDevelopingKit::RateUsUrl() const {
    // An address that already has a query is extended: "details" gets "?id=", "details?hl=en" gets
    // "&id=".
    return storeUrl + (storeUrl.find('?') == std::string::npos ? "?" : "&") +
           "id=" + QueryValue(PlayStoreID);
}

void MobileDevelopingKit::RateUs() {
    if (!urlOpener) {
        Platform::Log::Warning("Rate us: no way to open " + RateUsUrl());
        return;
    }
    urlOpener->Open(RateUsUrl());
}

void MobileDevelopingKit::Share() {
    if (!shareSheet) {
        Platform::Log::Warning("Share: no share sheet");
        return;
    }
    shareSheet->Share(kShareSubject, kShareText);
}

}  // namespace Brawnex::Scripts::LoadingSceneRelated
