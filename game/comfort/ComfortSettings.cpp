/*
 * Ties each notation to its stored name and its caption through one table, and keeps the three
 * choices under separate preference keys. Loading starts from the defaults and checks each stored
 * value against the offered ones, so a broken entry costs only its own choice. Stepping to the
 * next choice walks the header's arrays instead of the table.
 */
#include "game/comfort/ComfortSettings.hpp"

#include <algorithm>
#include <string>

#include "platform/core/Log.hpp"
#include "platform/core/Preferences.hpp"

namespace Brawnex::Scripts::Comfort {
namespace {

struct NotationRow {
    Notation notation;
    std::string_view name;
    std::string_view caption;
};
// Rows are found by search, so only the first one's place matters: RowOf falls back to it.
// Renaming a stored name makes preferences saved under the old one load as broken.
constexpr std::array<NotationRow, 4> kRows{{
    {Notation::Suffixes, "suffixes", "12.3K"},
    {Notation::Scientific, "scientific", "1.23e4"},
    {Notation::Engineering, "engineering", "12.3e3"},
    {Notation::LongNames, "long", "12.3 thousand"},
}};

const NotationRow& RowOf(Notation notation) {
    for (const NotationRow& row : kRows) {
        if (row.notation == notation) {
            return row;
        }
    }
    return kRows[0];
}

void WarnBroken(std::string_view key, std::string_view expected) {
    Platform::Log::Warning("preferences: \"" + std::string(key) + "\" is not " +
                           std::string(expected) + "; the default is kept");
}

}  // namespace

std::string_view NotationName(Notation notation) {
    return RowOf(notation).name;
}

std::string_view NotationCaption(Notation notation) {
    return RowOf(notation).caption;
}

std::optional<Notation> NotationFromName(std::string_view name) {
    for (const NotationRow& row : kRows) {
        if (row.name == name) {
            return row.notation;
        }
    }
    return std::nullopt;
}

Notation NextNotation(Notation notation) {
    const auto* at = std::find(kNotations.begin(), kNotations.end(), notation);
    return at == kNotations.end() || at + 1 == kNotations.end() ? kNotations.front() : *(at + 1);
}

// 125 gives 150; both 150, the last, and an unlisted 110 give 100. The end test comes first, so at
// + 1 never steps past the end.
int NextTextSize(int percent) {
    const auto* at = std::find(kTextSizes.begin(), kTextSizes.end(), percent);
    return at == kTextSizes.end() || at + 1 == kTextSizes.end() ? kTextSizes.front() : *(at + 1);
}

ComfortSettings LoadComfortSettings(const Platform::Preferences& prefs) {
    ComfortSettings settings;
    if (prefs.HasKey(kNotationKey)) {
        if (const auto notation = NotationFromName(prefs.GetString(kNotationKey))) {
            settings.notation = *notation;
        } else {
            WarnBroken(kNotationKey, "one of suffixes, scientific, engineering, long");
        }
    }
    if (prefs.HasKey(kTextSizeKey)) {
        // The fallback -1 is no offered size, so getting it back leads to the warning.
        const int percent = prefs.GetInt(kTextSizeKey, -1);
        if (std::find(kTextSizes.begin(), kTextSizes.end(), percent) != kTextSizes.end()) {
            settings.textPercent = percent;
        } else {
            WarnBroken(kTextSizeKey, "100, 125 or 150");
        }
    }
    if (prefs.HasKey(kReducedMotionKey)) {
        const int flag = prefs.GetInt(kReducedMotionKey, -1);
        // A stored 2 is refused, not read as true.
        if (flag == 0 || flag == 1) {
            settings.reducedMotion = flag == 1;
        } else {
            WarnBroken(kReducedMotionKey, "0 or 1");
        }
    }
    return settings;
}

void SaveComfortSettings(Platform::Preferences& prefs, const ComfortSettings& settings) {
    // Storing the name, not the enum's number, keeps saved choices valid if Notation is reordered.
    prefs.SetString(kNotationKey, NotationName(settings.notation));
    prefs.SetInt(kTextSizeKey, settings.textPercent);
    prefs.SetInt(kReducedMotionKey, settings.reducedMotion ? 1 : 0);
}

}  // namespace Brawnex::Scripts::Comfort
