// What a run leaves behind: one timeline row per simulated minute and the
// simulated time of each milestone, written as "timeline.csv" and
// "milestones.csv".
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "apps/cli/sim/Player.hpp"

namespace Brawnex::Cli::Sim {

struct TimelineRow {
    std::int64_t minute = 0;
    std::string mode;  // "fat" or "muscle"
    bool away = false;
    IdleCurrency stamina;  // the mode's currency: stamina, or energy in the muscle game
    IdleCurrency rate;
    float weight = 0;
    float muscle = 0;
    std::int32_t week = 0;
    IdleCurrency diamonds;
    float hydration = 0;  // the mode's gauge
    std::uint64_t purchases = 0;
    std::int32_t exercisesUnlocked = 0;
};

struct Milestone {
    std::string name;
    std::optional<double> at;  // simulated seconds; empty when never reached
};

class Recorder {
public:
    // Lists the milestones of the player's client (the client may change
    // with the first choice; call again and new names are added).
    void ListMilestones(const Player& player);
    // Notes every milestone reached by now; once a second is enough.
    void Poll(const Player& player);
    void MuscleGameOpened(double at) { Reach("muscle game opened", at); }

    TimelineRow Row(const Player& player, std::int64_t minute, bool away) const;
    void Add(TimelineRow row) { rows_.push_back(std::move(row)); }

    const std::vector<TimelineRow>& Rows() const { return rows_; }
    const std::vector<Milestone>& Milestones() const { return milestones_; }
    std::optional<double> At(const std::string& name) const;

    // False (with the reason) when a file cannot be written.
    bool WriteTimeline(const std::filesystem::path& file, std::string& error) const;
    bool WriteMilestones(const std::filesystem::path& file, std::string& error) const;

private:
    // The milestones named after a value: an exercise unlocked, a weight, a muscle mass.
    enum class Named { Unlock, Weight, Muscle };

    void Reach(const std::string& name, double at);
    void Reach(std::size_t index, double at);
    Milestone& Find(const std::string& name);
    // The position of the milestone of that kind and value, listed on first
    // sight. Its name is formatted once: a run asks every simulated second.
    std::size_t Find(Named kind, float value);

    std::vector<TimelineRow> rows_;
    std::vector<Milestone> milestones_;
    std::map<std::pair<Named, float>, std::size_t> named_;
};

// Seconds as "2d 03:04:05" (days only when there are some).
std::string FormatDuration(double seconds);
// An amount in plain decimal for a spreadsheet; "1.5e400" beyond a double.
std::string CsvAmount(const IdleCurrency& amount);

}  // namespace Brawnex::Cli::Sim
