/*
 * Turns the lifetime counts into rows for the screen and into JSON text and back, and stores that
 * text in a side file. StatisticsToText and ParseStatistics are two directions of one format and
 * must use the same keys. Load reads the file and moves a broken one aside; Save writes only text
 * that changed; SaveIfStillOurs first compares the disk with the last known text. These calls are
 * tied together by lastWritten_ and refused_, so Load has to run before either way of saving.
 */
#include "game/comfort/Statistics.hpp"

#include <cerrno>
#include <cmath>
#include <nlohmann/json.hpp>

#include "game/views/NumberForms.hpp"
#include "idle_engine/IdleCurrencyJson.hpp"
#include "platform/core/JsonText.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Storage.hpp"

namespace Brawnex::Scripts::Comfort {
namespace {

using Dovrak::IdleGameEngine::IdleCurrency;
using Dovrak::IdleGameEngine::IdleLevelClientType;
using Json = nlohmann::ordered_json;

struct ClientRow {
    IdleLevelClientType type;
    std::string_view key;
    std::string_view caption;
};
// A row's position here is the client's index in Statistics::clients, and the size comes from
// kStatisticsClients, so the two lists must grow together. The file stores keys, not positions:
// rows can be moved without mixing up saved counts, but after a key is changed the counts under
// the old one are no longer found.
constexpr std::array<ClientRow, kStatisticsClients.size()> kClientRows{{
    {IdleLevelClientType::Male, "male", "Max"},
    {IdleLevelClientType::Female, "female", "Mia"},
    {IdleLevelClientType::BlackMale, "blackMale", "Jay"},
    {IdleLevelClientType::BlackFemale, "blackFemale", "Zoe"},
}};

std::optional<std::size_t> IndexOf(IdleLevelClientType type) {
    for (std::size_t i = 0; i < kClientRows.size(); ++i) {
        if (kClientRows[i].type == type) {
            return i;
        }
    }
    return std::nullopt;
}

// Reading one document, the first refusal kept with its key path.
class Reader {
public:
    // The document is held by reference and must outlive the reader.
    explicit Reader(const nlohmann::json& doc) : doc_(doc) {}

    const std::optional<Platform::Error>& Refused() const { return refused_; }

    // A missing or refused value leaves `into` as it was. `path` only serves the message:
    // "clients.male." and "weightLost" give the full key path.
    void Count(const nlohmann::json& at, std::string_view key, const std::string& path,
               double& into) {
        const auto* value = Find(at, key);
        if (value == nullptr) {
            return;
        }
        // The kind is tested first because get<double>() throws on a value that is not a number.
        if (!value->is_number() || !std::isfinite(value->get<double>()) ||
            value->get<double>() < 0) {
            Refuse(path + std::string(key), "is not a count of zero or more");
            return;
        }
        into = value->get<double>();
    }
    void Count(std::string_view key, double& into) { Count(doc_, key, "", into); }

    void Whole(std::string_view key, std::int64_t& into) {
        const auto* value = Find(doc_, key);
        if (value == nullptr) {
            return;
        }
        // A number written as 3.0 is refused, since it is stored as floating point. One just past
        // the signed range, such as 9223372036854775808, turns negative when converted and fails
        // the second test.
        if (!value->is_number_integer() || value->get<std::int64_t>() < 0) {
            Refuse(std::string(key), "is not a whole count of zero or more");
            return;
        }
        into = value->get<std::int64_t>();
    }

    void Amount(std::string_view key, IdleCurrency& into) {
        const auto* value = Find(doc_, key);
        if (value == nullptr) {
            return;
        }
        // Reading an amount of the wrong shape throws; caught here, it becomes a refusal like the
        // others and does not leave ParseStatistics as an exception.
        try {
            const IdleCurrency read = value->get<IdleCurrency>();
            if (!std::isfinite(read.Value) || read.Value < 0) {
                Refuse(std::string(key), "is not an amount of zero or more");
                return;
            }
            into = read;
        } catch (const std::exception&) {
            Refuse(std::string(key), "is not an amount ({\"Value\": number, \"Exp\": integer})");
        }
    }

    void Text(std::string_view key, std::string& into) {
        const auto* value = Find(doc_, key);
        if (value == nullptr) {
            return;
        }
        if (!value->is_string()) {
            Refuse(std::string(key), "is not text");
            return;
        }
        into = value->get<std::string>();
    }

    // A null counts as missing, so "purchases": null keeps the zero.
    const nlohmann::json* Find(const nlohmann::json& at, std::string_view key) const {
        const auto found = at.find(key);
        return found == at.end() || found->is_null() ? nullptr : &*found;
    }

