// The easing curves, in the usual closed forms.
#include "platform/core/view/Easing.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <utility>

namespace Platform {
namespace {

// Evaluate limits t to 0..1, returns the two ends directly and picks a closed-form curve for the
// values between. The back and elastic curves leave 0..1 on the way, so callers must accept
// results below 0 or above 1. EaseFromName and EaseName search the same table in opposite
// directions, so a listed curve's name reads back as the same curve.
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas that meet at height 1. As n equals d squared, the first reaches 1 at t = 1 / d;
// the second dips to 0.75 at 1.5 / d and is back at 0.25 + 0.75 = 1 at 2 / d. Changing one
// constant alone breaks the joins.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) {
        return n * t * t;
    }
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// A curve without a row here cannot be found by name, and EaseName would report it as "linear".
constexpr std::array<std::pair<Ease, std::string_view>, 15> kNames{{
    {Ease::Linear, "linear"},
    {Ease::InQuad, "inQuad"},
    {Ease::OutQuad, "outQuad"},
    {Ease::InOutQuad, "inOutQuad"},
    {Ease::InCubic, "inCubic"},
    {Ease::OutCubic, "outCubic"},
    {Ease::InOutCubic, "inOutCubic"},
    {Ease::InSine, "inSine"},
    {Ease::OutSine, "outSine"},
    {Ease::InOutSine, "inOutSine"},
    {Ease::InBack, "inBack"},
    {Ease::OutBack, "outBack"},
    {Ease::InOutBack, "inOutBack"},
    {Ease::OutElastic, "outElastic"},
    {Ease::OutBounce, "outBounce"},
}};

}  // namespace

float Evaluate(Ease ease, float t) {
    // NaN is tested first because std::clamp would pass it through.
    t = std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f);
    // The ends are exact whatever the curve's arithmetic gives.
    if (t == 0.0f || t == 1.0f) {
        return t;
    }
    constexpr float pi = std::numbers::pi_v<float>;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            // Both halves give 0.5 at t = 0.5, so the curve has no jump there.
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InSine:
            return 1 - std::cos(t * pi / 2);
        case Ease::OutSine:
            return std::sin(t * pi / 2);
        case Ease::InOutSine:
            return -(std::cos(pi * t) - 1) / 2;
        case Ease::InBack:
            // Dips below 0 before rising: about -0.088 at t = 0.5.
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            // Here u runs from -1 to 0, which makes this InBack turned around: about 1.088 at t =
            // 0.5.
            const float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack:
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((kBackInOut + 1) * 2 * t - kBackInOut)) / 2
                            : (std::pow(2 * t - 2, 2.0f) *
                                   ((kBackInOut + 1) * (t * 2 - 2) + kBackInOut) +
                               2) /
                                  2;
        case Ease::OutElastic:
            // Swings around 1 while the power of two shrinks the swing: t = 0.1 gives 0.5 * 0.5 +
            // 1 = 1.25. At t = 1 the formula would give about 1.0005, which the early return
            // avoids.
            return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * pi / 3)) + 1;
        case Ease::OutBounce:
            return OutBounce(t);
    }
    return t;
}

std::optional<Ease> EaseFromName(std::string_view name) {
    const auto same = [](std::string_view a, std::string_view b) {
        // The sizes are compared first because std::equal reads as many characters from b as a
        // has.
        return a.size() == b.size() &&
               std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
                   // std::tolower is undefined for negative values other than EOF, which a plain
                   // char can hold, hence the casts.
                   return std::tolower(static_cast<unsigned char>(x)) ==
                          std::tolower(static_cast<unsigned char>(y));
               });
    };
    for (const auto& [ease, text] : kNames) {
        if (same(text, name)) {
            return ease;
        }
    }
    return std::nullopt;
}

std::string_view EaseName(Ease ease) {
    for (const auto& [e, text] : kNames) {
        if (e == ease) {
            return text;
        }
    }
    return "linear";
}

}  // namespace Platform
