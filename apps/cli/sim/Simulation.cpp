// The simulator's loop: frames, the strategy's turn, the records, dead ends.
#include "apps/cli/sim/Simulation.hpp"

#include <chrono>
#include <cmath>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "apps/cli/HeadlessGame.hpp"
#include "apps/cli/sim/Chart.hpp"
#include "apps/cli/sim/Player.hpp"
#include "apps/cli/sim/Strategy.hpp"
#include "apps/cli/sim/TutorialFollower.hpp"
#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "platform/core/Log.hpp"

namespace Brawnex::Cli::Sim {
namespace {

// Plays one game from boot to close and returns its records, exit code and summary text. Each turn
// of the main loop runs a second of frames, moves the player's clock on, lets the strategy act and
// then records; an absence jumps ahead in one step. The counter of whole seconds drives the clock,
// the timeline rows and the progress lines. After the loop the game is closed before the files are
// written and the summary is put together.
constexpr int kFramesPerSecond = 60;
constexpr std::int64_t kSecondsPerRow = 60;

// Nothing to buy, no income and nothing that will change it: the player can
// only wait forever. Production is the only income (taps, weeks, time travel
// and the time away all pay multiples of the rate).
bool IsDeadEnd(const Player& player) {
    if (static_cast<double>(player.Rate()) > 0 || player.DrinkAffordable() ||
        player.WeekReadyToClaim() || player.MuscleGameOpenable()) {
        return false;
    }
    for (const Offer& offer : player.Offers()) {
        if (offer.affordable) {
            return false;
        }
    }
    return true;
}

// The short form of an amount, as the screen shows it.
std::string Short(IdleCurrency amount) {
    return amount.ToShortString("#.##");
}

// The figures come from the row, but the exercise and the offers are read from the player during
// the call, so the row should be a fresh one.
std::string StateLine(const Player& player, const TimelineRow& row) {
    std::ostringstream s;
    s << "mode=" << row.mode << " stamina=" << Short(row.stamina) << " rate=" << Short(row.rate)
      << "/s weight=" << std::fixed << std::setprecision(2) << row.weight
      << " muscle=" << row.muscle << " week=" << row.week << " diamonds=" << Short(row.diamonds)
      << " hydration=" << std::setprecision(0) << row.hydration << " purchases=" << row.purchases
      << " unlocked=" << row.exercisesUnlocked
      << " exercise=" << ExerciseName(player.CurrentExercise())
      << (player.IsExercising() ? "(on)" : "(off)");
    // Held in a variable because the pointer to the cheapest offer points into it.
    const std::vector<Offer> offers = player.Offers();
    const Offer* cheapest = nullptr;
    for (const Offer& offer : offers) {
        if (cheapest == nullptr || offer.price < cheapest->price) {
            cheapest = &offer;
        }
    }
    if (cheapest != nullptr) {
        s << " cheapest offer=" << Short(cheapest->price);
    }
    return s.str();
}

}  // namespace

// Bad options or unloadable scene data return early with code 2 and an empty summary, which tells
// RunSimCommand to print the error itself.
SimulationResult RunSimulation(const SimulationOptions& options) {
    SimulationResult result;
    const auto wallStart = std::chrono::steady_clock::now();
    auto strategy = MakeStrategy(options.strategy);
    // The negated comparison catches NaN; the finite test stops infinity, which has no whole
    // number of seconds.
    if (strategy == nullptr || !(options.hours > 0) || !std::isfinite(options.hours)) {
        result.exitCode = 2;
        result.error = strategy == nullptr ? "unknown strategy '" + options.strategy + "'"
                                           : "--hours must be above 0";
        return result;
    }
    // The game's debug messages are for developers at a desk; a run keeps the
    // platform's problems (bad scene data and the like) for its summary.
    const auto previousDebug = Dovrak::Utilities::D::SetSink(
        [](Dovrak::Utilities::DebugLevel, std::string_view, std::string_view) {});
    // Declared before the log sink, which refers to it, and therefore destroyed after it. The list
    // stops at 20 messages.
    std::vector<std::string> problems;
    Platform::ScopedLogSink logSink([&problems](Platform::LogLevel level, std::string_view text) {
        if (level != Platform::LogLevel::Info && problems.size() < 20) {
            problems.emplace_back(text);
        }
    });

    std::error_code ec;
    std::filesystem::create_directories(options.out, ec);
    // Must come before the game is given this folder, since the save lives in it.
    std::filesystem::remove_all(options.out / "data", ec);  // a new player every run
    HeadlessGame game(HeadlessGameOptions{.seed = options.seed,
                                          .dataDir = options.out / "data",
                                          .assets = options.assets,
                                          .start = options.start});
    if (std::string error; !game.Boot(error)) {
        // Unlike the scoped log sink, this one has to be put back by hand on each way out from
        // here on.
        Dovrak::Utilities::D::SetSink(previousDebug);
        result.exitCode = 2;
        result.error = "the scene data cannot be loaded: " + error;
        return result;
    }
    Player player(game, options.seed);
    TutorialFollower tutorial;
    // Gives the follower its app and the notifications to watch, so it comes before the observer
    // that feeds it.
    tutorial.Attach(*game.App());
    Recorder& recorder = result.recorder;
    game.SetObserver([&](HeadlessGame::Notification n, const auto*, int) {
        tutorial.Observe(n);
        if (n == HeadlessGame::Notification::MuscleGameUnlocked) {
            player.NoteMuscleGameOpened();
            recorder.MuscleGameOpened(player.Now());
        }
    });
    // Listing before the first second puts unreached milestones into the records too.
    recorder.ListMilestones(player);

    // Half an hour gives 1800. Less than half a second rounds to 0, and the loop is skipped.
    const auto total = static_cast<std::int64_t>(std::llround(options.hours * 3600));
    const double dt = 1.0 / kFramesPerSecond;
    // At most about ten lines, and no more than one per simulated hour: 24 hours give a step of
    // 8640 seconds, 5 hours one of 3600 instead of 1800.
    const std::int64_t progressEvery = std::max<std::int64_t>(3600, total / 10);
    std::int64_t now = 0;
    std::string deadEndState;
    const auto progress = [&](std::int64_t second) {
        if (options.progress == nullptr || second % progressEvery != 0) {
            return;
        }
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        // Starts without a mutex and takes one only if it was given; it is then held until the
        // whole line is out.
        std::unique_lock<std::mutex> lock;
        if (options.progressLock != nullptr) {
            lock = std::unique_lock(*options.progressLock);
        }
        *options.progress << "sim " << options.strategy << " seed " << options.seed << ": "
                          << std::fixed << std::setprecision(1) << second / 3600.0 << "/"
                          << options.hours << " h simulated, " << wall << " s wall\n";
    };

    while (now < total) {
        if (options.beforeSecond) {
            options.beforeSecond(game, player, static_cast<double>(now));
        }
        for (int f = 0; f < kFramesPerSecond; ++f) {
            game.Frame(dt);
        }
        // The second counts as over before the strategy acts, so its taps and the milestones
        // polled below carry the new time.
        ++now;
        player.SetNow(static_cast<double>(now));
        if (player.CanAct()) {
            strategy->Play(player, tutorial);
        }
        recorder.ListMilestones(player);  // the first choice of client may bring its own
        // Polling after the listing lets a new client's names enter in list order, not in the
        // order they are reached.
        recorder.Poll(player);
        if (now % kSecondsPerRow == 0) {
            recorder.Add(recorder.Row(player, now / kSecondsPerRow, false));
            progress(now);
            // Checked once a minute, right after the row is stored, because the state line uses
            // that row.
            if (IsDeadEnd(player)) {
                result.deadEnd = true;
                // Turned into text while the game is still open; the summary is written after
                // Close.
                deadEndState = StateLine(player, recorder.Rows().back());
                // Leaves the loop before a pending absence is looked at.
                break;
            }
        }
        if (const auto away = player.TakeAwayRequest()) {
            // A request for 0.3 seconds becomes 1, and one for 10800 with 4000 left becomes 4000.
            // With nothing left it is 0, so the counter cannot pass the total.
            const auto seconds =
                std::min(total - now, std::max<std::int64_t>(1, std::llround(*away)));
            // The screen is off: the rows of the absence show the state as left.
            for (std::int64_t m = now / kSecondsPerRow + 1; m * kSecondsPerRow <= now + seconds;
                 ++m) {
                recorder.Add(recorder.Row(player, m, true));
                progress(m * kSecondsPerRow);
            }
            if (options.aroundAbsence) {
                options.aroundAbsence(game, player, false);
            }
            game.Background(static_cast<double>(seconds));
            now += seconds;
            player.SetNow(static_cast<double>(now));
            if (options.aroundAbsence) {
                options.aroundAbsence(game, player, true);
            }
            // Milestones that came about during the absence get the time of the return.
            recorder.Poll(player);
        }
    }
    game.Close();
    Dovrak::Utilities::D::SetSink(previousDebug);

    // Less than the hours asked for when a dead end ended the loop.
    result.simulatedSeconds = static_cast<double>(now);
    result.actions = player.Actions();
    result.refusedActions = player.RefusedActions();

    // The summary: what was reached and when, then where the run ended.
    std::ostringstream s;
    s << "sim " << options.strategy << " seed " << options.seed << ": "
      << FormatDuration(result.simulatedSeconds) << " simulated (" << std::fixed
      << std::setprecision(1) << options.hours << " h asked)";
    std::string fileMessage;
    if (options.writeFiles) {
        std::string error;
        // If the timeline fails, the milestones are not tried, and the error names the timeline.
        // The chart is drawn only when both files were written.
        if (!recorder.WriteTimeline(options.out / "timeline.csv", error) ||
            !recorder.WriteMilestones(options.out / "milestones.csv", error)) {
            result.exitCode = 4;
            result.error = error;
        } else if (options.chart) {
            std::ostringstream title;
            title << "Brawnex: " << options.strategy << ", seed " << options.seed << ", "
                  << FormatDuration(result.simulatedSeconds);
            DrawChart(options.out, recorder.Milestones(), title.str(), fileMessage);
        }
    }
    // Measured after the files and the chart, so their time is included.
    result.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    // 3600 simulated seconds in 2 seconds of wall time show as 1800x; the lower bound prevents a
    // division by zero.
    s << " in " << std::setprecision(2) << result.wallSeconds << " s wall (" << std::setprecision(0)
      << result.simulatedSeconds / std::max(1e-9, result.wallSeconds) << "x)\n";
    s << "  milestones:\n";
    for (const Milestone& m : recorder.Milestones()) {
        s << "    " << std::left << std::setw(24) << m.name
          << (m.at ? FormatDuration(*m.at) : std::string("-")) << "\n";
    }
    // A run shorter than a minute has no row and so no end line.
    if (!recorder.Rows().empty()) {
        s << "  end: " << StateLine(player, recorder.Rows().back()) << "\n";
    }
    s << "  actions: " << result.actions << " taps";
    if (result.refusedActions > 0) {
        s << ", " << result.refusedActions << " refused (paused)";
    }
    s << "\n";
    if (result.deadEnd) {
        s << "  DEAD END at " << FormatDuration(result.simulatedSeconds)
          << ": nothing affordable, no income, nothing that will change it\n"
          << "    " << deadEndState << "\n";
        // Set after the files were written, so a dead end yields 3 even if writing had given 4;
        // the error text is still printed below.
        result.exitCode = 3;
    }
    for (const std::string& problem : problems) {
        s << "  game log: " << problem << "\n";
    }
    if (options.writeFiles) {
        s << "  files: " << (options.out / "timeline.csv").string() << ", "
          << (options.out / "milestones.csv").string() << "\n";
        if (!fileMessage.empty()) {
            s << "  " << fileMessage << "\n";
        }
    }
    if (!result.error.empty()) {
        s << "  error: " << result.error << "\n";
    }
    result.summary = s.str();
    return result;
}

}  // namespace Brawnex::Cli::Sim
