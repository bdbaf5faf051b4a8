/*
 * Turns the text of a headless script into a list of timed actions, and turns an action back into
 * a short text. ParseScript reads line by line: a time, a verb, then the arguments that verb
 * takes, checked by the small helpers above it. The first bad line ends the parse with an error
 * carrying its number, so a caller gets either the whole list or none of it. The finished list is
 * sorted by time. Describe works from the stored action, so details that a number alone would
 * lose, such as a client's name, are kept as a label while parsing.
 */
#include "apps/cli/Script.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/editable/ButtonType.hpp"
#include "game/data/TutorialElement.hpp"
#include "game/views/KeyBindings.hpp"
#include "idle_engine/DateTimeUtility.hpp"
#include "idle_engine/IdleEnums.hpp"
#include "platform/core/services/SandboxStore.hpp"

namespace Brawnex::Cli {
namespace {

// A number of seconds whose size is at most kLongestSeconds.
std::optional<double> ParseSeconds(const std::string& word) {
    double value = 0;
    const char* begin = word.data();
    // std::from_chars does not accept a leading plus, so it is stepped over: "+5" gives 5, while
    // "++5" still fails.
    if (!word.empty() && word.front() == '+') {
        ++begin;
    }
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // `ptr != end` refuses trailing text such as "5s". The size test is written as a negation so
    // that NaN, which from_chars can read and which fails every comparison, is refused too;
    // infinity fails it by size.
    if (ec != std::errc{} || ptr != end || !(std::fabs(value) <= kLongestSeconds)) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int32_t> ClientTypeFromName(const std::string& name) {
    using Client = Dovrak::IdleGameEngine::IdleLevelClientType;
    // The names are matched exactly, including case. The error text for `choose` and `client`
    // lists them again and has to be kept in step.
    for (auto [text, value] : {std::pair{"Male", Client::Male}, std::pair{"Female", Client::Female},
                               std::pair{"BlackMale", Client::BlackMale},
                               std::pair{"BlackFemale", Client::BlackFemale}}) {
        if (name == text) {
            return static_cast<std::int32_t>(value);
        }
    }
    return std::nullopt;
}

std::optional<std::int32_t> TutorialTypeFromName(const std::string& name) {
    using Brawnex::Scripts::Data::TutorialType;
    // Tries the values from CharacterChoose to UpgradeMusclePower, both included, and compares
    // names. A step added outside these two ends would not be found until the bounds change.
    for (auto n = static_cast<std::int32_t>(TutorialType::CharacterChoose);
         n <= static_cast<std::int32_t>(TutorialType::UpgradeMusclePower); ++n) {
        if (Brawnex::Scripts::Data::TutorialTypeName(static_cast<TutorialType>(n)) == name) {
            return n;
        }
    }
    return std::nullopt;
}

// Takes what is left of the line, inner spaces included, and trims only the leading blanks. A line
// holding just blanks gives an empty string.
std::string Rest(std::istringstream& in) {
    std::string rest;
    std::getline(in, rest);
    const auto first = rest.find_first_not_of(" \t");
    return first == std::string::npos ? std::string{} : rest.substr(first);
}

// Read in both directions, by AdAnswerFromName for parsing and by AdAnswerName for Describe, so
// the script word and the printed word stay the same.
constexpr std::pair<const char*, Platform::AdAnswer> kAdAnswers[] = {
    {"watch", Platform::AdAnswer::Watch},
    {"skip", Platform::AdAnswer::Skip},
    {"fail", Platform::AdAnswer::Fail},
};

std::optional<Platform::AdAnswer> AdAnswerFromName(const std::string& name) {
    for (const auto& [text, answer] : kAdAnswers) {
        if (name == text) {
            return answer;
        }
    }
    return std::nullopt;
}

const char* AdAnswerName(Platform::AdAnswer answer) {
    for (const auto& [text, value] : kAdAnswers) {
        if (value == answer) {
            return text;
        }
    }
    // Reached only for an answer that has no entry in the table.
    return "?";
}

// Spells out kLongestSeconds for messages: 10 * 365 * 86400 = 315360000. It is plain text, as is
// the limit in the clock message below, so both must be changed along with the constant.
const std::string kSecondsRange = "from 0 to 315360000 (ten years)";

}  // namespace

std::string EchoInput(std::string_view input) {
    // Exactly 40 characters pass unchanged; 41 become the first 40 plus "...", 43 in all.
    if (input.size() <= kLongestEcho) {
        return std::string(input);
    }
    return std::string(input.substr(0, kLongestEcho)) + "...";
}

Platform::Result<std::vector<TimedAction>> ParseScript(const std::string& text) {
    std::vector<TimedAction> actions;
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        // Counted before blank and comment lines are skipped, so it matches the line number an
        // editor shows.
        ++number;
        // Cuts at the first '#' wherever it stands. Without one, find gives npos and substr keeps
        // the whole line.
        const std::string content = raw.substr(0, raw.find('#'));
        std::istringstream in(content);
        std::string atWord, verb;
        if (!(in >> atWord)) {
            continue;  // blank or comment
        }
        const auto error = [number](std::string message) {
            return Platform::Error{"", std::move(message), number};
        };
        const auto at = ParseSeconds(atWord);
        // ParseSeconds allows negative values because clock moves need them, so the lower bound is
        // checked here and again for durations.
        if (!at || *at < 0) {
            return error("'" + EchoInput(atWord) + "' is not a time in seconds " + kSecondsRange);
        }
        if (!(in >> verb)) {
            return error("an action is missing after the time");
        }
        // PressAction is only a placeholder: each verb below either replaces it or returns an
        // error.
        TimedAction timed{*at, PressAction{}, number};
        if (verb == "press") {
            std::string name;
            if (!(in >> name)) {
                return error("press needs a ButtonType name");
            }
            // The name is only checked here; the action stores the text itself, not the enum
            // value.
            if (!Dovrak::Engine::Editable::ButtonTypeFromName(name)) {
                return error("'" + EchoInput(name) + "' is not a ButtonType");
            }
            timed.action = PressAction{name};
        } else if (verb == "background" || verb == "relaunch") {
            std::string word;
            // When the word is missing it stays empty, so the message ends in "not ''".
            const auto seconds = (in >> word) ? ParseSeconds(word) : std::nullopt;
            if (!seconds || *seconds < 0) {
                return error(verb + " needs a duration in seconds " + kSecondsRange + ", not '" +
                             EchoInput(word) + "'");
            }
            if (verb == "background") {
                timed.action = BackgroundAction{*seconds};
            } else {
                timed.action = RelaunchAction{*seconds};
            }
        } else if (verb == "clock") {
            std::string word;
            in >> word;
            if (word == "set") {
                // A date holds a space between day and time, where `in >> word` would stop, so the
                // rest of the line is taken whole.
                const std::string date = Rest(in);
                const auto time = Dovrak::IdleGameEngine::DateTimeUtility::ParseDateText(date);
                if (!time) {
                    return error("clock set needs a date MM/dd/yyyy HH:mm:ss, not '" +
                                 EchoInput(date) + "'");
                }
                timed.action = ClockSetAction{*time};
            } else {
                const auto seconds = ParseSeconds(word);
                // The sign is required to tell a move from a set: "clock -60" moves back a minute,
                // "clock 60" is refused. `!seconds` has to be tested first, since an empty word
                // does not parse and has no front character to look at.
                if (!seconds || (word.front() != '+' && word.front() != '-')) {
                    return error(
                        "clock needs +seconds or -seconds (at most 315360000, ten years) or set "
                        "<date>, not '" +
                        EchoInput(word) + "'");
                }
                timed.action = ClockMoveAction{*seconds};
            }
        } else if (verb == "notify") {
            std::string name;
            in >> name;
            const auto notification = Dovrak::Engine::Core::NotificationFromName(name);
            if (!notification) {
                return error("'" + EchoInput(name) + "' is not a notification");
            }
            NotifyAction notify{*notification, {}};
            // Reads to the end of the line; with no integers the list stays empty, which means no
            // param. "3.5" is refused because parsing stops at the dot, "+3" because from_chars
            // takes no plus, and a value too big for 32 bits through `ec`.
            for (std::string word; in >> word;) {
                std::int32_t value = 0;
                const auto [ptr, ec] =
                    std::from_chars(word.data(), word.data() + word.size(), value);
                if (ec != std::errc{} || ptr != word.data() + word.size()) {
                    return error("notify takes integers after the name, not '" + EchoInput(word) +
                                 "'");
                }
                notify.ints.push_back(value);
            }
            timed.action = std::move(notify);
        } else if (verb == "choose" || verb == "client") {
            std::string name;
            in >> name;
            const auto clientType = ClientTypeFromName(name);
            if (!clientType) {
                return error("'" + EchoInput(name) +
                             "' is not a client type (Male, Female, BlackMale, BlackFemale)");
            }
            using Dovrak::Engine::Core::Notification;
            // Both verbs carry the same client number and differ only in the notification sent.
            // The label keeps the words as written, because Describe could not tell the name from
            // the number.
            timed.action = NotifyIntAction{verb == "choose" ? Notification::ChooseClientInitially
                                                            : Notification::ClientSelected,
                                           *clientType, verb + " " + name};
        } else if (verb == "comfort") {
            std::string name;
            // Only the prefix is tested, so any name starting with "Comfort" gets through the
            // parser, whether or not such a button exists.
            if (!(in >> name) || !name.starts_with("Comfort")) {
                return error("comfort needs a comfort button name (ComfortStatistics, ...), not '" +
                             EchoInput(name) + "'");
            }
            timed.action = ComfortAction{name};
        } else if (verb == "tutorial") {
            std::string name;
            in >> name;
            const auto step = TutorialTypeFromName(name);
            if (!step) {
                return error("'" + EchoInput(name) + "' is not a tutorial step");
            }
            timed.action =
                NotifyIntAction{Dovrak::Engine::Core::Notification::TutorialButtonPressed, *step,
                                "tutorial " + name};
        } else if (verb == "ad") {
            std::string word;
            in >> word;
            const auto answer = AdAnswerFromName(word);
            if (!answer) {
                return error("ad needs watch, skip or fail, not '" + EchoInput(word) + "'");
            }
            timed.action = AdAction{*answer};
        } else if (verb == "consent") {
            std::string part;
            in >> part;
            if (part != "confirm" && part != "consent" && part != "validate" && part != "policy") {
                return error("consent needs confirm, consent, validate or policy, not '" +
                             EchoInput(part) + "'");
            }
            timed.action = ConsentAction{part};
        } else if (verb == "trivia") {
            std::string answer;
            in >> answer;
            if (answer != "right" && answer != "wrong" && answer != "1" && answer != "2" &&
                answer != "3") {
                return error("trivia needs right, wrong, 1, 2 or 3, not '" + EchoInput(answer) +
                             "'");
            }
            // The word is stored as written: "right" and "wrong" are not turned into an answer
            // number at this point.
            timed.action = TriviaAnswerAction{answer};
        } else if (verb == "store") {
            StoreAction store;
            in >> store.what;
            // `answer` and `restore` take one more word, each from its own set of names. The lists
            // in the message are separate text and must follow those two lookups.
            if (store.what == "answer" || store.what == "restore") {
                in >> store.value;
                const bool known =
                    store.what == "answer"
                        ? Platform::SandboxAnswerFromName(store.value).has_value()
                        : Platform::SandboxRestoreAnswerFromName(store.value).has_value();
                if (!known) {
                    return error("store " + store.what + " needs " +
                                 (store.what == "answer" ? "buy, cancel, fail or wait"
                                                         : "answer, fail or unanswered") +
                                 ", not '" + EchoInput(store.value) + "'");
                }
            } else if (store.what == "latency") {
                std::string word;
                const auto seconds = (in >> word) ? ParseSeconds(word) : std::nullopt;
                // Latency has a tighter limit than other durations: 86400 seconds, one day, with 0
                // allowed.
                if (!seconds || *seconds < 0 || *seconds > 86400) {
                    return error("store latency needs seconds from 0 to 86400, not '" +
                                 EchoInput(word) + "'");
                }
                store.seconds = *seconds;
            } else if (store.what != "buy" && store.what != "cancel" && store.what != "fail") {
                return error("unknown store action '" + EchoInput(store.what) +
                             "' (buy, cancel, fail, answer, restore, latency)");
            }
            timed.action = std::move(store);
        } else if (verb == "key") {
            std::string name;
            in >> name;
            const auto key = Brawnex::Scripts::ViewRelated::GameKeyFromName(name);
            if (!key) {
                return error("key needs space, 1, 2, 3, 4, D, E, S or Esc, not '" +
                             EchoInput(name) + "'");
            }
            // Stores the name GameKeyName gives for the key rather than the word typed, so later
            // code sees one spelling for each key.
            timed.action = KeyAction{Brawnex::Scripts::ViewRelated::GameKeyName(*key)};
        } else {
            return error("unknown action '" + EchoInput(verb) +
                         "' (press, background, relaunch, clock, notify, choose, client, "
                         "tutorial, ad, consent, trivia, store, key)");
        }
        std::string extra;
        // Every verb must have used up its line, so "5 ad skip now" fails on "now". A clock set is
        // left out because Rest has already read to the end, and notify's loop leaves nothing over
        // either.
        if (!std::holds_alternative<ClockSetAction>(timed.action) && (in >> extra)) {
            return error("unexpected '" + EchoInput(extra) + "' at the end of the line");
        }
        actions.push_back(std::move(timed));
    }
    // The sort must be stable, since actions at the same time run in written order: times 5, 2, 5
    // become 2, then the first 5, then the second. Each action keeps its line number, which its
    // position no longer tells.
    std::stable_sort(actions.begin(), actions.end(),
                     [](const TimedAction& a, const TimedAction& b) { return a.at < b.at; });
    return actions;
}

std::string Describe(const Action& action) {
    // One overload for each alternative of Action. std::visit needs them all, so a new action type
    // without one here does not compile.
    struct Visitor {
        std::string operator()(const PressAction& a) const { return "press " + a.button; }
        std::string operator()(const ComfortAction& a) const { return "comfort " + a.button; }
        std::string operator()(const BackgroundAction& a) const {
            // A stream prints 90.5 as "90.5", where std::to_string would give "90.500000". It
            // keeps six significant digits, so the ten-year limit shows as 3.1536e+08.
            std::ostringstream s;
            s << "background " << a.seconds << " s";
            return s.str();
        }
        std::string operator()(const RelaunchAction& a) const {
            std::ostringstream s;
            s << "relaunch after " << a.seconds << " s";
            return s.str();
        }
        std::string operator()(const ClockMoveAction& a) const {
            std::ostringstream s;
            // A negative number brings its own sign, so only the plus is added: 60 gives "clock
            // +60 s" and -60 gives "clock -60 s".
            s << "clock " << (a.seconds >= 0 ? "+" : "") << a.seconds << " s";
            return s.str();
        }
        std::string operator()(const ClockSetAction& a) const {
            return "clock set " + Dovrak::IdleGameEngine::DateTimeUtility::ToDateText(a.time);
        }
        std::string operator()(const NotifyIntAction& a) const { return a.label; }
        std::string operator()(const AdAction& a) const {
            return std::string("ad ") + AdAnswerName(a.answer);
        }
        std::string operator()(const ConsentAction& a) const { return "consent " + a.part; }
        std::string operator()(const TriviaAnswerAction& a) const { return "trivia " + a.answer; }
        std::string operator()(const KeyAction& a) const { return "key " + a.key; }
        std::string operator()(const StoreAction& a) const {
            // Latency is the one store action whose argument is in `seconds`; for the others
            // `value` is printed if there is one, as in "store buy" and "store answer wait".
            if (a.what == "latency") {
                std::ostringstream s;
                s << "store latency " << a.seconds << " s";
                return s.str();
            }
            return "store " + a.what + (a.value.empty() ? "" : " " + a.value);
        }
        std::string operator()(const NotifyAction& a) const {
            std::string text =
                "notify " + std::string(Dovrak::Engine::Core::NotificationName(a.notification));
            // The integers follow in script order, so the text matches the arguments of the line
            // it came from.
            for (std::int32_t value : a.ints) {
                text += " " + std::to_string(value);
            }
            return text;
        }
    };
    return std::visit(Visitor{}, action);
}

}  // namespace Brawnex::Cli
