// Parsing and blending of view colours.
#include "platform/core/view/Color.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Platform {
namespace {

// Colour text is read two hex digits at a time into bytes, while blends are worked out in float
// and rounded back. Clamp01 limits each blend factor to 0..1 and turns NaN into 0, which keeps the
// rounded results within 0..255 so the casts to a byte cannot wrap.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

float Clamp01(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

std::uint8_t Mix(std::uint8_t a, std::uint8_t b, float t) {
    // Rounds instead of truncating: 0 to 255 at t = 0.5 gives 127.5, stored as 128.
    return static_cast<std::uint8_t>(std::lround(a + (static_cast<float>(b) - a) * t));
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.empty() || text.front() != '#' || (text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }
    // Alpha starts at 255 because the seven-character form fills only the first three parts.
    std::uint8_t parts[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int hi = HexDigit(text[1 + i * 2]);
        const int lo = HexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0) {
            return std::nullopt;
        }
        parts[i] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return Color{parts[0], parts[1], parts[2], parts[3]};
}

std::string Color::ToHex() const {
    // Room for '#', eight digits and the terminating zero.
    char buffer[10];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", r, g, b, a);
    return buffer;
}

Color Color::Lerp(Color from, Color to, float t) {
    t = Clamp01(t);
    return {Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t), Mix(from.a, to.a, t)};
}

Color Color::WithAlphaScaled(float alpha) const {
    Color c = *this;
    c.a = static_cast<std::uint8_t>(std::lround(a * Clamp01(alpha)));
    return c;
}

}  // namespace Platform
