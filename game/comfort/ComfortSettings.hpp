// The player's comfort choices: how numbers are written, how large text is
// drawn and whether things move. They live in the preferences, not the save,
// so a save stays readable by any build and a fresh save keeps the player's
// choices.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Platform {
class Preferences;
}

namespace Brawnex::Scripts::Comfort {

enum class Notation : std::uint8_t {
    Suffixes,     // the game's own: 1.23K, 4.56aa
    Scientific,   // 1.23e45
    Engineering,  // 123e42: the exponent a multiple of three
    LongNames,    // 1.23 million
};
inline constexpr std::array kNotations{Notation::Suffixes, Notation::Scientific,
                                       Notation::Engineering, Notation::LongNames};

// The text sizes offered, in percent of the layout's own.
inline constexpr std::array kTextSizes{100, 125, 150};

struct ComfortSettings {
    Notation notation = Notation::Suffixes;
    int textPercent = 100;
    bool reducedMotion = false;

    bool operator==(const ComfortSettings&) const = default;
};

// The stored name ("suffixes", "scientific", "engineering", "long").
std::string_view NotationName(Notation notation);
std::optional<Notation> NotationFromName(std::string_view name);
// What the settings row shows for the choice.
std::string_view NotationCaption(Notation notation);

// The next choice of each row, wrapping around.
Notation NextNotation(Notation notation);
int NextTextSize(int percent);

// The stored choices; a missing key keeps its default, a broken one is
// logged and keeps its default.
ComfortSettings LoadComfortSettings(const Platform::Preferences& prefs);
void SaveComfortSettings(Platform::Preferences& prefs, const ComfortSettings& settings);

inline constexpr std::string_view kNotationKey = "comfort.notation";
inline constexpr std::string_view kTextSizeKey = "comfort.textSize";
inline constexpr std::string_view kReducedMotionKey = "comfort.reducedMotion";

}  // namespace Brawnex::Scripts::Comfort
