// brawnex-cli: the game without a window, for tests, balance and servers.
#include <CLI/CLI.hpp>
#include <iostream>

#include "apps/cli/AnalyticsCommand.hpp"
#include "apps/cli/AudioCommand.hpp"
#include "apps/cli/HeadlessRun.hpp"
#include "apps/cli/NotificationsCommand.hpp"
#include "apps/cli/SaveTool.hpp"
#include "apps/cli/ScreenGallery.hpp"
#include "apps/cli/Screenshot.hpp"
#include "apps/cli/ServicesCommand.hpp"
#include "apps/cli/StatisticsCommand.hpp"
#include "apps/cli/Version.hpp"
#include "apps/cli/WalkThrough.hpp"
#include "apps/cli/sim/SimCommand.hpp"

// Gives each subcommand its own options struct, binds the fields to flags, parses once, then hands
// the filled struct to the one handler whose subcommand was named. CLI11 keeps references to the
// bound fields and writes them while parsing, so each struct has to live in this scope until the
// parse is over. The handler's return value becomes the exit code of the process.
int main(int argc, char** argv) {
    // Set up the command line.
    CLI::App cli{"Brawnex headless tools"};
    cli.set_version_flag("--version", std::string("brawnex-cli ") + Brawnex::Cli::kVersion);
    // Exactly one subcommand must be given: none, or two at once, is a parse error. The dispatch
    // at the end relies on this, as it tests one command after another and returns at the first
    // match.
    cli.require_subcommand(1);

    Brawnex::Cli::RunOptions run;
    CLI::App* runCommand = cli.add_subcommand("run", "Play the game headless for a while");
    // The upper bound is ten years of 365 days: 10 * 365 * 86400 = 315360000 seconds.
    // capture_default_str copies the field's value at the moment of this call into the help text,
    // so a default has to be set before its option is added.
    runCommand->add_option("--seconds", run.seconds, "Seconds of play, 0 to 315360000 (ten years)")
        ->capture_default_str();
    runCommand->add_option("--fps", run.fps, "Frames per second of play, 1 to 1000")
        ->capture_default_str();
    // ExistingFile is tested during the parse, so a mistyped path ends the program with a usage
    // error before the game starts.
    runCommand->add_option("--script", run.script, "File of timed actions")
        ->check(CLI::ExistingFile);
    runCommand->add_flag("--trace", run.trace, "Print every notification delivered");
    runCommand->add_flag("--describe", run.describe,
                         "At the end, the screen in words: balances, gauges, pop-up, buttons");
    runCommand->add_option("--data-dir", run.dataDir, "Folder for the save and preferences")
        ->capture_default_str();
    runCommand->add_option("--seed", run.seed, "Seed of the random source")->capture_default_str();
    runCommand->add_option("--start", run.start, "Wall-clock start, MM/dd/yyyy HH:mm:ss");
    runCommand->add_option("--every", run.progressEvery, "Seconds between progress lines");
    runCommand
        ->add_option("--assets", run.assets, "Folder of scene data (default: the build's assets)")
        ->check(CLI::ExistingDirectory);
    runCommand->add_option("--services", run.services,
                           "File of service keys (default: services.json in the data folder)");
    runCommand->add_option("--locale", run.locale,
                           "The device locale's region, such as DE (default: none)");
    runCommand->add_option("--notation", run.notation,
                           "Numbers as suffixes, scientific, engineering or long (stored in the "
                           "preferences, as the settings pop-up stores it)");

    Brawnex::Cli::SimCommandOptions sim;
    CLI::App* simCommand =
        cli.add_subcommand("sim", "Simulate a scripted player over hours or days, for balance");
    // The delimiter splits one argument into several values: "--strategy greedy,idle" arrives as
    // two entries, not as one name with a comma in it. The seeds below work the same way.
    simCommand
        ->add_option("--strategy", sim.strategies,
                     "greedy, casual, idle or all; several with commas")
        ->delimiter(',')
        ->capture_default_str();
    // 8760 hours is one year of 365 days (365 * 24).
    simCommand->add_option("--hours", sim.hours, "Simulated hours, above 0 and at most 8760")
        ->capture_default_str();
    simCommand->add_option("--seed", sim.seeds, "Seed of the run; several with commas")
        ->delimiter(',')
        ->capture_default_str();
    simCommand->add_option("--out", sim.out, "Folder of the run's files")->capture_default_str();
    simCommand->add_option("--jobs", sim.jobs, "Runs side by side")->capture_default_str();
    simCommand->add_option("--start", sim.start, "Wall-clock start, MM/dd/yyyy HH:mm:ss")
        ->capture_default_str();
    simCommand
        ->add_option("--assets", sim.assets, "Folder of scene data (default: the build's assets)")
        ->check(CLI::ExistingDirectory);
    // The leading "!" makes this a negated flag: giving --no-chart stores false in sim.chart, and
    // leaving it out keeps the value the struct started with. --quiet turns off sim.progress in
    // the same way.
    simCommand->add_flag("!--no-chart", sim.chart, "Write the CSV files only");
    simCommand->add_flag("!--quiet", sim.progress, "No progress lines on standard error");

    Brawnex::Cli::ScreenshotOptions shot;
    // Must stay ahead of the --seconds option below, which records this 3 as the default shown in
    // the help.
    shot.run.seconds = 3;
    CLI::App* shotCommand =
        cli.add_subcommand("screenshot", "Play headless, then draw the screen into a PNG");
    // The screenshot command has two modes sharing one set of flags. The gallery gets its folder
    // and screen names from its own options here; the size and the assets folder are bound to shot
    // and copied over just before the gallery runs.
    Brawnex::Cli::ScreenGalleryOptions gallery;
    bool shootAll = false;
    // Both option pointers are kept because later options refer to them, and because the dispatch
    // asks whether --out was really given.
    CLI::Option* outOption = shotCommand->add_option("--out", shot.out, "PNG file to write");
    CLI::Option* allOption = shotCommand->add_flag(
        "--all", shootAll, "Every screen and pop-up into --out-dir, with an index.md gallery");
    // One picture or all of them: "--all --out a.png" is refused by the parser.
    allOption->excludes(outOption);
    // needs() refuses --out-dir without --all. The default folder does not count as giving the
    // option, so a plain "screenshot --out a.png" still parses.
    shotCommand->add_option("--out-dir", gallery.outDir, "With --all: folder of the pictures")
        ->needs(allOption)
        ->capture_default_str();
    shotCommand->add_option("--only", gallery.only, "With --all: only these screens, by name")
        ->needs(allOption)
        ->delimiter(',');
    shotCommand
        ->add_option("--seconds", shot.run.seconds,
                     "Seconds of play before the picture, 0 to 315360000 (ten years)")
        ->capture_default_str();
    shotCommand->add_option("--script", shot.run.script, "File of timed actions")
        ->check(CLI::ExistingFile);
    shotCommand->add_option("--start", shot.run.start, "Wall-clock start, MM/dd/yyyy HH:mm:ss");
    shotCommand->add_option("--data-dir", shot.run.dataDir, "Folder for the save and preferences")
        ->capture_default_str();
    shotCommand->add_option("--seed", shot.run.seed, "Seed of the random source");
    shotCommand->add_option("--locale", shot.run.locale,
                            "The device locale's region, such as DE (default: none)");
    shotCommand->add_option("--notation", shot.run.notation,
                            "Numbers as suffixes, scientific, engineering or long (stored in the "
                            "preferences, as the settings pop-up stores it)");
    shotCommand
        ->add_option("--layout", shot.layout,
                     "Draw this UI layout file instead of the game's screens")
        ->check(CLI::ExistingFile);
    shotCommand->add_option("--width", shot.width, "Width of the PNG")->capture_default_str();
    shotCommand->add_option("--height", shot.height, "Height of the PNG")->capture_default_str();
    shotCommand
        ->add_option("--assets", shot.run.assets,
                     "Folder of scene data (default: the build's assets)")
        ->check(CLI::ExistingDirectory);

    // Only four fields can be set from the command line. The steps table and the tamper hook have
    // no flags and stay empty, so the walk uses the game's own table and opens each pop-up
    // unaltered.
    Brawnex::Cli::WalkThroughOptions walk;
    CLI::App* walkCommand = cli.add_subcommand(
        "walkthrough", "Open and close every pop-up of both games by clicks, as a player");
    walkCommand->add_option("--data-dir", walk.dataDir,
                            "Folder for the steps' data folders (default: a scratch folder)");
    // Takes names from the steps table, as in "--only settings,store". It can be combined with
    // --skip: adding "--skip store" leaves just the settings step.
    walkCommand->add_option("--only", walk.only, "Only these steps, by name")->delimiter(',');
    walkCommand->add_option("--skip", walk.skip, "All steps but these, by name")->delimiter(',');
    walkCommand
        ->add_option("--assets", walk.assets, "Folder of scene data (default: the build's assets)")
        ->check(CLI::ExistingDirectory);

    Brawnex::Cli::SaveToolOptions save;
    CLI::App* saveCommand = cli.add_subcommand("save", "Check, show, export or import a save");
    // The save command needs one action of its own, so a bare "save" is a parse error and the tool
    // is not started without an action.
    saveCommand->require_subcommand(1);
    // These three actions take the same arguments and differ only in name, so they are built in a
    // loop and all bind to the one save struct. They cannot overwrite each other's values, since
    // only one of them can be given.
    for (const auto& [name, help] :
         {std::pair{"check", "Does the save load? The first bad key path when not"},
          std::pair{"show", "A readable summary of the save"},
          std::pair{"export", "The whole save as one line of text"}}) {
        CLI::App* action = saveCommand->add_subcommand(name, help);
        action->add_option("--data-dir", save.dataDir, "Folder of the save")->capture_default_str();
        action->add_option("file", save.file, "A save file instead of the folder's")
            ->check(CLI::ExistingFile);
        // CLI11 runs this callback during the parse, so the action is set before the dispatch:
        // "save show" stores "show". The name is copied into the lambda because the loop's own
        // binding is gone by then; save is captured by reference, as it outlives the parse.
        action->callback([&save, name = std::string(name)] { save.action = name; });
    }
    // Kept out of the loop because its argument differs: the text is required, and it has no
    // ExistingFile check because it may be the exported line itself and not a path.
    CLI::App* importAction =
        saveCommand->add_subcommand("import", "Replace the save with an exported line");
    importAction->add_option("--data-dir", save.dataDir, "Folder of the save")
        ->capture_default_str();
    importAction->add_option("text", save.text, "The exported line, or a file holding it")
        ->required();
    importAction->callback([&save] { save.action = "import"; });

    Brawnex::Cli::NotificationsOptions notes;
    CLI::App* notesCommand = cli.add_subcommand(
        "notifications", "Print which controllers hear each notification, in delivery order");
    // Without leading dashes this is a positional argument: the names follow the command directly.
    notesCommand->add_option("names", notes.names, "Only these notifications, by name");
    notesCommand
        ->add_option("--assets", notes.assets, "Folder of scene data (default: the build's assets)")
        ->check(CLI::ExistingDirectory);

    Brawnex::Cli::AudioOptions audio;
    CLI::App* audioCommand =
        cli.add_subcommand("audio", "Write every synthesised sound as a WAV file");
    // required() binds only when the audio command is chosen, so the other commands run without an
    // --out.
    audioCommand->add_option("--out", audio.out, "Folder of the WAV files")->required();

    Brawnex::Cli::ServicesOptions services;
    CLI::App* servicesCommand = cli.add_subcommand(
        "services", "Say which service keys are set; --init-test writes random test keys");
    servicesCommand->add_option("--data-dir", services.dataDir, "Folder of the services file")
        ->capture_default_str();
    servicesCommand->add_option("--file", services.file,
                                "The services file (default: services.json in the data folder)");
    servicesCommand->add_flag("--init-test", services.initTest,
                              "Write random test keys of the right shapes");
    servicesCommand->add_flag("--force", services.force, "With --init-test: replace the file");

    Brawnex::Cli::AnalyticsOptions analytics;
    CLI::App* analyticsCommand = cli.add_subcommand(
        "analytics", "List or count the analytics events written into a data folder");
    analyticsCommand->add_option("--data-dir", analytics.dataDir, "Folder of the game's data")
        ->capture_default_str();
    analyticsCommand->add_option("--name", analytics.name, "Only the events of this name");
    analyticsCommand->add_flag("--summary", analytics.summary,
                               "Counts per name and service, placement and reward_type");

    Brawnex::Cli::StatisticsOptions statistics;
    CLI::App* statisticsCommand = cli.add_subcommand(
        "statistics", "Print the player's lifetime counts kept in a data folder");
    statisticsCommand->add_option("--data-dir", statistics.dataDir, "Folder of the game's data")
        ->capture_default_str();

    // The macro returns from main when the parse stops, with zero after --help or --version and a
    // non-zero code after a usage error. Code below it can count on filled options that passed
    // their checks.
    CLI11_PARSE(cli, argc, argv);

    // Run the chosen command.
    if (runCommand->parsed()) {
        return Brawnex::Cli::RunHeadless(run, std::cout, std::cerr);
    }
    if (simCommand->parsed()) {
        return Brawnex::Cli::RunSimCommand(sim, std::cout, std::cerr);
    }
    if (notesCommand->parsed()) {
        return Brawnex::Cli::RunNotifications(notes, std::cout, std::cerr);
    }
    if (servicesCommand->parsed()) {
        return Brawnex::Cli::RunServices(services, std::cout, std::cerr);
    }
    if (analyticsCommand->parsed()) {
        return Brawnex::Cli::RunAnalytics(analytics, std::cout, std::cerr);
    }
    if (statisticsCommand->parsed()) {
        return Brawnex::Cli::RunStatistics(statistics, std::cout, std::cerr);
    }
    if (audioCommand->parsed()) {
        return Brawnex::Cli::RunAudio(audio, std::cout, std::cerr);
    }
    // Has to come before the plain screenshot branch: that one also matches when --all is given,
    // and would end with code 2 because --out is absent.
    if (shotCommand->parsed() && shootAll) {
        // Only these three values cross over. Other flags given with --all, such as --seconds or
        // --script, stay in shot, which is not passed to the gallery.
        gallery.width = shot.width;
        gallery.height = shot.height;
        gallery.assets = shot.run.assets;
        return Brawnex::Cli::RunScreenGallery(gallery, std::cout, std::cerr);
    }
    if (shotCommand->parsed()) {
        // --out cannot be marked required in the parser, since --all excludes it, so its absence
        // is caught here.
        if (outOption->count() == 0) {
            std::cerr << "screenshot: --out FILE.png is needed (or --all --out-dir DIR)\n";
            return 2;
        }
        return Brawnex::Cli::RunScreenshot(shot, std::cout, std::cerr);
    }
    if (walkCommand->parsed()) {
        return Brawnex::Cli::RunWalkThrough(walk, std::cout, std::cerr);
    }
    if (saveCommand->parsed()) {
        return Brawnex::Cli::RunSaveTool(save, std::cout, std::cerr);
    }
    // Not reached while each subcommand has a branch above, as the parser insists on one. A new
    // subcommand added without a branch would end here, doing nothing and reporting success.
    return 0;
}
