// Opening a web address (the privacy policy, the store page) and the share
// sheet. Headless runs log them; the desktop opens the browser and puts the
// shared text on the clipboard (platform/sdl/SdlUrl.hpp).
#pragma once

#include <string>
#include <string_view>

namespace Platform {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Only http and https addresses are opened; others are logged and refused.
    virtual void Open(const std::string& url) = 0;
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual void Share(const std::string& subject, const std::string& text) = 0;
};

// Headless: every address and share is a log line.
class LoggingUrlOpener : public UrlOpener {
public:
    void Open(const std::string& url) override;
    std::string lastOpened;  // for tests
};

class LoggingShareSheet : public ShareSheet {
public:
    void Share(const std::string& subject, const std::string& text) override;
    std::string lastShared;  // "subject: text", for tests
};

// http:// or https:// (any case).
bool IsWebAddress(std::string_view url);

}  // namespace Platform
