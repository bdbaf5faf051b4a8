#include "game/comfort/ComfortController.hpp"

#include <string>

#include "game/comfort/NotationLabels.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Scene.hpp"

namespace Brawnex::Scripts::Comfort {
namespace {

constexpr std::string_view kRows = "PlayScreen/PopUps/Settings/Panel/Rows/";
// The switch faces of the settings rows, as the sound switches show them.
constexpr std::uint32_t kOnColour = 0x3DDC84FFu;
constexpr std::uint32_t kOffColour = 0x5A6472FFu;

}  // namespace

void ComfortController::Init() {
    Platform::Scene& scene = GetScene();
    const auto find = [&scene](std::string_view path) {
        return ObjRef(scene.Find(std::string(kRows) + std::string(path)));
    };
    // A scene without the settings pop-up (a test, the headless server) still
    // loads and applies the choices; only the rows stay unshown.
    notationValue = find("Notation/Switch/Value");
    textSizeValue = find("TextSize/Switch/Value");
    motionFace = find("Motion/Switch");
    motionOn = find("Motion/Switch/On");
    motionOff = find("Motion/Switch/Off");
    settings_ = LoadComfortSettings(GetRuntime().GetPreferences());
    Apply();
    Refresh();
}

void ComfortController::Set(const ComfortSettings& settings) {
    settings_ = settings;
    SaveComfortSettings(GetRuntime().GetPreferences(), settings_);
    Apply();
    Refresh();
}

bool ComfortController::Press(std::string_view button) {
    ComfortSettings next = settings_;
    if (button == kNotationButton) {
        next.notation = NextNotation(next.notation);
    } else if (button == kTextSizeButton) {
        next.textPercent = NextTextSize(next.textPercent);
    } else if (button == kMotionButton) {
        next.reducedMotion = !next.reducedMotion;
    } else if (const auto action = actions_.find(button); action != actions_.end()) {
        action->second();
        return true;
    } else {
        if (IsComfortButton(button)) {
            Platform::Log::Warning("settings: the button \"" + std::string(button) +
                                   "\" does nothing yet");
        }
        return false;
    }
    Set(next);
    return true;
}

void ComfortController::SetAction(std::string button, std::function<void()> action) {
    actions_[std::move(button)] = std::move(action);
}

void ComfortController::Apply() {
    // Each choice reaches the part of the engine that draws or moves.
    UseNotation(GetScene(), settings_.notation, this);
    GetRuntime().SetTextScale(static_cast<float>(settings_.textPercent) / 100.0f);
    GetRuntime().SetReducedMotion(settings_.reducedMotion);
}

void ComfortController::OnDestroy() {
    // The thread may run another game next (a test, a relaunch): it starts from the default.
    ReleaseNotation(this);
}

void ComfortController::Refresh() {
    ViewRelated::SetText(notationValue, NotationCaption(settings_.notation));
    ViewRelated::SetText(textSizeValue, std::to_string(settings_.textPercent) + "%");
    if (motionOn && motionOff) {
        ViewRelated::SetActive(motionOn, settings_.reducedMotion);
        ViewRelated::SetActive(motionOff, !settings_.reducedMotion);
        ViewRelated::SetColor(motionFace, settings_.reducedMotion ? kOnColour : kOffColour);
    }
}

}  // namespace Brawnex::Scripts::Comfort
