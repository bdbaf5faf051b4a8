// The consent screen (GDPR or CCPA): two on/off sliders, a warning, a link to
// the privacy policy and a validate button that is live only with both
// sliders on. Object paths are those of assets/ui/consent_*.json.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/core/Button.hpp"
#include "platform/core/Component.hpp"
#include "platform/core/Ref.hpp"
#include "platform/core/TextLabel.hpp"
#include "platform/core/services/UrlOpener.hpp"
#include "platform/core/view/Color.hpp"
#include "platform/core/view/Image.hpp"

namespace Brawnex::Scripts::LoadingSceneRelated {

// The reference resolution a canvas scaler would lay the screen out at.
struct CanvasScaler {
    float referenceWidth = 1080;
    float referenceHeight = 1920;
};

class GDPRView : public Platform::Component {
public:
    // The paths the view binds, relative to the screen's root.
    static constexpr const char* kConfirmSlider = "Popup/ConfirmSlider";
    static constexpr const char* kConfirmFill = "Popup/ConfirmSlider/Fill";
    static constexpr const char* kConsentSlider = "Popup/ConsentSlider";
    static constexpr const char* kConsentFill = "Popup/ConsentSlider/Fill";
    static constexpr const char* kWarning = "Popup/Warning";
    static constexpr const char* kPolicyLink = "Popup/PrivacyPolicy";
    static constexpr const char* kValidate = "Popup/Validate";
    static constexpr const char* kPopup = "Popup";

    Platform::Ref<Platform::Button> confirmSlider, consentSlider;
    Platform::Ref<Platform::Image> confirmSliderFill, consentSliderFill;
    Platform::Ref<Platform::TextLabel> warningText;
    Platform::Ref<Platform::Button> privatePolicyLink;
    Platform::Ref<Platform::Button> validateBtn;
    Platform::Ref<Platform::SceneObject> popupTransform;
    CanvasScaler canvasScaler;

    // The two looks of the validate button ("GDPR/btn_gdpr_ok" and its grey twin).
    Platform::Color okColor = Platform::Color::FromRgba(0x3DDC84FF);
    Platform::Color greyColor = Platform::Color::FromRgba(0x5A6472FF);

    std::string privacyPolicyUrl;
    std::shared_ptr<Platform::UrlOpener> urlOpener;

    // What validation runs (the consent grant); one screen is open at a time.
    static inline std::function<void()> callback;

    // Finds the objects under the screen's root and attaches the taps. False
    // when a part is missing (each is logged); the screen then cannot validate.
    bool Bind();

    int confirmValue = 0;
    int consentValue = 0;
    bool IsValidateEnabled() const { return confirmValue == 1 && consentValue == 1; }

    void ToggleConfirm();
    void ToggleConsent();
    void OpenPrivacyPolicy();
    // Does nothing while the button is disabled.
    void Validate();

protected:
    void Start() override;

private:
    void Refresh();
};

}  // namespace Brawnex::Scripts::LoadingSceneRelated
