/*
 * Plays the game without a window for a fixed number of frames. RunHeadless checks the options,
 * reads the script, locks the data folder and then drives a Session: Boot, the booted hook, then
 * for each frame the actions that are due, the hook again, the frame, the hook once more and
 * perhaps a progress line. Session owns the game and replaces it on a relaunch, carrying play time
 * and frame totals over in its own fields. An observer on the notification bus feeds its counters
 * and prints as things happen, so output appears in the order of events. Close comes before
 * Summary and ends the run.
 */
#include "apps/cli/HeadlessRun.hpp"

#include <chrono>
#include <cmath>
#include <iomanip>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <variant>

#include "apps/cli/HeadlessGame.hpp"
#include "apps/cli/Script.hpp"
#include "engine/core/ApplicationGame.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/ButtonType.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/comfort/ComfortController.hpp"
#include "game/comfort/ComfortSettings.hpp"
#include "game/comfort/ScreenDescription.hpp"
#include "game/views/KeyBindings.hpp"
#include "game/views/PlayScreen.hpp"
#include "idle_engine/DateTimeUtility.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "platform/core/DataFolderLock.hpp"
#include "platform/core/Storage.hpp"

namespace Brawnex::Cli {
namespace {

using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Editable::ButtonType;
using Dovrak::IdleGameEngine::DateTimeUtility;

// What the ads tell the bus, printed as they happen (the trace has them anyway).
bool IsAdEvent(Notification n) {
    switch (n) {
        case Notification::ShowInterstitial:
        case Notification::ShowingInterstitialAd:
        case Notification::InterstitialClosed:
        case Notification::ShowRewardVideo:
        case Notification::ShowingRewardAd:
        case Notification::AdRewarded:
        case Notification::RewardAdClosed:
        case Notification::NoAdsAvailable:
            return true;
        default:
            return false;
    }
}

// Plays the scene through the headless game, prints what a designer watches.
class Session {
public:
    // Keeps a reference to the options, so they must outlive the session. Options(start) is called
    // while members are still being initialised; that works because it reads only options_, which
    // is declared before game_ and is therefore set first.
    Session(const RunOptions& options, Platform::LocalTime start, std::ostream& out)
        : options_(options), out_(out), game_(std::make_unique<HeadlessGame>(Options(start))) {}

    // False (with the reason in `error`) when the scene data cannot be loaded.
    bool Boot(std::string& error) {
        // Boot also runs after a relaunch, so the requested notation is written again then and
        // replaces whatever the preferences hold by that time.
        if (options_.notation) {
            game_->GetRuntime().GetPreferences().SetString(Brawnex::Scripts::Comfort::kNotationKey,
                                                           *options_.notation);
        }
        // The observer goes on after a successful boot, so notifications delivered during the boot
        // itself are neither counted nor printed by it.
        if (!game_->Boot(error)) {
            return false;
        }
        // Called for each delivery the game reports, with its nesting depth. It belongs to one
        // HeadlessGame, so a relaunch has to install it again, while the counters it feeds live in
        // the Session and run on.
        game_->SetObserver(
            [this](Notification n, const Dovrak::Engine::Core::NotificationParam*, int depth) {
                ++delivered_;
                if (n == Notification::SecondTick) {
                    ++ticks_;
                }
                if (n == Notification::ShowOfflineTimer) {
                    out_ << OfflineLine();
                }
                if (n == Notification::RateUsShow) {
                    out_ << RatingLine();
                }
                // With the trace on, the same notification is printed below, so this line would
                // repeat it.
                if (IsAdEvent(n) && !options_.trace) {
                    out_ << "  ad: t=" << std::fixed << std::setprecision(3) << Played() << "s "
                         << Dovrak::Engine::Core::NotificationName(n) << "\n";
                }
                // Remembers a refusal that shows only as a notification, for the press that caused
                // it. If several arrive during one press, the last one is reported.
                if (n == Notification::NotEnoughStaminaShow ||
                    n == Notification::NotEnoughDiamondsShow ||
                    n == Notification::NotEnoughPopularityShow) {
                    refusedBy_ = n;
                }
                if (options_.trace) {
                    // Two spaces of indent per level show which notification was sent from within
                    // another: depth 2 is indented by four spaces after the prefix.
                    out_ << "  " << TracePrefix()
                         << std::string(static_cast<std::size_t>(depth) * 2, ' ')
                         << Dovrak::Engine::Core::NotificationName(n) << " (" << static_cast<int>(n)
                         << ")\n";
                }
            });
        if (options_.trace) {
            // Sounds and vibrations in the notification trace, where they happen.
            game_->GetAudio().SetListener([this](const Platform::AudioEvent& event) {
                out_ << "  " << TracePrefix() << "sound " << Platform::Describe(event) << "\n";
            });
            game_->GetHaptics().SetListener([this](const Platform::HapticEvent& event) {
                out_ << "  " << TracePrefix() << Platform::Describe(event) << "\n";
            });
        }
        return true;
    }

