// Runs the simulations of a `sim` command, in parallel when asked.
#include "apps/cli/sim/SimCommand.hpp"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <ostream>
#include <thread>

#include "apps/cli/Script.hpp"
#include "apps/cli/sim/Simulation.hpp"
#include "apps/cli/sim/Strategy.hpp"
#include "idle_engine/DateTimeUtility.hpp"

namespace Brawnex::Cli {

// Turns the options into one run per pair of strategy and seed, plays the runs on a small pool of
// threads and combines their results. The options are checked first, and a bad one returns 2
// before any run starts. Workers draw indexes from a shared atomic counter and write to the
// matching slot of the results. Once the threads are joined, the summaries come out in list order,
// whichever run finished first.
int RunSimCommand(const SimCommandOptions& options, std::ostream& out, std::ostream& err) {
    std::vector<std::string> strategies;
    for (const std::string& name : options.strategies) {
        if (name == "all") {
            for (std::string_view n : Sim::StrategyNames()) {
                strategies.emplace_back(n);
            }
        } else if (Sim::MakeStrategy(name) == nullptr) {
            err << "sim: unknown strategy '" << EchoInput(name)
                << "' (greedy, casual, idle, all)\n";
            return 2;
        } else {
            strategies.push_back(name);
        }
    }
    if (strategies.empty() || options.seeds.empty()) {
        err << "sim: no strategy or no seed to run\n";
        return 2;
    }
    // Written as a negation so that NaN is refused too.
    if (!(options.hours > 0) || options.hours > 24 * 365) {
        err << "sim: --hours must be above 0 and at most 8760 (a year), not " << options.hours
            << "\n";
        return 2;
    }
    const auto start = Dovrak::IdleGameEngine::DateTimeUtility::ParseDateText(options.start);
    if (!start) {
        err << "sim: --start needs MM/dd/yyyy HH:mm:ss, not '" << EchoInput(options.start) << "'\n";
        return 2;
    }

    std::vector<Sim::SimulationOptions> runs;
    // Two strategies with three seeds make six runs, each with a folder such as greedy-seed7; a
    // single run uses the output folder itself.
    const bool several = strategies.size() * options.seeds.size() > 1;
    for (const std::string& strategy : strategies) {
        for (const std::uint64_t seed : options.seeds) {
            Sim::SimulationOptions run;
            run.strategy = strategy;
            run.seed = seed;
            run.hours = options.hours;
            run.assets = options.assets;
            run.start = std::chrono::floor<std::chrono::seconds>(*start);
            run.chart = options.chart;
            run.out =
                several ? options.out / (strategy + "-seed" + std::to_string(seed)) : options.out;
            runs.push_back(std::move(run));
        }
    }

    // Each game lives on one thread from boot to close; runs share nothing
    // but the progress stream.
    std::mutex progressLock;
    // Sized before the threads start, so that no slot moves while they write.
    std::vector<Sim::SimulationResult> results(runs.size());
    std::atomic<std::size_t> next{0};
    const auto worker = [&] {
        for (std::size_t i = next++; i < runs.size(); i = next++) {
            if (options.progress) {
                runs[i].progress = &err;
                runs[i].progressLock = &progressLock;
            }
            results[i] = Sim::RunSimulation(runs[i]);
        }
    };
    // 0 jobs become 1, and 8 jobs for 3 runs become 3. The upper bound is at least 1 because empty
    // lists were refused above.
    const unsigned jobs = std::clamp<unsigned>(options.jobs, 1, static_cast<unsigned>(runs.size()));
    std::vector<std::thread> threads;
    // Counts from 1 because the calling thread works as well.
    for (unsigned j = 1; j < jobs; ++j) {
        threads.emplace_back(worker);
    }
    worker();
    for (std::thread& t : threads) {
        t.join();
    }

    int code = 0;
    for (const Sim::SimulationResult& r : results) {
        // RunSimulation puts the error into its summary unless it returned early, so only an empty
        // summary needs this line.
        if (!r.error.empty() && r.summary.empty()) {
            err << "sim: " << r.error << "\n";
        }
        out << r.summary;
        // The highest code wins: 0, 3 and 4 give 4.
        code = std::max(code, r.exitCode);
    }
    return code;
}

}  // namespace Brawnex::Cli
