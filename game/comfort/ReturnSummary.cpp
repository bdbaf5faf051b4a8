/*
 * Turns two snapshots of the game, taken before and after an absence was credited, into five lines
 * of text. ReturnSummaryLines calls one helper per line and so fixes their order; the helpers
 * share no state and only read the summary. The mode comes from the later snapshot, so the credit
 * and the gauge are named after the mode the player returns to.
 */
#include "game/comfort/ReturnSummary.hpp"

#include <algorithm>
#include <cmath>

#include "game/views/NumberForms.hpp"

namespace Brawnex::Scripts::Comfort {
namespace {

namespace Forms = ViewRelated::NumberForms;

std::string Pounds(float pounds) {
    return Forms::ZeroHashes(pounds) + " lbs";
}

std::string Percent(float gauge) {
    // The cast drops the fraction, so 99.9 shows as 99% and only a full gauge reads 100%.
    return std::to_string(static_cast<int>(std::clamp(gauge, 0.0f, 100.0f))) + "%";
}

std::string CreditLine(const ReturnSummary& s) {
    Dovrak::IdleGameEngine::IdleCurrency credit = s.credit;
    return "Earned: +" + credit.ToShortString("#.##") +
           (s.after.muscleMode ? " energy" : " stamina");
}

std::string WeightLine(const ReturnSummary& s) {
    const float change = s.after.weight - s.before.weight;
    // Below what the scale shows (two decimals), the weight did not move.
    if (std::fabs(change) < 0.005f) {
        return "Weight: unchanged at " + Pounds(s.after.weight);
    }
    // The sign is written apart from the size: going from 200 to 198.5 gives "-" and then the form
    // of 1.5.
    const std::string sign = change > 0 ? "+" : "-";
    return "Weight: " + Forms::ZeroHashes(s.before.weight) + " \u2192 " + Pounds(s.after.weight) +
           " (" + sign + Pounds(std::fabs(change)) + ")";
}

std::string GaugeLine(const ReturnSummary& s) {
    const std::string name = s.after.muscleMode ? "Energy gauge" : "Water gauge";
    // Compared as whole percents, cut the way Percent cuts them, so a rise from 40.2 to 40.9 is
    // not announced as a refill from 40% to 40%.
    const int before = static_cast<int>(std::clamp(s.before.gauge, 0.0f, 100.0f));
    const int after = static_cast<int>(std::clamp(s.after.gauge, 0.0f, 100.0f));
    if (after > before) {
        return name + " refilled: " + Percent(s.before.gauge) + " \u2192 " + Percent(s.after.gauge);
    }
    if (before >= 100) {
        return name + ": already full";
    }
    return name + ": not refilled (" + Percent(s.after.gauge) + ")";
}

std::string TapperLine(const ReturnSummary& s) {
    const auto& now = s.after.cooling;
    // Counts the types that were cooling before and are not now: with A, B and C before and C now,
    // two are ready and one is still cooling.
    const auto ready = std::count_if(
        s.before.cooling.begin(), s.before.cooling.end(),
        [&now](auto type) { return std::find(now.begin(), now.end(), type) == now.end(); });
    if (ready > 0) {
        return "Tappers ready again: " + std::to_string(ready) +
               (now.empty() ? "" : " (" + std::to_string(now.size()) + " still cooling)");
    }
    if (!now.empty()) {
        return "Tappers still cooling: " + std::to_string(now.size());
    }
    return s.after.tappers > 0 ? "Tappers: all ready" : "Tappers: none yet";
}

std::string DayLine(const ReturnSummary& s) {
    if (s.after.dayWaiting > 0) {
        return "Day reward waiting: day " + std::to_string(s.after.dayWaiting);
    }
    return "No day reward waiting";
}

}  // namespace

std::vector<std::string> ReturnSummaryLines(const ReturnSummary& summary) {
    return {CreditLine(summary), WeightLine(summary), GaugeLine(summary), TapperLine(summary),
            DayLine(summary)};
}

}  // namespace Brawnex::Scripts::Comfort
