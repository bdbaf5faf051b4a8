/*
 * Decides whether a save's text can be played, in two stages around the parsing done by
 * SaveLoadController::Parse. The first streams the raw text through a SAX handler and refuses
 * broken JSON, repeated keys and deep nesting. The second checks the parsed record: it refuses
 * values with no sensible replacement, such as an unknown mode or a current client outside the
 * list, and mends gauges and counters in place with a warning. Both return nothing on success, or
 * a reason that names the key path where there is one.
 */
#include "engine/core/SaveValidator.hpp"

#include <nlohmann/json.hpp>
#include <unordered_set>
#include <vector>

#include "game/data/SaveGame.hpp"
#include "platform/core/Log.hpp"

namespace Dovrak::Engine::Core {
namespace {

using Brawnex::Scripts::Data::SaveGame;
using IdleGameEngine::IdleCurrency;
using IdleGameEngine::IdleLevel;

// Walks the text once without building a document: the depth and the keys
// of each object, with the path of where it is for the reason.
class ShapeCheck : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit ShapeCheck(std::size_t maxDepth) : maxDepth_(maxDepth) {}

    // Plain values are not examined here, just counted for the path; returning true lets the
    // parser go on.
    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override { return Open(true); }
    bool start_array(std::size_t) override { return Open(false); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& name) override {
        // A key is reported only inside an open object, so there is a frame. The key is stored
        // before the test so that Path() names the repeated one.
        Frame& frame = frames_.back();
        frame.key = name;
        // A document built by the library would silently keep a single value for a repeated key,
        // so this has to be caught while streaming.
        if (!frame.keys.insert(name).second) {
            reason = Path() + ": the key appears twice in one object";
            return false;
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        // Returning false from here ends the parse with the reason set, which CheckJsonShape
        // relies on to tell broken text from good.
        if (reason.empty()) {
            reason = "not JSON text";
        }
        return false;
    }

    std::string reason;

private:
    // One object or list that is still open. Objects use the key fields, lists use the count.
    struct Frame {
        bool isObject = false;
        std::unordered_set<std::string> keys;
        std::string key;
        std::size_t count = 0;  // items begun, in a list
    };

    bool Value() {
        if (!frames_.empty() && !frames_.back().isObject) {
            ++frames_.back().count;
        }
        return true;
    }
    bool Open(bool isObject) {
        // The new object or list is itself an item of the list around it, so it is counted before
        // its own frame is pushed; the path then has the right index even when the depth is
        // refused.
        Value();
        // With a limit of 2, two open frames are accepted and a third is refused.
        if (frames_.size() >= maxDepth_) {
            reason = Path() + ": nested deeper than " + std::to_string(maxDepth_) + " levels";
            return false;
        }
        frames_.push_back(Frame{isObject, {}, {}, 0});
        return true;
    }
    bool Close() {
        frames_.pop_back();
        return true;
    }
    // Joins the open frames from the outside in: key idleLevels, a list with 3 items begun, then
    // key week give "idleLevels[2].week".
    std::string Path() const {
        std::string path;
        for (const Frame& frame : frames_) {
            if (frame.isObject) {
                if (!frame.key.empty()) {
                    path += (path.empty() ? "" : ".") + frame.key;
                }
            } else if (frame.count > 0) {
                path += "[" + std::to_string(frame.count - 1) + "]";
            }
        }
        return path.empty() ? std::string("the record") : path;
    }

    std::size_t maxDepth_;
    std::vector<Frame> frames_;
};

// Every amount of a record with its key path, for the rules all amounts share.
template <class T, class Fn>
void VisitAmounts(const T& value, const std::string& path, Fn& fn) {
    // Chosen by type at compile time. Types that match no branch are passed over without an error,
    // so a new kind of container needs its own branch before amounts inside it are reached.
    if constexpr (std::is_same_v<T, IdleCurrency>) {
        fn(value, path);
    } else if constexpr (IsVector<T>::value) {
        for (std::size_t i = 0; i < value.size(); ++i) {
            VisitAmounts(value[i], path + "[" + std::to_string(i) + "]", fn);
        }
    } else if constexpr (JsonRecordType<T>) {
        std::apply(
            [&](const auto&... field) {
                (VisitAmounts(value.*(field.member),
                              path.empty() ? std::string(field.name) : path + "." + field.name, fn),
                 ...);
            },
            JsonFieldsOf(static_cast<const T*>(nullptr)));
    }
}

// Logs only; the caller assigns the new value, after this call so that the log can show the old
// one.
void Mend(const std::string& path, const std::string& what) {
    Platform::Log::Warning("the save's " + path + " " + what + "; mended");
}

void ClampFloat(float& value, float low, float high, const std::string& path) {
    // Both ends are allowed: for 0 to 1, the value 1 stays, 1.2 becomes 1 and -0.5 becomes 0.
    if (value < low || value > high) {
        Mend(path, "is " + std::to_string(value) + ", outside " + std::to_string(low) + " to " +
                       std::to_string(high));
        value = value < low ? low : high;
    }
}

void NotNegative(std::int32_t& value, const std::string& path) {
    if (value < 0) {
        Mend(path, "is " + std::to_string(value) + ", below 0");
        value = 0;
    }
}

// Returns a reason for a bad mode or client type, which have no nearest valid value, and mends the
// measured values of the level in place.
std::optional<std::string> ValidateLevel(IdleLevel& level, const std::string& at) {
    using IdleGameEngine::IdleLevelClientType;
    using IdleGameEngine::IdleLevelType;
    const auto mode = static_cast<std::int32_t>(level.mode);
    if (mode != static_cast<std::int32_t>(IdleLevelType::FatBurning) &&
        mode != static_cast<std::int32_t>(IdleLevelType::MuscleBuilding)) {
        return at + ".mode: " + std::to_string(mode) + " is not a mode (0 or 1)";
    }
    const auto client = static_cast<std::int32_t>(level.playerClientType);
    // A range test, so it depends on the client types being consecutive from None to BlackFemale;
    // a type added after the last one must move this bound.
    if (client < static_cast<std::int32_t>(IdleLevelClientType::None) ||
        client > static_cast<std::int32_t>(IdleLevelClientType::BlackFemale)) {
        return at + ".playerClientType: " + std::to_string(client) +
               " is not a client type (0 to 4)";
    }
    // Gauges and shares have a fixed scale; a value past it is mended to its end.
    ClampFloat(level.hydrationValue, 0, IdleLevel::kFullGauge, at + ".hydrationValue");
    ClampFloat(level.energyValue, 0, IdleLevel::kFullGauge, at + ".energyValue");
    ClampFloat(level.weekPercentage, 0, 1, at + ".weekPercentage");
    // There is no upper limit here, so the range 0 to 0 is applied to negative values only: -3
    // becomes 0, while without this test 80 would become 0 too.
    if (level.weightOfPlayer < 0) {
        ClampFloat(level.weightOfPlayer, 0, 0, at + ".weightOfPlayer");
    }
    if (level.muscleOfPlayer < 0) {
        ClampFloat(level.muscleOfPlayer, 0, 0, at + ".muscleOfPlayer");
    }
    NotNegative(level.currentIndexOfUnit, at + ".currentIndexOfUnit");
    NotNegative(level.currentIndexOfEnergyUnit, at + ".currentIndexOfEnergyUnit");
    NotNegative(level.week, at + ".week");
    for (std::size_t t = 0; t < level.tapperData.size(); ++t) {
        auto& tapper = level.tapperData[t];
        const std::string tapperAt = at + ".tapperData[" + std::to_string(t) + "]";
        if (tapper.tapperValue < 0) {
            ClampFloat(tapper.tapperValue, 0, 0, tapperAt + ".tapperValue");
        }
        if (tapper.tapperCoolDownValue < 0) {
            ClampFloat(tapper.tapperCoolDownValue, 0, 0, tapperAt + ".tapperCoolDownValue");
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckJsonShape(const std::string& text, std::size_t maxDepth) {
    ShapeCheck check(maxDepth);
    // The parse returns false both for broken text and when a handler stops it; in either case the
    // handler has left the reason.
    if (!nlohmann::json::sax_parse(text, &check) && !check.reason.empty()) {
        return check.reason;
    }
    return std::nullopt;
}

std::optional<std::string> ValidateSave(SaveGame& record) {
    // Amounts are never negative, and their exponents stay where the arithmetic carries them.
    std::optional<std::string> amountReason;
    auto amountRule = [&](const IdleCurrency& amount, const std::string& path) {
        // The visit cannot be stopped midway, so later amounts are skipped here and the first
        // reason is the one kept.
        if (amountReason) {
            return;
        }
        if (amount.Value < 0) {
            // Zero is accepted, and so is an exponent exactly at either limit.
            amountReason = path + ": a negative amount";
        } else if (amount.Exp > kMaxSavedExponent || amount.Exp < -kMaxSavedExponent) {
            amountReason =
                path + ".Exp: " + std::to_string(amount.Exp) + " is beyond the range of amounts";
        }
    };
    // The empty starting path keeps top-level names free of a leading dot.
    VisitAmounts(record, std::string(), amountRule);
    if (amountReason) {
        return amountReason;
    }

    if (record.idleLevels.empty()) {
        return std::string("idleLevels: the save holds no clients");
    }
    // With 3 clients, 0 to 2 are accepted and 3 is refused.
    if (record.currentLevel < 0 ||
        static_cast<std::size_t>(record.currentLevel) >= record.idleLevels.size()) {
        return "currentLevel: " + std::to_string(record.currentLevel) + " is not one of the " +
               std::to_string(record.idleLevels.size()) + " clients";
    }
    for (std::size_t i = 0; i < record.idleLevels.size(); ++i) {
        if (auto reason =
                ValidateLevel(record.idleLevels[i], "idleLevels[" + std::to_string(i) + "]")) {
            return reason;
        }
    }
    // A step is valid when it has a name, so a new step is refused here until TutorialTypeName
    // knows it.
    if (Brawnex::Scripts::Data::TutorialTypeName(record.lastTutorialFinished).empty()) {
        return "lastTutorialFinished: " +
               std::to_string(static_cast<std::int32_t>(record.lastTutorialFinished)) +
               " is not a tutorial step";
    }

    // Counters only count up; a negative one is mended to none.
    NotNegative(record.objectivesCompleted, "objectivesCompleted");
    NotNegative(record.numberOfTimeTravels, "numberOfTimeTravels");
    NotNegative(record.numberOfRewardedVideoSeen, "numberOfRewardedVideoSeen");
    NotNegative(record.numberOfTimesRatingPopUpShown, "numberOfTimesRatingPopUpShown");
    NotNegative(record.secondsSinceLastRatingShown, "secondsSinceLastRatingShown");
    NotNegative(record.questionsAnswered, "questionsAnswered");
    NotNegative(record.questionsCorrectlyAnswered, "questionsCorrectlyAnswered");
    NotNegative(record.questionsWronglyAnswered, "questionsWronglyAnswered");
    return std::nullopt;
}

}  // namespace Dovrak::Engine::Core
