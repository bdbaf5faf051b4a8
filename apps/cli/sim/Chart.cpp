// gnuplot behind the simulator's chart: no shell, the program and the script's
// path as separate arguments.
#include "apps/cli/sim/Chart.hpp"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <sstream>

extern char** environ;

namespace Brawnex::Cli::Sim {
namespace {

// Inside gnuplot's single quotes nothing is special but the quote itself.
bool Quotable(const std::string& text) {
    return std::none_of(text.begin(), text.end(), [](char c) {
        return c == '\'' || static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
}

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

}  // namespace

std::string ChartScript(const std::filesystem::path& dir, const std::vector<Milestone>& milestones,
                        const std::string& title) {
    const std::string folder = std::filesystem::absolute(dir).lexically_normal().string();
    if (!Quotable(folder) || !Quotable(title)) {
        return {};
    }
    const std::string csv = Quoted(folder + "/timeline.csv");
    std::ostringstream gp;
    gp << "# Drawn by brawnex-cli sim; run again with: gnuplot chart.gp\n"
       << "set terminal pngcairo size 1400,860 font 'DejaVu Sans,11'\n"
       << "set output " << Quoted(folder + "/chart.png") << "\n"
       << "set datafile separator ','\n"
       << "set title " << Quoted(title)
       << "\n"
       // Milestones come seconds, minutes and hours apart: time runs on a log
       // scale too, from the first seconds to the end of the run.
       << "set xlabel 'simulated time (log scale)'\n"
       << "set logscale x\n"
       << "set xtics ('10 s' 10/3600.0, '1 min' 1/60.0, '10 min' 1/6.0, '1 h' 1, '3 h' 3, "
          "'6 h' 6, '1 d' 24, '3 d' 72, '7 d' 168, '30 d' 720)\n"
       << "set ylabel 'amount (log scale)'\n"
       << "set logscale y\n"
       << "set format y '10^{%L}'\n"
       << "set grid xtics ytics lc rgb '#dddddd'\n"
       << "set key outside right top\n"
       << "set xrange [5/3600.0:*]\n"
       << "set autoscale xfixmax\n";
    // Milestones: a dashed line each, named along it.
    // In order of time, so that neighbours take different heights.
    std::vector<Milestone> reached;
    std::copy_if(milestones.begin(), milestones.end(), std::back_inserter(reached),
                 [](const Milestone& m) { return m.at.has_value(); });
    std::stable_sort(reached.begin(), reached.end(),
                     [](const Milestone& a, const Milestone& b) { return *a.at < *b.at; });
    int n = 0;
    for (const Milestone& m : reached) {
        if (!Quotable(m.name)) {
            continue;
        }
        const double hours = std::max(*m.at, 5.0) / 3600.0;
        // Names at four heights in turn, so neighbours do not write over each other.
        const double height = 0.02 + 0.24 * (n % 4);
        gp << "set arrow from " << hours << ", graph 0 to " << hours
           << ", graph 1 nohead dt 3 lc rgb '#999999'\n"
           << "set label " << ++n << " " << Quoted(m.name) << " at " << hours << ", graph "
           << height << " rotate by 90 left font ',8' tc rgb '#555555'\n";
    }
    // Zero cannot sit on a log scale: such points are left out (1/0).
    const auto col = [](int c) {
        return "($" + std::to_string(c) + " > 0 ? $" + std::to_string(c) + " : 1/0)";
    };
    gp << "plot " << csv << " every ::1 using 2:" << col(5)
       << " with lines lw 2 title 'stamina (energy)', \\\n"
       << "     '' every ::1 using 2:" << col(6) << " with lines lw 2 title 'rate /s', \\\n"
       << "     '' every ::1 using 2:" << col(7) << " with lines lw 2 title 'weight (lb)', \\\n"
       << "     '' every ::1 using 2:" << col(8) << " with lines title 'muscle (lb)', \\\n"
       << "     '' every ::1 using 2:" << col(10) << " with lines title 'diamonds', \\\n"
       << "     '' every ::1 using 2:" << col(11) << " with lines title 'hydration', \\\n"
       << "     '' every ::1 using 2:" << col(12) << " with lines title 'purchases'\n";
    return gp.str();
}

bool DrawChart(const std::filesystem::path& dir, const std::vector<Milestone>& milestones,
               const std::string& title, std::string& message) {
    const std::string script = ChartScript(dir, milestones, title);
    if (script.empty()) {
        message = "no chart: the folder name has a quote or a control character";
        return false;
    }
    const std::string scriptPath = (dir / "chart.gp").string();
    {
        std::ofstream out(scriptPath, std::ios::binary);
        out << script;
        if (!out.flush()) {
            message = "no chart: cannot write " + scriptPath;
            return false;
        }
    }
    std::string program = "gnuplot";
    std::vector<char*> argv{program.data(), const_cast<char*>(scriptPath.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawnp looks gnuplot up on PATH; nothing goes through a shell.
    if (const int rc = posix_spawnp(&pid, "gnuplot", nullptr, nullptr, argv.data(), environ);
        rc != 0) {
        message = "no chart: gnuplot cannot be started (install gnuplot-nox; scripts/setup does)";
        return false;
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) {
            message = "no chart: lost track of gnuplot";
            return false;
        }
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        message =
            WIFEXITED(status) && WEXITSTATUS(status) == 127
                ? "no chart: gnuplot is not installed (install gnuplot-nox; scripts/setup does)"
                : "no chart: gnuplot failed on " + scriptPath;
        return false;
    }
    message = "chart: " + (dir / "chart.png").string();
    return true;
}

}  // namespace Brawnex::Cli::Sim
