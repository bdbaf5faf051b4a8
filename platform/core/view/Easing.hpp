// Easing curves of tweens: each maps 0..1 to 0 at 0 and 1 at 1 (the Back and
// Elastic families overshoot in between).
#pragma once

#include <optional>
#include <string_view>

namespace Platform {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce,
};

// t is clamped to 0..1 first (not-a-number counts as 0).
float Evaluate(Ease ease, float t);
// Names as written in layout files: "linear", "inQuad", "outBack", … (case-insensitive).
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

}  // namespace Platform