    void Refuse(std::string path, std::string what) {
        // Only the first refusal is kept. Reading goes on after it, and later ones must not
        // replace the key path that is reported.
        if (!refused_) {
            refused_ = Platform::Error{std::move(path), std::move(what)};
        }
    }

private:
    const nlohmann::json& doc_;
    std::optional<Platform::Error> refused_;
};

}  // namespace

// The pointer leads into this object's own array, so it is valid only as long as the object is.
ClientStatistics* Statistics::Client(IdleLevelClientType type) {
    const auto index = IndexOf(type);
    return index ? &clients[*index] : nullptr;
}

const ClientStatistics* Statistics::Client(IdleLevelClientType type) const {
    const auto index = IndexOf(type);
    return index ? &clients[*index] : nullptr;
}

// A type without a row gives an empty view, so callers can test for that before using the key.
std::string_view ClientKey(IdleLevelClientType type) {
    const auto index = IndexOf(type);
    return index ? kClientRows[*index].key : std::string_view();
}

std::string_view ClientCaption(IdleLevelClientType type) {
    const auto index = IndexOf(type);
    return index ? kClientRows[*index].caption : std::string_view();
}

std::vector<StatisticsRow> StatisticsRows(const Statistics& s) {
    namespace Forms = ViewRelated::NumberForms;
    const auto amount = [](IdleCurrency value) { return value.ToShortString("#.##"); };
    const auto whole = [](std::int64_t n) { return std::to_string(n); };
    // The cast drops the fraction of a second. These totals come first, and the client rows follow
    // in table order.
    std::vector<StatisticsRow> rows{
        {"Time played", Forms::Duration(static_cast<std::int64_t>(s.activeSeconds))},
        {"Time away", Forms::Duration(s.awaySeconds)},
        {"Stamina earned", amount(s.staminaEarned)},
        {"Energy earned", amount(s.energyEarned)},
        {"Best stamina rate", amount(s.bestStaminaRate) + "/s"},
        {"Best energy rate", amount(s.bestEnergyRate) + "/s"},
        {"Purchases", whole(s.purchases)},
        {"Videos watched", whole(s.videosWatched)},
        {"Objectives done", whole(s.objectivesDone)},
        {"Days claimed", whole(s.daysClaimed)},
    };
    for (std::size_t i = 0; i < kClientRows.size(); ++i) {
        const ClientStatistics& c = s.clients[i];
        rows.push_back({std::string(kClientRows[i].caption),
                        "lost " + Forms::ZeroHashes(static_cast<float>(c.weightLost)) +
                            " lbs, built " + Forms::ZeroHashes(static_cast<float>(c.muscleGained)) +
                            " lbs"});
    }
    return rows;
}

std::string StatisticsToText(const Statistics& s) {
    // The ordered type writes keys in the order they are added. Equal counts have to give equal
    // text, because Save compares texts to see whether anything changed.
    Json clients = Json::object();
    for (std::size_t i = 0; i < kClientRows.size(); ++i) {
        clients[std::string(kClientRows[i].key)] = {{"weightLost", s.clients[i].weightLost},
                                                    {"muscleGained", s.clients[i].muscleGained}};
    }
    // Each entry is a pair that starts with text, which makes the library build an object from the
    // list and not an array.
    const Json doc = {
        {"activeSeconds", s.activeSeconds},
        {"awaySeconds", s.awaySeconds},
        {"staminaEarned", s.staminaEarned},
        {"energyEarned", s.energyEarned},
        {"bestStaminaRate", s.bestStaminaRate},
        {"bestEnergyRate", s.bestEnergyRate},
        {"purchases", s.purchases},
        {"videosWatched", s.videosWatched},
        {"objectivesDone", s.objectivesDone},
        {"daysClaimed", s.daysClaimed},
        {"clients", clients},
        {"lastAbsenceFrom", s.lastAbsenceFrom},
    };
    return doc.dump(2) + "\n";
}

Platform::Result<Statistics> ParseStatistics(std::string_view text) {
    Platform::JsonParseResult parsed = Platform::ParseJsonText(text);
    // The checks go from the outside in: the syntax, then the outer object, then each key. The
    // reader can therefore rely on having an object.
    if (!parsed.Ok()) {
        return Platform::Error{parsed.path, parsed.error};
    }
    const nlohmann::json& doc = *parsed.value;
    if (!doc.is_object()) {
        return Platform::Error{"", "is not an object of counts"};
    }
    // Starts with zero counts, which is what a missing key leaves in place.
    Statistics s;
    Reader read(doc);
    read.Count("activeSeconds", s.activeSeconds);
    read.Whole("awaySeconds", s.awaySeconds);
    read.Amount("staminaEarned", s.staminaEarned);
    read.Amount("energyEarned", s.energyEarned);
    read.Amount("bestStaminaRate", s.bestStaminaRate);
    read.Amount("bestEnergyRate", s.bestEnergyRate);
    read.Whole("purchases", s.purchases);
    read.Whole("videosWatched", s.videosWatched);
    read.Whole("objectivesDone", s.objectivesDone);
    read.Whole("daysClaimed", s.daysClaimed);
    read.Text("lastAbsenceFrom", s.lastAbsenceFrom);
    if (const auto* clients = read.Find(doc, "clients")) {
        if (!clients->is_object()) {
            read.Refuse("clients", "is not an object of client rows");
        } else {
            // Goes through the known clients, not through the file's keys, so an unknown client in
            // the file is ignored and a missing one keeps its zeros.
            for (std::size_t i = 0; i < kClientRows.size(); ++i) {
                const std::string key(kClientRows[i].key);
                const auto* row = read.Find(*clients, key);
                if (row == nullptr) {
                    continue;
                }
                if (!row->is_object()) {
                    read.Refuse("clients." + key, "is not an object");
                    continue;
                }
                const std::string path = "clients." + key + ".";
                read.Count(*row, "weightLost", path, s.clients[i].weightLost);
                read.Count(*row, "muscleGained", path, s.clients[i].muscleGained);
            }
        }
    }
    // One refusal discards everything, including the counts already read into `s`, so the caller
    // gets a full set or an error.
    if (read.Refused()) {
        return *read.Refused();
    }
    return s;
}

// Only the path is worked out here; the counts are not read until Load. The storage is held by
// reference and must outlive this object.
StatisticsFile::StatisticsFile(Platform::Storage& storage)
    : storage_(storage), path_(storage.Folder() / kStatisticsFile) {}

Statistics StatisticsFile::Load() {
    // What an earlier Load found is cleared first, so a refusal from then does not block saving
    // after a good read now.
    setAsideAt_.reset();
    refused_ = false;
    storage_.RemoveLeftoverTemporaries(path_);
    const Platform::FileRead read = storage_.Read(path_);
    // A missing file is no fault: writing stays allowed and the first Save creates it.
    if (read.status == Platform::FileRead::Status::Missing) {
        return {};
    }
    if (read.status == Platform::FileRead::Status::Unreadable) {
        // It may hold the counts still (a passing fault): kept, and not written over.
        refused_ = true;
        Platform::Log::Error("statistics: " + path_.string() + " cannot be read (" + read.reason +
                             "); the counts start at zero and the file is left as it is");
        return {};
    }
    Platform::Result<Statistics> parsed = ParseStatistics(read.text);
    if (parsed) {
        // The text is kept exactly as read, not written out anew, because SaveIfStillOurs compares
        // it with the disk. A file with other spacing therefore differs from what Save produces
        // and is rewritten once.
        lastWritten_ = read.text;
        return std::move(parsed).value();
    }
    const std::string why = parsed.error().Text();
    // Tries ".broken", then ".broken-2" up to ".broken-100". Only a name already taken leads to
    // the next number; after another error the loop stops, since a new name would not cure it.
    for (int n = 1; n <= 100; ++n) {
        const std::filesystem::path aside =
            path_.string() + (n == 1 ? ".broken" : ".broken-" + std::to_string(n));
        Platform::IoError error;
        if (storage_.MoveAside(path_, aside, error)) {
            // refused_ stays false here: the broken file is out of the way, so the next Save may
            // write a new one.
            setAsideAt_ = aside;
            Platform::Log::Error("statistics: " + path_.string() + " is broken (" + why +
                                 "); set aside as " + aside.string() +
                                 " and the counts start at zero");
            return {};
        }
        if (error.code != EEXIST) {
            break;
        }
    }
    // Reached when moving failed for another reason or all hundred names were taken. The broken
    // file is still in place, and the flag keeps Save from replacing it.
    refused_ = true;
    Platform::Log::Error("statistics: " + path_.string() + " is broken (" + why +
                         ") and could not be set aside; the counts start at zero and the file "
                         "is not written over");
    return {};
}

bool StatisticsFile::Save(const Statistics& statistics) {
    if (refused_) {
        return false;
    }
    std::string text = StatisticsToText(statistics);
    // Unchanged counts count as saved without touching the disk, so frequent calls cost little.
    if (text == lastWritten_) {
        return true;
    }
    if (!storage_.Replace(path_, text)) {
        Platform::Log::Error("statistics: " + path_.string() + " could not be written");
        return false;
    }
    // Updated only after the file was replaced. After a failure the old text stays, so the next
    // Save sees a difference and tries again.
    lastWritten_ = std::move(text);
    return true;
}

bool StatisticsFile::SaveIfStillOurs(const Statistics& statistics) {
    const Platform::FileRead read = storage_.Read(path_);
    // A file that is there must hold exactly the last known text. A missing one is ours only if
    // nothing was ever read or written; one that vanished later, or cannot be read, is not.
    const bool ours =
        read.status == Platform::FileRead::Status::Read
            ? read.text == lastWritten_
            : read.status == Platform::FileRead::Status::Missing && lastWritten_.empty();
    if (!ours) {
        Platform::Log::Info("statistics: " + path_.string() +
                            " was written since this run read it; left as it is");
        return false;
    }
    // Save still applies its own tests, so a refused file stays untouched on this way too.
    return Save(statistics);
}

}  // namespace Brawnex::Scripts::Comfort
