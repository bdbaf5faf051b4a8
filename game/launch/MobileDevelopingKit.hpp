// The store page ("rate us") and the share sheet.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Component.hpp"
#include "platform/core/services/UrlOpener.hpp"

namespace Brawnex::Scripts::LoadingSceneRelated {

class MobileDevelopingKit : public Platform::Component {
public:
    std::string AppStoreID;
    std::string PlayStoreID;
    std::string storeUrl = "https://play.google.com/store/apps/details";
    std::shared_ptr<Platform::UrlOpener> urlOpener;
    std::shared_ptr<Platform::ShareSheet> shareSheet;

    static constexpr const char* kShareSubject = "This is Title";
    static constexpr const char* kShareText = "I got Score 123 in game xyz";

    // The store's app-details page with `id` = PlayStoreID.
    std::string RateUsUrl() const;
    void RateUs();
    void Share();
};

}  // namespace Brawnex::Scripts::LoadingSceneRelated
