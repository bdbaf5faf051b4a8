// The chart of a run: gnuplot (a separate program, pngcairo terminal) draws
// "chart.png" from "timeline.csv" with a script the simulator writes next to
// them ("chart.gp"). Without gnuplot the CSV files stand alone.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "apps/cli/sim/Recorder.hpp"

namespace Brawnex::Cli::Sim {

// The gnuplot script for a timeline in `dir`; paths are written quoted, so a
// folder whose name has a quote or a control character is refused (empty).
std::string ChartScript(const std::filesystem::path& dir, const std::vector<Milestone>& milestones,
                        const std::string& title);

// Writes the script and runs gnuplot on it; false with the reason when the
// chart could not be drawn (gnuplot missing, a refused folder name, a failure).
bool DrawChart(const std::filesystem::path& dir, const std::vector<Milestone>& milestones,
               const std::string& title, std::string& message);

}  // namespace Brawnex::Cli::Sim