    Platform::Runtime& GetRuntime() { return game_->GetRuntime(); }

    std::string TracePrefix() {
        // Frames and time count on over a relaunch, as the run's do.
        const auto& time = game_->GetRuntime().GetTime();
        std::ostringstream prefix;
        // The time spent inside Boot is taken off. With 12 s from earlier launches, an unscaled
        // time of 3.5 s and a boot of 0.5 s, the prefix reads t=15.000s.
        prefix << "f=" << Frames() << " t=" << std::fixed << std::setprecision(3)
               << playedBefore_ + time.unscaledTime - game_->BootSeconds() << "s ";
        return prefix.str();
    }

    // The main scene came up after the launch waited for the player: the
    // hooks meant for it run now. A non-empty answer is the hook's error.
    std::string BootedHook(const RunHooks& hooks) {
        // While the loading scene is up this returns with booted_ still false, so a later call
        // tries again. Once booted_ is set, further calls do nothing until a relaunch clears it.
        if (booted_ || game_->InLoadingScene()) {
            return {};
        }
        // Set before the hook is looked at, so a launch without a hook counts as booted and a hook
        // that returns an error is not called a second time.
        booted_ = true;
        if (!hooks.onBooted) {
            return {};
        }
        Platform::Runtime& runtime = game_->GetRuntime();
        return hooks.onBooted(runtime, *runtime.GetScene());
    }

    // Runs one frame and reports what changed during it. The loading state is read before the
    // frame, so the launch line is printed on the very frame in which the main scene replaces the
    // loading scene.
    void Frame(double dt) {
        const bool loading = game_->InLoadingScene();
        game_->Frame(dt);
        if (loading && !game_->InLoadingScene()) {
            out_ << "  launch:" << game_->LaunchLine() << "; the main scene is up\n";
        }
        // What the screen tells the player about the save, told here too.
        if (const auto* data = game_->App() != nullptr ? game_->App()->GetLevelData() : nullptr;
            data != nullptr && data->saveNoticeCount != noticesShown_) {
            // A changed count prints the current notice text once; several notices raised within
            // one frame therefore give a single line.
            noticesShown_ = data->saveNoticeCount;
            out_ << "  notice: " << data->saveNotice << "\n";
        }
    }

    // The action is printed before it is carried out, so the lines it causes stand below it.
    void Act(const Action& action) {
        out_ << "  > t=" << std::fixed << std::setprecision(3) << Played() << "s "
             << Describe(action) << "\n";
        // The type held in the variant selects the Do overload, so a new kind of action needs an
        // overload of its own to compile.
        std::visit([this](const auto& a) { Do(a); }, action);
    }

    // A phone closes an app by sending it to the background first; so does
    // the end of a run, and the progress made is saved as the game would.
    void Close() { game_->Close(); }

    // During the loading scene the launch line takes the place of the level line.
    void Progress() const {
        out_ << "t=" << std::fixed << std::setprecision(1) << Played() << "s frame=" << Frames()
             << " ticks=" << ticks_ << " notifications=" << delivered_
             << " clock=" << DateTimeUtility::ToDateText(game_->GetClock().Now())
             << (game_->InLoadingScene() ? game_->LaunchLine() : LevelLine()) << "\n";
    }

