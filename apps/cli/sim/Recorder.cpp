// The timeline and milestones of a run, and their CSV files.
#include "apps/cli/sim/Recorder.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/core/ApplicationGame.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "idle_engine/IdleLevel.hpp"

namespace Brawnex::Cli::Sim {
namespace {

// These texts are both the lookup keys of the milestones and the names printed in the CSV.
// MuscleGameOpened in the header passes its own literal, so kMuscleGame must stay equal to it, or
// the event would land in a second row while the listed one stayed empty.
constexpr const char* kFirstUpgrade = "first upgrade";
constexpr const char* kMuscleGame = "muscle game opened";
constexpr const char* kMuscleMode = "muscle mode entered";
constexpr float kMuscleStep = 10;  // pounds between muscle milestones
constexpr const char* kFirstWeek = "first week claimed";

std::string UnlockName(IdleUnitType type) {
    return "unlocked " + std::string(ExerciseName(type));
}

std::string WeightName(float weight) {
    // A stream prints six significant digits by default, so 150 and 150.0001 both become "weight
    // 150".
    std::ostringstream s;
    s << "weight " << weight;
    return s.str();
}

std::string MuscleName(float pounds) {
    std::ostringstream s;
    s << "muscle " << pounds;
    return s.str();
}

// Every kMuscleStep pounds up to the cap of the client's muscle, the cap included.
std::vector<float> MuscleMarks(const Player& player) {
    std::vector<float> marks;
    const auto* app = player.App();
    const float cap = app != nullptr && app->GetIdleData() != nullptr
                          ? app->GetIdleData()->maxMuscleWeight
                          : 0.0f;
    // Running one step past the cap is what lets min() add the cap itself. A cap of 25 gives 10,
    // 20, 25; a cap of 30 gives 10, 20, 30 with no duplicate. Without client data the cap is 0 and
    // the list is empty.
    for (float m = kMuscleStep; m < cap + kMuscleStep && cap > 0; m += kMuscleStep) {
        marks.push_back(std::min(m, cap));
    }
    return marks;
}

std::string Number(double value) {
    char text[32];
    // Six significant digits: 0.5 stays "0.5", while 1234567 becomes "1.23457e+06".
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

}  // namespace

std::string FormatDuration(double seconds) {
    // Rounding comes before the split, so 59.6 seconds carries over to 00:01:00 instead of showing
    // 60 in the last field. 183845 seconds gives 2 days and a remainder of 03:04:05.
    const auto total = static_cast<std::int64_t>(std::llround(seconds));
    const std::int64_t days = total / 86400;
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld",
                  static_cast<long long>(total % 86400 / 3600),
                  static_cast<long long>(total % 3600 / 60), static_cast<long long>(total % 60));
    return days > 0 ? std::to_string(days) + "d " + text : text;
}

std::string CsvAmount(const IdleCurrency& amount) {
    const auto value = static_cast<double>(amount);
    if (std::isfinite(value)) {
        return Number(value);
    }
    // Value × 10^Exp with 0.1 <= Value < 1: one digit before the point.
    return Number(amount.Value * 10) + "e" + std::to_string(amount.Exp - 1);
}

void Recorder::ListMilestones(const Player& player) {
    // Find is called here for its side effect: a name not yet listed is appended without a time.
    // The order of these calls is therefore the row order in the milestones file, and a milestone
    // that is never reached still gets its row.
    Find(kFirstUpgrade);
    if (const auto* level = player.Level(); level != nullptr) {
        for (const auto& info : level->idleInfos) {
            if (info.isLockedByDefault) {
                Find(Named::Unlock, static_cast<float>(info.unitType));
            }
        }
        for (const auto& milestone : level->milestones) {
            Find(Named::Weight, milestone.weight);
        }
    }
    Find(kMuscleGame);
    Find(kMuscleMode);
    for (const float mark : MuscleMarks(player)) {
        Find(Named::Muscle, mark);
    }
    Find(kFirstWeek);
}

void Recorder::Poll(const Player& player) {
    const double now = player.Now();
    // The player supplies the time of the first purchase, so this milestone does not depend on
    // when Poll runs. It is noted before the level check and so needs no level.
    if (const auto first = player.FirstPurchaseAt()) {
        Reach(kFirstUpgrade, *first);
    }
    const auto* level = player.Level();
    if (level == nullptr) {
        return;
    }
    for (const auto& info : level->idleInfos) {
        if (info.isLockedByDefault && info.isUnlocked) {
            Reach(Find(Named::Unlock, static_cast<float>(info.unitType)), now);
        }
    }
    for (const auto& milestone : level->milestones) {
        if (milestone.isReported) {
            Reach(Find(Named::Weight, milestone.weight), now);
        }
    }
    if (level->week > 0) {
        Reach(kFirstWeek, now);
    }
    if (player.InMuscleMode()) {
        Reach(kMuscleMode, now);
        // A sum of float masses can end a hair below a whole figure.
        for (const float mark : MuscleMarks(player)) {
            // With a mark of 20, a mass of 19.996 counts as reached and 19.99 does not.
            if (level->muscleOfPlayer >= mark - 0.005f) {
                Reach(Find(Named::Muscle, mark), now);
            }
        }
    }
}

TimelineRow Recorder::Row(const Player& player, std::int64_t minute, bool away) const {
    TimelineRow row;
    row.minute = minute;
    row.away = away;
    row.mode = player.InMuscleMode() ? "muscle" : "fat";
    row.stamina = player.Currency();
    row.rate = player.Rate();
    row.hydration = player.Gauge();
    row.purchases = player.Purchases();
    // Without a level the weight, muscle, week and unlock count keep their zero defaults. The
    // count uses the same test as the unlock milestones in Poll, so exercises open from the start
    // are left out.
    if (const auto* level = player.Level(); level != nullptr) {
        row.weight = level->weightOfPlayer;
        row.muscle = level->muscleOfPlayer;
        row.week = level->week;
        for (const auto& info : level->idleInfos) {
            if (info.isLockedByDefault && info.isUnlocked) {
                ++row.exercisesUnlocked;
            }
        }
    }
    if (const auto* app = player.App(); app != nullptr && app->GetLevelData() != nullptr) {
        row.diamonds = app->GetLevelData()->Diamonds();
    }
    return row;
}

// Empty both for a name that is not listed and for a milestone not reached yet.
std::optional<double> Recorder::At(const std::string& name) const {
    for (const auto& m : milestones_) {
        if (m.name == name) {
            return m.at;
        }
    }
    return std::nullopt;
}

void Recorder::Reach(const std::string& name, double at) {
    Milestone& m = Find(name);
    // The first time wins. Poll repeats its calls for as long as a condition holds, so overwriting
    // would leave the latest second instead of the moment it was reached.
    if (!m.at) {
        m.at = at;
    }
}

void Recorder::Reach(std::size_t index, double at) {
    Milestone& m = milestones_[index];
    if (!m.at) {
        m.at = at;
    }
}

Milestone& Recorder::Find(const std::string& name) {
    for (auto& m : milestones_) {
        if (m.name == name) {
            return m;
        }
    }
    // Appending can move the whole vector, so a returned reference is good only until the next new
    // name. Positions survive because entries are never removed or reordered, which is why named_
    // stores indexes.
    return milestones_.emplace_back(Milestone{name, std::nullopt});
}

std::size_t Recorder::Find(Named kind, float value) {
    // The 0 is a placeholder, replaced below when the key is new. Keys compare the exact float,
    // and a known one skips both the formatting and the search by name.
    const auto [at, fresh] = named_.try_emplace({kind, value}, 0);
    if (fresh) {
        const std::string name = kind == Named::Unlock
                                     ? UnlockName(static_cast<IdleUnitType>(value))
                                 : kind == Named::Weight ? WeightName(value)
                                                         : MuscleName(value);
        // Two values may share a name ("weight 150"); both lead to its one milestone.
        at->second = static_cast<std::size_t>(&Find(name) - milestones_.data());
    }
    return at->second;
}

bool Recorder::WriteTimeline(const std::filesystem::path& file, std::string& error) const {
    std::ofstream out(file, std::ios::binary);
    out << "minute,hours,mode,away,stamina,rate,weight,muscle,week,diamonds,hydration,purchases,"
           "exercises_unlocked\n";
    for (const TimelineRow& r : rows_) {
        // The fields must follow the column order of the header line above. Minute 90 is written
        // as 1.5 hours.
        out << r.minute << ',' << Number(static_cast<double>(r.minute) / 60.0) << ',' << r.mode
            << ',' << (r.away ? 1 : 0) << ',' << CsvAmount(r.stamina) << ',' << CsvAmount(r.rate)
            << ',' << Number(r.weight) << ',' << Number(r.muscle) << ',' << r.week << ','
            << CsvAmount(r.diamonds) << ',' << Number(r.hydration) << ',' << r.purchases << ','
            << r.exercisesUnlocked << '\n';
    }
    // Flushing first brings a late write error, such as a full disk, into the stream's state. A
    // file that failed to open has already set that state, so the one check covers both.
    out.flush();
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

bool Recorder::WriteMilestones(const std::filesystem::path& file, std::string& error) const {
    std::ofstream out(file, std::ios::binary);
    out << "milestone,seconds,time\n";
    for (const Milestone& m : milestones_) {
        out << m.name << ',';
        if (m.at) {
            out << std::llround(*m.at) << ',' << FormatDuration(*m.at);
        } else {
            // Keeps three columns for a milestone without a time: "first week claimed,,". A
            // reached one reads like "first upgrade,75,00:01:15".
            out << ',';
        }
        out << '\n';
    }
    out.flush();
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace Brawnex::Cli::Sim
