// Holds the player's comfort choices for the running scene: loads them from
// the preferences when the scene starts, turns the settings pop-up's comfort
// rows into changes, stores every change at once and applies it to the
// engine and the screen.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/GameElement.hpp"
#include "game/comfort/ComfortSettings.hpp"
#include "game/views/ViewOps.hpp"

namespace Brawnex::Scripts::Comfort {

// The settings pop-up's comfort buttons, by their layout button name.
inline constexpr std::string_view kNotationButton = "ComfortNotation";
inline constexpr std::string_view kTextSizeButton = "ComfortTextSize";
inline constexpr std::string_view kMotionButton = "ComfortMotion";
inline constexpr std::string_view kStatisticsButton = "ComfortStatistics";

class ComfortController : public Dovrak::Engine::Core::GameElement {
public:
    using ObjRef = ViewRelated::ObjRef;

    const ComfortSettings& Settings() const { return settings_; }
    // Stores, applies and shows a new set of choices.
    void Set(const ComfortSettings& settings);

    // A press of a comfort button; false for a name that is none.
    bool Press(std::string_view button);
    // What a button beyond the three choices does (the statistics screen
    // opens its own pop-up); a later call replaces the earlier one.
    void SetAction(std::string button, std::function<void()> action);

    // The rows' looks, found in the settings pop-up when the scene starts.
    ObjRef notationValue, textSizeValue, motionOn, motionOff, motionFace;

    static bool IsComfortButton(std::string_view name) { return name.starts_with("Comfort"); }

protected:
    void Init() override;
    void OnDestroy() override;

private:
    void Apply();
    void Refresh();

    ComfortSettings settings_;
    std::map<std::string, std::function<void()>, std::less<>> actions_;
};

}  // namespace Brawnex::Scripts::Comfort