    // What a designer watches: the client's currency and rate, body, week and tutorial.
    std::string LevelLine() const {
        namespace Idle = Dovrak::IdleGameEngine;
        if (game_->App() == nullptr) {
            return {};
        }
        const auto* idle = game_->App()->GetIdleData();
        const auto* data = game_->App()->GetLevelData();
        // Stays null without idle data, so the test below also covers the later use of
        // idle->isExercising.
        const Idle::IdleLevel* level = idle != nullptr ? idle->GetCurrentLevel() : nullptr;
        if (level == nullptr || data == nullptr) {
            return {};
        }
        const auto text = [](Idle::IdleCurrency amount) { return amount.ToShortString("#.##"); };
        // The mode decides which fields are shown: muscle building prints energyUnit, its rate and
        // energyValue, the other mode prints unit, its rate and hydrationValue. The label
        // "hydration=" is the same for both.
        const bool muscle = level->mode == Idle::IdleLevelType::MuscleBuilding;
        std::ostringstream line;
        // The week's fraction is shown in whole percent: week 3 with 0.256 prints "week=3+26%".
        // The precision of 0 set for it stays in force for the numbers after it.
        line << std::fixed << std::setprecision(2)
             << " client=" << static_cast<int>(level->playerClientType)
             << (muscle ? " energy=" : " stamina=")
             << text(muscle ? level->energyUnit : level->unit)
             << " rate=" << text(muscle ? level->energyUnitPerSecond : level->unitPerSecond) << "/s"
             << " exercise=" << static_cast<int>(level->currentExercise)
             << (idle->isExercising ? "(on)" : "(off)") << " weight=" << level->weightOfPlayer
             << " muscle=" << level->muscleOfPlayer << " week=" << level->week << "+"
             << std::setprecision(0) << level->weekPercentage * 100 << "%"
             << " hydration=" << (muscle ? level->energyValue : level->hydrationValue)
             << " tutorial=" << static_cast<int>(data->LastTutorialFinished())
             << (data->IsSequentialTutorialsOver() ? "(sequence over)" : "")
             << " diamonds=" << text(data->Diamonds()) << " owned=" << Entitlements(*data)
             << " tappers=";
        // Supplies in list order; a cooling tapper shows its seconds.
        constexpr const char* kTapperNames[] = {"none", "speed", "stamina", "energy", "power"};
        for (const auto& tapper : level->tapperData) {
            // The type's number is the index into kTapperNames, so the names must follow the order
            // of the enumeration. Converting to an unsigned type makes a negative number huge, so
            // one comparison catches values on either side and prints "?".
            const auto type = static_cast<std::size_t>(tapper.tapperType);
            line << (type < std::size(kTapperNames) ? kTapperNames[type] : "?") << ":"
                 << std::setprecision(0);
            if (tapper.isCoolingDown) {
                line << "(cool " << tapper.tapperCoolDownValue << "s)";
            } else {
                line << tapper.tapperValue;
            }
            // The last entry is recognised by its address, which works because the loop variable
            // is a reference into tapperData; with a copy the comma would follow the last entry
            // too.
            line << (&tapper == &level->tapperData.back() ? "" : ",");
        }
        line << OfferText(*data);
        return line.str();
    }

    // The floating offer: paused, running as a boost, open in its pop-up, or the next one's wait.
    static std::string OfferText(const Dovrak::Engine::Editable::LevelCommonData& data) {
        // Indexed by the number of the RRVType, so the order must match the enumeration. A number
        // past the nine names gives "?".
        constexpr const char* kNames[] = {"none",  "hydration", "recovery", "stamina",   "energy",
                                          "speed", "power",     "diamonds", "timetravel"};
        const auto name = [&](Brawnex::Scripts::Data::RRVType type) {
            const auto at = static_cast<std::size_t>(type);
            return std::string(at < std::size(kNames) ? kNames[at] : "?");
        };
        // The first state that holds is reported, so the order of these tests is their priority:
        // switched off, running, open, waiting. The waiting line names nextRRV, the others
        // currentRRV.
        if (data.disableRRV) {
            return " offer=off";
        }
        if (data.isRRVOn) {
            return " offer=" + name(data.currentRRV) + "(on " +
                   std::to_string(data.currentRRVTimer) + "s)";
        }
        if (data.isRRVClicked) {
            return " offer=" + name(data.currentRRV) + "(open)";
        }
        if (data.isWaitRRVTimeRunning) {
            return " offer=" + name(data.nextRRV) + "(in " +
                   std::to_string(data.currentRRVWaitTimer) + "s)";
        }
        return " offer=none";
    }

