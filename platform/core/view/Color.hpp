// Colours of the drawn views: 8-bit RGBA, written in layout files and code as
// "#RRGGBB" or "#RRGGBBAA" text or as 0xRRGGBBAA numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Platform {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    static constexpr Color FromRgba(std::uint32_t rgba) {
        return {static_cast<std::uint8_t>(rgba >> 24), static_cast<std::uint8_t>(rgba >> 16),
                static_cast<std::uint8_t>(rgba >> 8), static_cast<std::uint8_t>(rgba)};
    }
    constexpr std::uint32_t ToRgba() const {
        return (std::uint32_t{r} << 24) | (std::uint32_t{g} << 16) | (std::uint32_t{b} << 8) | a;
    }
    // "#RRGGBB" (opaque) or "#RRGGBBAA", case-insensitive; nothing for any other text.
    static std::optional<Color> Parse(std::string_view text);
    // "#RRGGBBAA", upper case.
    std::string ToHex() const;

    // Linear blend, t clamped to 0..1.
    static Color Lerp(Color from, Color to, float t);
    // The same colour with its alpha multiplied by `alpha` (clamped to 0..1).
    Color WithAlphaScaled(float alpha) const;

    friend bool operator==(const Color&, const Color&) = default;
};

namespace Colors {
inline constexpr Color White{255, 255, 255, 255};
inline constexpr Color Black{0, 0, 0, 255};
inline constexpr Color Clear{0, 0, 0, 0};
}  // namespace Colors

}  // namespace Platform
