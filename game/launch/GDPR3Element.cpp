/*
 * Decides which privacy law applies and holds the launch while a consent screen is needed.
 * ShowGDPR branches on the stored law: an empty one goes to ShowGDPRPopUp to be decided, GDPR or
 * CCPA opens a screen, and other values approve. ShowGDPRPopUp decides by country and leaves the
 * open cases to ShowCCPAPopUp, which decides by region and may ask geolocation; OnLocation then
 * stores the answer and runs the decision again. The steps share their state through GameLauncher,
 * and approvals meet in OnGDPRApproved.
 */
#include "game/launch/GDPR3Element.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/D.hpp"
#include "game/launch/ATTController.hpp"
#include "game/launch/GDPRView.hpp"
#include "game/launch/GameLauncher.hpp"
#include "game/launch/PrivacyLaw.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/SceneObject.hpp"

namespace Brawnex::Scripts::LoadingSceneRelated {

using Dovrak::Utilities::D;

const std::vector<std::string> GDPR3Element::gdpr_zones = {
    "AT", "BE", "BG", "CH", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GR", "HR", "HU",
    "IE", "IT", "LT", "LU", "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK", "UK", "GB"};
const std::vector<std::string> GDPR3Element::ccpa_country = {"US"};
const std::vector<std::string> GDPR3Element::ccpa_states = {"CA"};

namespace {

// The longest wait between two geolocation tries.
constexpr float kLongestRetrySeconds = 30;

}  // namespace

void GDPR3Element::Initialize() {
    // Made before any screen can open, because OpenScreenFor and the screen's callback use it
    // without a null test.
    _gdprManager = std::make_unique<GDPRManager>(GetRuntime().GetPreferences());
    zones_ = gdpr_zones;
    if (isTestRealFlow && !ListHolds(zones_, "IN")) {
        zones_.emplace_back("IN");
    }
    GameLauncher* data = myDataManager.Get();
    if (data == nullptr) {
        // Without the stored decisions there is nothing to decide with; the
        // launch goes on rather than never leaving the loading screen.
        Platform::Log::Error("Consent: no GameLauncher to keep the decisions; no consent asked");
        OnGDPRApproved();
        return;
    }
    // The test switches overwrite the stored law and skip the check for an earlier grant, so the
    // flow heads for a consent screen even after consent was given. With both set, CCPA wins.
    if (isTestGDPR) {
        data->SetGDPRLaw(isTestCCPA ? CCPA_LAW : GDPR_LAW);
    } else if (isTestCCPA) {
        data->SetGDPRLaw(CCPA_LAW);
    } else {
        data->SetUserCountryCode(localeRegion);
        if (data->IsGDPRGranted()) {
            OnGDPRApproved();
            return;
        }
        if (data->GDPRLaw().empty()) {
            D::Log("Country = " + localeRegion, this);
        }
    }
    ShowGDPR();
}

void GDPR3Element::ShowGDPR() {
    GameLauncher* data = myDataManager.Get();
    const std::string law = data != nullptr ? data->GDPRLaw() : std::string(UNKNOWN_LAW);
    D::Log("---------XXXXXX---------GDPR LAW " + law + "---------XXXXXX---------", this);
    if (law.empty()) {
        ShowGDPRPopUp();
        return;
    }
    if (law == GDPR_LAW || law == CCPA_LAW) {
        OpenScreenFor(law == CCPA_LAW);
        return;
    }
    OnGDPRApproved();
}

void GDPR3Element::OpenScreenFor(bool ccpa) {
    if (screen_) {
        return;  // one screen at a time
    }
    GDPRView* view = openConsentScreen ? openConsentScreen(ccpa) : nullptr;
    if (view == nullptr) {
        // No consent, no game: the launch stays here rather than skip the law.
        Platform::Log::Error(std::string("Consent: the ") + (ccpa ? "CCPA" : "GDPR") +
                             " consent screen cannot be opened; the launch waits");
        return;
    }
    screen_ = view;
    _gdprManager->handler = this;
    const Platform::Ref<GDPR3Element> self(this);
    // The callback is static, not part of one view. Consent runs from it through
    // GDPRManager::GrantConsent, which calls back GrantGDPRConsent here through the handler set
    // above.
    GDPRView::callback = [self] {
        if (GDPR3Element* element = self.Get(); element != nullptr) {
            element->_gdprManager->GrantConsent();
        }
    };
    // In front of everything.
    Platform::SceneObject& root = view->GetSceneObject();
    if (Platform::SceneObject* parent = root.GetParent(); parent != nullptr) {
        // The parent's children include this object, so the count is at least 1 and the
        // subtraction cannot wrap; with 4 children the index is 3.
        root.SetSiblingIndex(parent->GetChildren().size() - 1);
    } else {
        root.SetSiblingIndex(GetScene().GetRoots().size() - 1);
    }
}

void GDPR3Element::ShowGDPRPopUp() {
    GameLauncher* data = myDataManager.Get();
    if (data == nullptr) {
        OnGDPRApproved();
        return;
    }
    const std::string country = data->UserCountryCode();
    std::string_view law = NONE_LAW;
    // "DE" gives GDPR_LAW and ends here, and so does "JP" with NONE_LAW. "US" and an empty country
    // give UNKNOWN_LAW and go on to ShowCCPAPopUp, since the country alone does not settle them.
    if (country.empty()) {
        law = UNKNOWN_LAW;
    } else if (ListHolds(zones_, country)) {
        law = GDPR_LAW;
    } else if (ListHolds(ccpa_country, country)) {
        law = UNKNOWN_LAW;
    }
    // Stored before ShowGDPR is called, because that method reads the law back from the store; an
    // empty one would lead straight back here.
    data->SetGDPRLaw(law);
    if (law == GDPR_LAW || law == NONE_LAW) {
        ShowGDPR();
        return;
    }
    ShowCCPAPopUp();
}

void GDPR3Element::ShowCCPAPopUp() {
    GameLauncher* data = myDataManager.Get();
    if (data == nullptr) {
        OnGDPRApproved();
        return;
    }
    const std::string region = data->UserRegionCode();
    // A region already stored spares the request. Otherwise the count of tries starts afresh, and
    // the decision resumes from OnLocation.
    if (region.empty()) {
        _isFetching = true;
        attempts_ = 0;
        RequestLocation();
        return;
    }
    // For example, "CA" gives CCPA_LAW and a screen, while "NY" gives NONE_LAW and approval.
    data->SetGDPRLaw(ListHolds(ccpa_states, region) ? CCPA_LAW : NONE_LAW);
    ShowGDPR();
}

void GDPR3Element::RequestLocation() {
    ++attempts_;
    if (const GameLauncher* data = myDataManager.Get(); data != nullptr) {
        D::Log("CURRENT LAW = " + data->GDPRLaw(), this);
        D::Log("CURRENT COUNTRY " + data->UserCountryCode(), this);
        D::Log("CURRENT STATE " + data->UserRegionCode(), this);
    }
    D::Log("---------XXXXXX---------GEOLOCATION REQUEST---------XXXXXX---------", this);
    // A missing service is reported as a failure that cannot be retried, so it leaves through the
    // same branch as a last failed request.
    if (!geolocation) {
        Platform::GeolocationResult none;
        none.text = "no geolocation service";
        none.canRetry = false;
        OnLocation(none);
        return;
    }
    const Platform::Ref<GDPR3Element> self(this);
    geolocation->Request([self](Platform::GeolocationResult result) {
        // The loading scene may be gone by the time a slow answer comes.
        if (GDPR3Element* element = self.Get(); element != nullptr) {
            element->OnLocation(result);
        }
    });
}

void GDPR3Element::OnLocation(const Platform::GeolocationResult& result) {
    GameLauncher* data = myDataManager.Get();
    if (!result.Succeeded()) {
        const int tries = std::max(1, geolocationTries);
        Platform::Log::Warning(
            "Geolocation: " + std::string(Platform::GeolocationKindName(result.kind)) + ": " +
            result.text + " (try " + std::to_string(attempts_) + " of " + std::to_string(tries) +
            ")");
        if (result.canRetry && attempts_ < tries) {
            const float first = std::isfinite(geolocationRetrySeconds)
                                    ? std::max(0.0f, geolocationRetrySeconds)
                                    : 1.0f;
            // attempts_ is 1 after the first failure, so the first wait is not doubled. Starting
            // from 1 s, the waits are 1, 2, 4, 8, 16 and then 30 s at the cap; the default of 3
            // tries uses only the first two.
            const float wait =
                std::min(kLongestRetrySeconds, first * std::pow(2.0f, float(attempts_ - 1)));
            StartRoutine(RetryAfter(wait));
            return;
        }
        _isFetching = false;
        Platform::Log::Warning("Geolocation: no answer after " + std::to_string(attempts_) +
                               (attempts_ == 1 ? " try" : " tries") +
                               "; the law stays UNKNOWN and no consent screen is shown");
        ShowGDPR();
        return;
    }
    D::Log(result.text, this);
    _isFetching = false;
    if (data == nullptr) {
        OnGDPRApproved();
        return;
    }
    // Both codes must be stored before the decision runs again, since it reads them from there.
    // The answer replaces the country taken from the locale; "US" with "CA" now passes through
    // ShowCCPAPopUp without another request.
    data->SetUserRegionCode(result.where.regionCode);
    data->SetUserCountryCode(result.where.countryCode);
    ShowGDPRPopUp();
}

Platform::Routine GDPR3Element::RetryAfter(float seconds) {
    co_await Platform::WaitForSecondsRealtime{seconds};
    RequestLocation();
}

void GDPR3Element::GrantGDPRConsent() {
    if (GameLauncher* data = myDataManager.Get(); data != nullptr) {
        // Stored before the hand-over; Initialize reads the grant at a later start and then skips
        // the screen.
        data->SetIsGDPRGranted(1);
    }
    OnGDPRApproved();
}

void GDPR3Element::OnGDPRApproved() {
    // Several paths end here, so approved_ lets only the first one through and app tracking is
    // told once.
    if (approved_) {
        return;
    }
    approved_ = true;
    if (ATTController* att = attController.Get(); att != nullptr) {
        att->OnGDPRApproved();
    } else {
        Platform::Log::Error("Consent: no app-tracking step to hand over to");
    }
}

}  // namespace Brawnex::Scripts::LoadingSceneRelated
