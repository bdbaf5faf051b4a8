// The player's lifetime counts (time played, what was earned and bought,
// what each client lost and gained, videos, objectives, days) and their side
// file "statistics.json" beside the save. They are kept apart from the save so
// the save's loader never meets a key it does not know, and a lost or broken
// statistics file costs nothing but the counts.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "idle_engine/IdleCurrency.hpp"
#include "idle_engine/IdleEnums.hpp"
#include "platform/core/Result.hpp"

namespace Platform {
class Storage;
}

namespace Brawnex::Scripts::Comfort {

inline constexpr std::string_view kStatisticsFile = "statistics.json";

// What one client type lost and built over every game played with it.
struct ClientStatistics {
    double weightLost = 0;    // pounds
    double muscleGained = 0;  // pounds

    bool operator==(const ClientStatistics&) const = default;
};

// The client types that have rows, in the order the screen lists them.
inline constexpr std::array kStatisticsClients{
    Dovrak::IdleGameEngine::IdleLevelClientType::Male,
    Dovrak::IdleGameEngine::IdleLevelClientType::Female,
    Dovrak::IdleGameEngine::IdleLevelClientType::BlackMale,
    Dovrak::IdleGameEngine::IdleLevelClientType::BlackFemale,
};

struct Statistics {
    double activeSeconds = 0;                            // real frame time while playing in front
    std::int64_t awaySeconds = 0;                        // absences the game credited
    Dovrak::IdleGameEngine::IdleCurrency staminaEarned;  // lifetime, not the balance
    Dovrak::IdleGameEngine::IdleCurrency energyEarned;
    Dovrak::IdleGameEngine::IdleCurrency bestStaminaRate;  // per second
    Dovrak::IdleGameEngine::IdleCurrency bestEnergyRate;
    std::int64_t purchases = 0;
    std::int64_t videosWatched = 0;  // rewarded videos watched to the end
    std::int64_t objectivesDone = 0;
    std::int64_t daysClaimed = 0;
    std::array<ClientStatistics, kStatisticsClients.size()> clients{};
    // The stamp an absence was measured from, once it has been counted: the
    // same absence measured again (a relaunch before the save caught up)
    // is not counted twice.
    std::string lastAbsenceFrom;

    // The row of a client type; null for a type without one.
    ClientStatistics* Client(Dovrak::IdleGameEngine::IdleLevelClientType type);
    const ClientStatistics* Client(Dovrak::IdleGameEngine::IdleLevelClientType type) const;
};

// The stored key of a client type's row ("male", "female", "blackMale",
// "blackFemale") and the caption the screen shows.
std::string_view ClientKey(Dovrak::IdleGameEngine::IdleLevelClientType type);
std::string_view ClientCaption(Dovrak::IdleGameEngine::IdleLevelClientType type);

// One row of the statistics screen, as the screen shows it.
struct StatisticsRow {
    std::string caption;
    std::string value;
};
// Times in words, amounts in the game's short form, pounds with two decimals
// at most; then one row per client type.
std::vector<StatisticsRow> StatisticsRows(const Statistics& statistics);

std::string StatisticsToText(const Statistics& statistics);
// The counts in `text`, or why they cannot be read (the key path named). A
// key missing keeps its zero, so an older file still reads; a count that is
// negative, not a number or of the wrong kind refuses the file.
Platform::Result<Statistics> ParseStatistics(std::string_view text);

// The side file: where it is, and what loading it found.
class StatisticsFile {
public:
    explicit StatisticsFile(Platform::Storage& storage);

    const std::filesystem::path& Path() const { return path_; }

    // The stored counts, or zero counts when there is no file. A file that
    // cannot be read is logged and set aside as "statistics.json.broken"
    // (then ".broken-2" and on, never over an earlier one) and the counts
    // start at zero. When it cannot be set aside, the file is left as it is
    // and Save() refuses to write over it for the rest of the run.
    Statistics Load();
    // Replaces the file atomically with `statistics`; false (logged) when it
    // could not be written or must not be.
    bool Save(const Statistics& statistics);
    // The same, only while the file still holds what this one last wrote or
    // read: a scene torn down after the next one started (a relaunch) must not
    // put its older counts over the newer ones.
    bool SaveIfStillOurs(const Statistics& statistics);

    // Where the broken file was put, when Load() set one aside.
    const std::optional<std::filesystem::path>& SetAsideAt() const { return setAsideAt_; }
    bool IsWriteRefused() const { return refused_; }

private:
    Platform::Storage& storage_;
    std::filesystem::path path_;
    std::optional<std::filesystem::path> setAsideAt_;
    std::string lastWritten_;
    bool refused_ = false;
};

}  // namespace Brawnex::Scripts::Comfort
