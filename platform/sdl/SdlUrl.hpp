// The desktop's web addresses and share sheet: the system browser, and the
// clipboard (a desktop has no share sheet), each logged as well.
#pragma once

#include "platform/core/services/UrlOpener.hpp"

namespace Platform {

class SdlUrlOpener : public UrlOpener {
public:
    void Open(const std::string& url) override;
};

class SdlClipboardShare : public ShareSheet {
public:
    void Share(const std::string& subject, const std::string& text) override;
};

}  // namespace Platform