    // The permanent items the save holds, or "none".
    static std::string Entitlements(const Dovrak::Engine::Editable::LevelCommonData& data) {
        std::string owned;
        // The order of this list is the order of the output: ads and the speed tapper together
        // give "removeads,ptspeed". std::pair turns names of different lengths into const char*,
        // which gives the list a single element type.
        for (const auto& [has, name] : {std::pair{data.AdsInactive(), "removeads"},
                                        std::pair{data.IsDehydrationPerpetual(), "hydration"},
                                        std::pair{data.IsWeightLossPerpetual(), "noweightgain"},
                                        std::pair{data.IsStaminaTapperPerpetual(), "ptstamina"},
                                        std::pair{data.IsSpeedTapperPerpetual(), "ptspeed"},
                                        std::pair{data.IsEnergyTapperPerpetual(), "ptenergy"},
                                        std::pair{data.IsPowerTapperPerpetual(), "ptpower"}}) {
            if (has) {
                owned += (owned.empty() ? "" : ",") + std::string(name);
            }
        }
        return owned.empty() ? "none" : owned;
    }

    // What the offline pop-up would show for the absence just measured.
    std::string OfflineLine() const {
        namespace Idle = Dovrak::IdleGameEngine;
        if (game_->App() == nullptr) {
            return {};
        }
        const auto* data = game_->App()->GetLevelData();
        const Idle::IdleLevel* level = game_->App()->GetIdleData()->GetCurrentLevel();
        // The observer prints whatever comes back, so an empty string means no offline line.
        if (level == nullptr) {
            return {};
        }
        const auto text = [](Idle::IdleCurrency amount) { return amount.ToShortString("#.##"); };
        std::ostringstream line;
        // The note "below a quantum" appears when isWeightAffectedOffline is false, that is, when
        // the absence left the weight as it was.
        line << std::fixed << std::setprecision(2) << "  offline: away "
             << level->lastDateTimeSeconds << " s, credited " << text(data->staminaOffline)
             << " (150%: +" << text(data->stamina150) << ", 200%: +" << text(data->stamina200)
             << "), weight +" << data->actualWeightGained << " -> " << level->weightOfPlayer
             << (data->isWeightAffectedOffline ? "" : " (below a quantum)") << ", hydration "
             << data->lastDehydration << " -> " << data->currentDehydration << "\n";
        return line.str();
    }

    // The rating prompt as it opens: which one of how many.
    std::string RatingLine() const {
        const auto* data = game_->App()->GetLevelData();
        std::ostringstream line;
        // The count and the date are read at the moment the notification is delivered. An empty
        // date prints as "never".
        line << "  rating prompt: open at t=" << std::fixed << std::setprecision(3) << Played()
             << "s, shown " << data->NumberOfTimeRatingPopUpShown() << " of "
             << data->ratingPopUpData.size() << " times, last on "
             << (data->LastRatingShown().empty() ? "never" : data->LastRatingShown()) << "\n";
        return line.str();
    }

