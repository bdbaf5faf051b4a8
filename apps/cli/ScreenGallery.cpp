/*
 * Draws a set of game screens into PNG files and writes a Markdown page that shows them.
 * RunScreenGallery picks the fixture rows, makes the output folder and one scratch folder, then
 * hands each picked row to Shoot, which turns it into ScreenshotOptions and calls RunScreenshot.
 * What a row needs on disk (data folder, script, changed assets) is kept in the scratch folder
 * under the row's name and written before its run starts, so two rows must not share a name. A row
 * that fails is reported and counted while the others go on.
 */
#include "apps/cli/ScreenGallery.hpp"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <system_error>

#include "apps/cli/ScreenFixtures.hpp"
#include "apps/cli/Screenshot.hpp"
#include "apps/cli/ServicesCommand.hpp"
#include "game/comfort/ComfortSettings.hpp"
#include "game/data/TuningLoader.hpp"
#include "game/launch/LaunchSettings.hpp"
#include "platform/core/Preferences.hpp"
#include "platform/core/Storage.hpp"

namespace Brawnex::Cli {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A private scratch folder for the rows' data folders and scripts.
std::filesystem::path MakeScratch(std::string& error) {
    // mkdtemp overwrites the six X characters in this buffer with the name it picked, so the same
    // string is both the template and the returned path.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "brawnex-shots-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        error =
            "cannot make a scratch folder under " + std::filesystem::temp_directory_path().string();
        return {};
    }
    return pattern;
}

// A copy of the assets with one flag of the launch's settings on; empty (and
// `error` says why) when the copy cannot be made.
std::filesystem::path AssetsWithLaunchFlag(const std::filesystem::path& assets,
                                           const std::filesystem::path& copy, std::string_view flag,
                                           std::string& error) {
    // The error_code overload reports a failure through `ec` instead of throwing. Without an
    // overwrite option an existing target file counts as an error, so `copy` should be a path not
    // used before.
    std::error_code ec;
    std::filesystem::copy(assets, copy, std::filesystem::copy_options::recursive, ec);
    if (ec) {
        error = "cannot copy " + assets.string() + ": " + ec.message();
        return {};
    }
    const std::filesystem::path file = copy / Scripts::LoadingSceneRelated::kLaunchSettingsFile;
    const auto text = Platform::Storage::ReadAllText(file);
    // With exceptions off, bad JSON gives a discarded value, which is not an object. A missing
    // file gives null, so both end in the message below.
    nlohmann::json settings =
        text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    // The flag has to exist already. A misspelt name stops the row here instead of adding a new
    // key and drawing the screen without the intended setting.
    if (!settings.is_object() || !settings.contains(flag)) {
        error = file.string() + " has no setting " + std::string(flag);
        return {};
    }
    settings[std::string(flag)] = true;
    if (!Platform::Storage::WriteAllText(file, settings.dump(2))) {
        error = "cannot write " + file.string();
        return {};
    }
    return copy;
}

// One row: its data folder set up, its script written, its run drawn.
bool Shoot(const ScreenFixture& row, const ScreenGalleryOptions& options,
           const std::filesystem::path& scratch, std::ostream& err) {
    const std::filesystem::path dataDir = scratch / row.name;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) {
        err << "screenshot: " << row.name << ": cannot make " << dataDir.string() << "\n";
        return false;
    }
    // Collects the normal output of the steps below. It is shown when the test key setup fails and
    // otherwise dropped, which keeps the gallery's own output to one line a row.
    std::ostringstream log;
    if (row.testKeys &&
        RunServices({.dataDir = dataDir, .file = {}, .initTest = true, .force = true}, log, log) !=
            0) {
        err << "screenshot: " << row.name << ": " << log.str();
        return false;
    }
    // 100 stores nothing. Any other size has to be saved before RunScreenshot, which gets the same
    // data folder.
    if (row.textPercent != 100) {
        Platform::Preferences prefs(dataDir / "preferences.json");
        Scripts::Comfort::SaveComfortSettings(prefs, {.textPercent = row.textPercent});
    }
    ScreenshotOptions shot;
    shot.run.seconds = row.seconds;
    shot.run.dataDir = dataDir;
    // The same seed for every row, so a picture does not change because of a different random
    // sequence.
    shot.run.seed = 1;
    shot.run.start = std::string(row.start);
    shot.run.assets = options.assets;
    // An empty notation or locale leaves the run option as it was, rather than setting it to an
    // empty string.
    if (!row.notation.empty()) {
        shot.run.notation = std::string(row.notation);
    }
    if (!row.locale.empty()) {
        shot.run.locale = std::string(row.locale);
    }
    // The two parts are joined without a separator, so a prefix must end with a newline or its
    // last line runs into the script's first. Being first, prefix actions also stay ahead of
    // script actions with the same time when ParseScript sorts them.
    const std::string script = std::string(PrefixScript(row.prefix)) + std::string(row.script);
    if (!script.empty()) {
        const std::filesystem::path file = scratch / (std::string(row.name) + ".script");
        if (!Platform::Storage::WriteAllText(file, script)) {
            err << "screenshot: " << row.name << ": cannot write " << file.string() << "\n";
            return false;
        }
        shot.run.script = file;
    }
    // The flag is switched on in a copy of the assets, so neither the source folder nor the other
    // rows see it. The run is then pointed at that copy.
    if (!row.launchFlag.empty()) {
        std::string error;
        shot.run.assets = AssetsWithLaunchFlag(
            options.assets.value_or(Scripts::Data::DefaultAssetsFolder()),
            scratch / (std::string(row.name) + "-assets"), row.launchFlag, error);
        // The optional always holds a value here; failure shows as an empty path inside it.
        if (shot.run.assets->empty()) {
            err << "screenshot: " << row.name << ": " << error << "\n";
            return false;
        }
    }
    // With a layout set, RunScreenshot draws that file in place of the game's screens. It is taken
    // from the original assets, even when the row also has a launch flag.
    if (!row.layout.empty()) {
        shot.layout = options.assets.value_or(Scripts::Data::DefaultAssetsFolder()) / "ui" /
                      std::string(row.layout);
    }
    shot.out = options.outDir / (std::string(row.name) + ".png");
    shot.width = options.width;
    shot.height = options.height;
    std::ostringstream runErr;
    if (RunScreenshot(shot, log, runErr) != 0) {
        err << "screenshot: " << row.name << " failed: " << runErr.str();
        return false;
    }
    return true;
}

}  // namespace

