// The privacy laws the launch decides between, the countries and states
// that decide them, and the preference keys that keep the decision.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace Brawnex::Scripts::LoadingSceneRelated {

inline constexpr std::string_view GDPR_LAW = "GDPR";
inline constexpr std::string_view CCPA_LAW = "CCPA";
inline constexpr std::string_view UNKNOWN_LAW = "UNKNOWN";
inline constexpr std::string_view NONE_LAW = "NONE";

namespace PrefKeys {
inline constexpr std::string_view GDPRLaw = "GDPRLaw";
inline constexpr std::string_view UserCountryCode = "UserCountryCode";
inline constexpr std::string_view UserRegionCode = "UserRegionCode";
inline constexpr std::string_view IsGDPRGranted = "IsGDPRGranted";
inline constexpr std::string_view IsAppTrackingShown = "isAppTrackingShown";
inline constexpr std::string_view SdkBundleAgreement = "sdkbundle_gdpr_agreement";
}  // namespace PrefKeys

inline bool ListHolds(const std::vector<std::string>& list, std::string_view code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

}  // namespace Brawnex::Scripts::LoadingSceneRelated