    // Time, frames, ticks and deliveries are totals over every launch. The current game is still
    // read here, so it must exist, though it may already be closed.
    void Summary() const {
        out_ << "summary: played " << std::fixed << std::setprecision(1) << Played() << " s in "
             << Frames() << " frames (" << options_.fps << " fps), " << ticks_ << " SecondTick, "
             << delivered_ << " notifications delivered, " << game_->Backgrounds()
             << " trips to the background";
        if (relaunches_ > 0) {
            out_ << ", " << relaunches_ << (relaunches_ == 1 ? " relaunch" : " relaunches");
        }
        out_ << "\n";
        out_ << "data folder: " << game_->GetRuntime().GetStorage().PersistentDataPath() << "\n";
    }

private:
    void Do(const PressAction& a) {
        const auto button =
            Dovrak::Engine::Editable::ButtonTypeFromName(a.button).value_or(ButtonType::None);
        // Why a press changes nothing, told here because the game stays silent.
        if (const std::string why = game_->WhyPressIgnored(button); !why.empty()) {
            out_ << "    ignored: " << why << "\n";
        }
        // The parser accepts only names of the enumeration.
        refusedBy_.reset();
        // A reason returned by Press itself comes first; otherwise one the observer caught counts.
        // That works for notifications delivered before Press returns.
        if (const std::string refused = game_->Press(button); !refused.empty()) {
            out_ << "    refused: " << refused << "; nothing spent, now" << LevelLine() << "\n";
        } else if (refusedBy_) {
            out_ << "    refused by the game ("
                 << Dovrak::Engine::Core::NotificationName(*refusedBy_) << "); nothing spent, now"
                 << LevelLine() << "\n";
        }
    }
    void Do(const BackgroundAction& a) { game_->Background(a.seconds); }
    // The process ends (the game closes as a phone closes it, and saves), and
    // a new one boots on the same data folder that much later on the clock.
    void Do(const RelaunchAction& a) {
        // Taken from the old game's clock, so it has to be computed before that game goes. The
        // cast drops any part of the seconds finer than the clock's tick.
        const Platform::LocalTime later =
            game_->GetClock().Now() + std::chrono::duration_cast<Platform::LocalTime::duration>(
                                          std::chrono::duration<double>(a.seconds));
        // Both totals read the old game and already include earlier launches, so plain assignment
        // adds up: 20 s before plus 5 s in this launch gives 25 s.
        playedBefore_ = Played();
        framesBefore_ = Frames();
        game_->Close();
        // The old game is destroyed before the new one is made. Assigning the new one directly
        // would construct it while the old one was still alive on the same data folder.
        game_.reset();
        game_ = std::make_unique<HeadlessGame>(Options(later));
        ++relaunches_;
        booted_ = false;  // the new scene gets its screens (the hooks) too
        // Also puts the observer and, when tracing, the sound and vibration listeners on the new
        // game.
        if (std::string error; !Boot(error)) {
            out_ << "    relaunch: the scene data cannot be loaded: " << error << "\n";
        }
    }
    void Do(const ClockMoveAction& a) { game_->MoveClock(a.seconds); }
    void Do(const ClockSetAction& a) { game_->SetClock(a.time); }
    void Do(const NotifyAction& a) { game_->Notify(a.notification, a.ints); }
    void Do(const NotifyIntAction& a) { game_->NotifyInt(a.notification, a.value); }
    void Do(const AdAction& a) {
        if (const std::string why = game_->AnswerAd(a.answer); !why.empty()) {
            out_ << "    ignored: " << why << "\n";
        }
    }
    void Do(const ConsentAction& a) {
        if (const std::string why = game_->TapConsent(a.part); !why.empty()) {
            out_ << "    ignored: " << why << "\n";
        }
    }
    void Do(const TriviaAnswerAction& a) {
        const std::string answered = game_->AnswerTrivia(a.answer);
        out_ << "    trivia: " << answered << "\n";
    }
    void Do(const KeyAction& a) {
        namespace View = Scripts::ViewRelated;
        const Platform::Scene* scene = game_->GetRuntime().GetScene();
        const auto key = View::GameKeyFromName(a.key);
        // Without a scene or a known key nothing is pressed, and the action line printed by Act is
        // the only sign of it.
        if (scene == nullptr || !key) {
            return;
        }
        const View::KeyPress press = View::PressKey(game_->GetRuntime(), *scene, *key);
        out_ << "    key " << a.key << ": "
             << (press.pressed ? "pressed " + press.path : "refused, " + press.why) << "\n";
    }
    void Do(const ComfortAction& a) {
        auto* app = game_->App();
        auto* comfort =
            app == nullptr
                ? nullptr
                : app->GetScene().FindObjectOfType<Brawnex::Scripts::Comfort::ComfortController>();
        // No app, no comfort controller in the scene and a button the controller does not take all
        // end in the same message.
        if (comfort == nullptr || !comfort->Press(a.button)) {
            out_ << "    ignored: no comfort button " << a.button << " on this screen\n";
        }
    }
    void Do(const StoreAction& a) {
        Platform::SandboxStore* store = game_->Store();
        // "answer", "restore" and "latency" change the store's options; any other word is itself
        // the answer to a purchase that is waiting. The names must be ones the sandbox lookups
        // know, because their results are used directly.
        if (store == nullptr) {
            out_ << "    store: the game has no sandbox store\n";
        } else if (a.what == "answer") {
            store->Options().answer = *Platform::SandboxAnswerFromName(a.value);
        } else if (a.what == "restore") {
            store->Options().restore = *Platform::SandboxRestoreAnswerFromName(a.value);
        } else if (a.what == "latency") {
            store->Options().latencySeconds = a.seconds;
        } else if (!store->Answer(*Platform::SandboxAnswerFromName(a.what))) {
            out_ << "    store: no purchase waits for an answer\n";
        }
    }