int RunScreenGallery(const ScreenGalleryOptions& options, std::ostream& out, std::ostream& err) {
    // The pointers refer into the fixture table, which must stay alive until the last row is
    // drawn. Rows keep the table's order and appear once, so asking for "b", "a", "b" from a table
    // listing a, b gives a, b.
    std::vector<const ScreenFixture*> rows;
    for (const ScreenFixture& row : ScreenFixtures()) {
        if (options.only.empty() ||
            std::find(options.only.begin(), options.only.end(), row.name) != options.only.end()) {
            rows.push_back(&row);
        }
    }
    // Names are checked before any folder is made, so a misspelt one ends with 2 and leaves
    // nothing on disk.
    for (const std::string& name : options.only) {
        if (std::none_of(rows.begin(), rows.end(),
                         [&name](const ScreenFixture* row) { return row->name == name; })) {
            err << "screenshot: no screen is named '" << name << "'\n";
            return 2;
        }
    }
    std::error_code ec;
    std::filesystem::create_directories(options.outDir, ec);
    if (ec) {
        err << "screenshot: cannot make " << options.outDir.string() << ": " << ec.message()
            << "\n";
        return 1;
    }
    std::string error;
    const std::filesystem::path scratch = MakeScratch(error);
    if (scratch.empty()) {
        err << "screenshot: " << error << "\n";
        return 1;
    }

    const Clock::time_point started = Clock::now();
    std::ostringstream index;
    index << "# Screens\n\nEvery screen and pop-up of both games, drawn by `brawnex-cli "
             "screenshot --all --out-dir DIR` from the fixtures in "
             "`apps/cli/ScreenFixtures.cpp`.\n";
    int failed = 0;
    for (const ScreenFixture* row : rows) {
        const Clock::time_point rowStarted = Clock::now();
        // Shoot has already written the reason to `err`. Skipping the rest keeps a failed row out
        // of the index, which would otherwise link to a picture this run did not make.
        if (!Shoot(*row, options, scratch, err)) {
            ++failed;
            continue;
        }
        index << "\n## " << row->title << "\n\n![" << row->title << "](" << row->name << ".png)\n";
        out << "screenshot: " << std::left << std::setw(22) << row->name << std::fixed
            << std::setprecision(2) << SecondsSince(rowStarted) << " s\n";
    }
    // Cleanup does not affect the result: passing `ec` avoids an exception, and its value is not
    // read. The scripts and data folders of failed rows go too.
    std::filesystem::remove_all(scratch, ec);
    // The index covers this run alone, so a run limited by `only` lists just the rows it drew.
    const std::filesystem::path indexFile = options.outDir / "index.md";
    if (!Platform::Storage::WriteAllText(indexFile, index.str())) {
        err << "screenshot: cannot write " << indexFile.string() << "\n";
        return 1;
    }
    // `failed` grows at most once a row, so the unsigned subtraction cannot wrap. With 30 rows and
    // 2 failures it prints 28.
    out << "screenshot: wrote " << rows.size() - static_cast<std::size_t>(failed)
        << " pictures and " << indexFile.string() << " in " << std::fixed << std::setprecision(1)
        << SecondsSince(started) << " s";
    if (failed > 0) {
        out << "; " << failed << " failed";
    }
    out << "\n";
    return failed == 0 ? 0 : 1;
}

}  // namespace Brawnex::Cli
