// The headless driver's script: timed actions, one per line.
//
//   # comment
//   <seconds> press <ButtonType name>        press a button
//   <seconds> background <seconds>           go to the background for that long, then come back
//   <seconds> relaunch <seconds>             close the game (it saves), let that long pass on
//                                            the wall clock, and launch it again on its save
//   <seconds> clock +<seconds>|-<seconds>    move the wall clock (negative moves it back)
//   <seconds> clock set MM/dd/yyyy HH:mm:ss  set the wall clock
//   <seconds> notify <Notification name> [integers...]
//                                            send a notification, with those integers
//                                            as its param when there are any
//   <seconds> choose <client type>           choose the first client (Male, Female,
//                                            BlackMale, BlackFemale), as the client pop-up does
//   <seconds> client <client type>           switch to another client
//   <seconds> tutorial <TutorialType name>   press a tutorial button of that step
//   <seconds> comfort <Comfort button name>  press a button of the settings' comfort rows or
//                                            of the statistics pop-up (ComfortStatistics,
//                                            ComfortStatisticsClose, ComfortNotation, ...)
//   <seconds> ad watch|skip|fail             answer the ad on screen (watched to the end,
//                                            closed early, or -- for the next one shown --
//                                            failing to display); with none on screen the
//                                            answer waits for the next ad shown
//   <seconds> consent confirm|consent|validate|policy
//                                            tap a part of the open consent screen (the
//                                            two sliders, the validate button, the
//                                            privacy-policy link)
//   <seconds> trivia right|wrong|1|2|3       answer the trivia question on offer: its
//                                            correct answer, a wrong one, or answer 1 to 3
//                                            as the sheet lists them
//   <seconds> store buy|cancel|fail          answer the purchase the sandbox store holds
//   <seconds> store answer buy|cancel|fail|wait
//                                            how the store answers purchases from now on
//                                            (wait: hold each for one of the three above)
//   <seconds> store restore answer|fail|unanswered
//                                            how the store answers restores from now on
//   <seconds> store latency <seconds>        every answer comes that much later
//   <seconds> key space|1|2|3|4|D|E|S|Esc    press a desktop key on the screens shown
//                                            (a run with the screens built: screenshot)
//
// Times are seconds of play since the start, in any order; actions at the
// same time run in the order written. Times, background durations and clock
// moves are at most kLongestSeconds (ten years); larger ones are refused with
// the line's number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Notification.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Result.hpp"
#include "platform/core/services/SimulatedAdNetwork.hpp"

namespace Brawnex::Cli {

// Ten years of 365 days, in seconds: the longest time a script, a run or a
// clock move may cover.
inline constexpr double kLongestSeconds = 10.0 * 365 * 86400;

// Input quoted back in a message, cut to kLongestEcho characters (and "...")
// so that a huge bad token does not flood the terminal.
inline constexpr std::size_t kLongestEcho = 40;
std::string EchoInput(std::string_view input);

struct PressAction {
    std::string button;
};
struct BackgroundAction {
    double seconds;
};
struct RelaunchAction {
    double seconds;
};
struct ClockMoveAction {
    double seconds;
};
struct ClockSetAction {
    Platform::LocalTime time;
};
struct NotifyAction {
    Dovrak::Engine::Core::Notification notification;
    std::vector<std::int32_t> ints;  // empty: no param
};
// A notification whose first integer names what it is about (a client, a tutorial step).
struct NotifyIntAction {
    Dovrak::Engine::Core::Notification notification;
    std::int32_t value;
    std::string label;
};

// The simulated ad network's answer to the ad on screen, or to the next one.
struct AdAction {
    Platform::AdAnswer answer;
};

struct ConsentAction {
    std::string part;  // "confirm", "consent", "validate" or "policy"
};

// The pick in the trivia question panel.
struct TriviaAnswerAction {
    std::string answer;  // "right", "wrong", or "1" to "3"
};

// An answer or a setting of the sandbox store: `what` is buy, cancel, fail,
// answer, restore or latency; `value` the setting's name, `seconds` the latency.
// A press of a comfort button, by its layout button name.
struct ComfortAction {
    std::string button;
};

struct StoreAction {
    std::string what;
    std::string value;
    double seconds = 0;
};

// A desktop key, by its name ("space", "1" to "4", "D", "E", "S", "Esc").
struct KeyAction {
    std::string key;
};

using Action = std::variant<PressAction, BackgroundAction, RelaunchAction, ClockMoveAction,
                            ClockSetAction, NotifyAction, NotifyIntAction, AdAction, ConsentAction,
                            TriviaAnswerAction, StoreAction, KeyAction, ComfortAction>;

struct TimedAction {
    double at = 0;
    Action action;
    int line = 0;
};

// Sorted by time (stable). On the first bad line, the error with its line
// number and no file (the caller knows the file).
Platform::Result<std::vector<TimedAction>> ParseScript(const std::string& text);

std::string Describe(const Action& action);

}  // namespace Brawnex::Cli