    const RunOptions& options_;
    std::ostream& out_;
    // Each launch gets the same folder, seed and services, and only the clock differs, which is
    // how a relaunch finds the save of the launch before it. The initialisers must keep the order
    // in which HeadlessGameOptions declares its fields.
    HeadlessGameOptions Options(Platform::LocalTime start) const {
        return {.seed = options_.seed,
                .dataDir = options_.dataDir,
                .assets = options_.assets,
                .start = start,
                .servicesFile = options_.services,
                .locale = options_.locale};
    }
    // Play time and frames since the run began, over every launch.
    double Played() const { return playedBefore_ + game_->Played(); }
    // The launch's frames inside Boot are not play.
    std::uint64_t Frames() const {
        // With 300 frames from earlier launches, a frame count of 50 and 2 boot frames, this gives
        // 348.
        return framesBefore_ + game_->GetRuntime().GetTime().frameCount - game_->BootFrames();
    }

    // Held by pointer so that a relaunch can destroy the game and build another in its place.
    std::unique_ptr<HeadlessGame> game_;
    // Totals of the launches already ended; they change only on a relaunch.
    double playedBefore_ = 0;
    std::uint64_t framesBefore_ = 0;
    std::size_t relaunches_ = 0;
    std::size_t delivered_ = 0;
    std::size_t ticks_ = 0;
    std::optional<Notification> refusedBy_;  // a refused look sent during the press
    // The saveNoticeCount at which a notice was last printed.
    std::uint32_t noticesShown_ = 0;
    // True once this launch's main scene has been offered to the hook.
    bool booted_ = false;
};

}  // namespace

// The hook captures the options by reference, which is fine because it is used only during this
// call. The other overload prints the description but does not build the screens, so a caller with
// hooks of its own has to build them there.
int RunHeadless(const RunOptions& options, std::ostream& out, std::ostream& err) {
    RunHooks hooks;
    if (options.describe) {
        // The description reads the screen, so this run builds it.
        hooks.onBooted = [&options](Platform::Runtime& runtime, Platform::Scene& scene) {
            const auto built = Brawnex::Scripts::ViewRelated::BuildPlayScreen(
                runtime, scene, options.assets.value_or(""));
            return built ? std::string() : built.error().Text();
        };
    }
    return RunHeadless(options, out, err, hooks);
}

int RunHeadless(const RunOptions& options, std::ostream& out, std::ostream& err,
                const RunHooks& hooks) {
    // Bounded so that every run ends and plays at least a frame per second.
    if (!(options.fps >= kLowestFps && options.fps <= kHighestFps)) {
        err << "run: --fps must be from 1 to 1000, not " << options.fps << "\n";
        return 2;
    }
    // Written as "not within the range", like the test above, so that NaN is refused too: every
    // comparison with it is false. The lower limit on fps also keeps the frame time from dividing
    // by zero.
    if (!(options.seconds >= 0 && options.seconds <= kLongestSeconds)) {
        err << "run: --seconds must be from 0 to 315360000 (ten years), not " << options.seconds
            << "\n";
        return 2;
    }
    // Checked here because Boot stores the text in the preferences as it stands.
    if (options.notation && !Brawnex::Scripts::Comfort::NotationFromName(*options.notation)) {
        err << "run: --notation must be suffixes, scientific, engineering or long, not '"
            << EchoInput(*options.notation) << "'\n";
        return 2;
    }
    std::vector<TimedAction> actions;
    // The whole script is read and parsed before the folder is locked or a game is built, so a bad
    // script ends the run without touching the save.
    if (options.script) {
        const auto text = Platform::Storage::ReadAllText(*options.script);
        if (!text) {
            err << "run: cannot read script " << options.script->string() << "\n";
            return 2;
        }
        auto parsed = ParseScript(*text);
        if (!parsed) {
            // ParseScript sees only the text, so the path of the script is filled in here for the
            // message.
            Platform::Error error = parsed.error();
            error.where = options.script->string();
            err << error.Text() << "\n";
            return 2;
        }
        actions = std::move(parsed).value();
    }
    Platform::LocalTime start = Platform::SystemClock{}.Now();
    if (options.start) {
        const auto parsed = DateTimeUtility::ParseDateText(*options.start);
        if (!parsed) {
            err << "run: --start needs MM/dd/yyyy HH:mm:ss, not '" << EchoInput(*options.start)
                << "'\n";
            return 2;
        }
        start = *parsed;
    }
    // The system clock carries fractions of a second and --start does not; rounding down lets both
    // begin on a whole second.
    start = std::chrono::floor<std::chrono::seconds>(start);

    // Held until the run ends, so no other game writes this folder's save
    // meanwhile. An empty folder is a fresh private one that the runtime makes
    // with mkdtemp: nobody else can hold it, and locking "" would lock a file
    // of the working directory that every such run shares.
    std::string lockError;
    // Declared before the session, so it is destroyed after it and the folder stays locked until
    // the game is gone.
    std::unique_ptr<Platform::DataFolderLock> lock;
    if (!options.dataDir.empty()) {
        lock = Platform::DataFolderLock::Acquire(options.dataDir, lockError);
    }
    if (!options.dataDir.empty() && !lock) {
        err << "run: " << lockError << "\n";
        return 3;
    }
    Session session(options, start, out);
    if (std::string error; !session.Boot(error)) {
        err << "run: the scene data cannot be loaded: " << error << "\n";
        return 2;
    }
    // Runs the hook at once if the main scene is already up; otherwise the calls in the loop do it
    // later.
    if (const std::string error = session.BootedHook(hooks); !error.empty()) {
        err << "run: " << error << "\n";
        return 2;
    }

    const double dt = 1.0 / options.fps;
    // Rounded, not truncated: 0.29 s at 100 fps multiplies to slightly less than 29 and would lose
    // a frame.
    const auto frames = static_cast<std::uint64_t>(std::llround(options.seconds * options.fps));
    // Without a given interval, a twentieth of the run but at least one second: a 10 s run reports
    // each second, a 600 s run every 30 s.
    const double every =
        options.progressEvery > 0 ? options.progressEvery : std::max(1.0, options.seconds / 20.0);
    out << "brawnex headless: " << options.seconds << " s at " << options.fps
        << " fps, clock starts " << DateTimeUtility::ToDateText(start) << "\n";
    std::size_t next = 0;
    double nextProgress = every;
    for (std::uint64_t f = 0; f < frames; ++f) {
        // Computed from the frame number, because adding dt up over a long run would gather
        // rounding errors.
        const double now = static_cast<double>(f) * dt;
        // An action runs before the first frame that starts at or after its time: at 30 fps, one
        // set for 0.05 s runs before the frame at 0.067 s. The small margin absorbs rounding. The
        // list must be in order of time, since an action not yet due holds back those behind it.
        while (next < actions.size() && actions[next].at <= now + 1e-9) {
            session.Act(actions[next++].action);
        }
        // A relaunch's scene gets the hooks before its first frame, as the first one did.
        if (const std::string error = session.BootedHook(hooks); !error.empty()) {
            err << "run: " << error << "\n";
            return 2;
        }
        session.Frame(dt);
        // Asked again because the frame just run may have brought up the main scene.
        if (const std::string error = session.BootedHook(hooks); !error.empty()) {
            err << "run: " << error << "\n";
            return 2;
        }
        const double played = static_cast<double>(f + 1) * dt;
        // At most one line per frame; an interval shorter than a frame gives one line for each
        // frame.
        if (played + 1e-9 >= nextProgress) {
            session.Progress();
            nextProgress += every;
        }
    }
    // Actions set later than the start of the last frame run here with no frame after them. In a
    // 10 s run that includes one set for 10 s, and in a run of 0 s the entire script.
    while (next < actions.size()) {
        session.Act(actions[next++].action);
    }
    // No hook counts as success. The hook and the description both need the scene as play left it,
    // so they come before Close.
    const bool finished = !hooks.beforeClose || hooks.beforeClose(session.GetRuntime());
    if (options.describe && session.GetRuntime().GetScene() != nullptr) {
        out << Brawnex::Scripts::Comfort::DescribeScreen(*session.GetRuntime().GetScene());
    }
    session.Close();
    session.Summary();
    return finished ? 0 : 1;
}

}  // namespace Brawnex::Cli
