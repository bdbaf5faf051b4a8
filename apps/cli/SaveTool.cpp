/*
 * Carries out one save action and returns its exit code. An import has its own path: the text, or
 * the file it names, is unpacked and parsed, the data folder is locked, the save already there is
 * marked as good or set aside, and the new text is written. The other actions share a second path,
 * which reads the save file and parses it before looking at which action was asked for. Refusals
 * go to the error stream, and the small helpers only turn the parsed record into readable text.
 */
#include "apps/cli/SaveTool.hpp"

#include <iomanip>
#include <ostream>
#include <sstream>

#include "apps/cli/SaveTransfer.hpp"
#include "engine/core/FileIO.hpp"
#include "engine/core/SaveLoadController.hpp"
#include "game/data/SaveGame.hpp"
#include "platform/core/DataFolderLock.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Storage.hpp"

namespace Brawnex::Cli {
namespace {

using Dovrak::Engine::Core::SaveLoadController;
using Dovrak::IdleGameEngine::IdleCurrency;
using Dovrak::IdleGameEngine::IdleLevel;

// An explicit file wins over the data folder. Only the reading actions come through here; an
// import works on the data folder and does not look at options.file.
std::filesystem::path SaveFileOf(const SaveToolOptions& options) {
    return options.file ? *options.file : options.dataDir / "gameData.zvk";
}

std::string Short(IdleCurrency amount) {
    return amount.ToShortString("#.##");
}

const char* ClientName(Dovrak::IdleGameEngine::IdleLevelClientType type) {
    // The type's number is the index, so the order here has to follow the enum's numbering. A
    // number of 5 or more gives "?" instead of reading past the array, and so does a negative one,
    // which becomes a huge size_t.
    constexpr const char* kNames[] = {"untyped", "Male", "Female", "BlackMale", "BlackFemale"};
    const auto n = static_cast<std::size_t>(type);
    return n < std::size(kNames) ? kNames[n] : "?";
}

const char* YesNo(bool value) {
    return value ? "yes" : "no";
}

void ShowLevel(std::ostream& out, const IdleLevel& l, std::size_t index, bool current) {
    const bool muscle = l.mode == Dovrak::IdleGameEngine::IdleLevelType::MuscleBuilding;
    std::size_t unlocked = 0;
    for (const auto& info : l.idleInfos) {
        unlocked += info.isUnlocked ? 1 : 0;
    }
    // Precision stays set on the stream until changed. The weights are printed with two decimals,
    // then the switch to 0 covers the week's percentage and what follows it, so 0.456 prints as
    // 46%. Setting 2 here again undoes that for the next client.
    out << std::fixed << std::setprecision(2) << "client " << index << ": "
        << ClientName(l.playerClientType) << (current ? " (current)" : "")
        << (l.isLocked ? ", locked" : "") << ", " << (muscle ? "muscle building" : "fat burning")
        << "\n"
        << "  stamina " << Short(l.unit) << " (+" << Short(l.unitPerSecond) << "/s, step "
        << l.currentIndexOfUnit << "), energy " << Short(l.energyUnit) << " (+"
        << Short(l.energyUnitPerSecond) << "/s, step " << l.currentIndexOfEnergyUnit << ")\n"
        << "  weight " << l.weightOfPlayer << " lb, muscle " << l.muscleOfPlayer << " lb, week "
        << l.week << " + " << std::setprecision(0) << l.weekPercentage * 100 << "%, hydration "
        << l.hydrationValue << ", energy gauge " << l.energyValue << "\n"
        << "  exercises unlocked " << unlocked << " of " << l.idleInfos.size() << ", tappers "
        << l.tapperData.size() << ", objectives " << l.objectives.size() << "\n"
        << "  last played " << (l.lastDateTime.empty() ? "never" : l.lastDateTime) << "\n";
}

void Show(std::ostream& out, const Brawnex::Scripts::Data::SaveGame& s) {
    out << "version " << (s.version.empty() ? "(none)" : s.version) << ", A/B group "
        << (s.abTest.empty() ? "(none)" : s.abTest) << "\n"
        << "diamonds " << Short(s.diamonds) << " (from videos " << Short(s.diamondsEarnedFromVideo)
        << "), popularity " << Short(s.popularity) << " (earned " << Short(s.popularityEarned)
        << ")\n"
        << "tutorial: last step " << static_cast<int>(s.lastTutorialFinished) << " "
        << Brawnex::Scripts::Data::TutorialTypeName(s.lastTutorialFinished) << ", sequence over "
        << YesNo(s.isSequentialTutorialsOver) << ", all over " << YesNo(s.isTutorialOver)
        << ", client chosen " << YesNo(s.isCharacterChosen) << "\n"
        << "counts: objectives " << s.objectivesCompleted << ", time travels "
        << s.numberOfTimeTravels << ", rewarded videos " << s.numberOfRewardedVideoSeen
        << ", trivia " << s.questionsAnswered << " (" << s.questionsCorrectlyAnswered << " right)\n"
        << "bought: no ads " << YesNo(s.adsInactive) << ", hydration "
        << YesNo(s.isDehydrationPerpetual) << ", no weight gain " << YesNo(s.isWeightLossPerpetual)
        << "\n"
        << "dates: reward cycle from "
        << (s.rewardDayStartString.empty() ? "never" : s.rewardDayStartString)
        << ", last reward day " << (s.lastRewardDayString.empty() ? "never" : s.lastRewardDayString)
        << ", rating prompt " << (s.lastRatingShown.empty() ? "never" : s.lastRatingShown) << "\n";
    // A currentLevel outside the list simply leaves every client without the "(current)" mark.
    for (std::size_t i = 0; i < s.idleLevels.size(); ++i) {
        ShowLevel(out, s.idleLevels[i], i, static_cast<std::int32_t>(i) == s.currentLevel);
    }
}

}  // namespace

int RunSaveTool(const SaveToolOptions& options, std::ostream& out, std::ostream& err) {
    if (options.action == "import") {
        std::string line = options.text;
        // The text may be a whole exported line, which makes a poor path. The overload taking an
        // error code answers false for it where the other could throw, and the text is then used
        // as the line itself.
        if (std::error_code ec; std::filesystem::is_regular_file(options.text, ec)) {
            const auto read = Platform::Storage::ReadAllText(options.text);
            if (!read) {
                err << "save import: cannot read " << options.text << "\n";
                return 2;
            }
            line = *read;
        }
        const auto saveText = DecodeSaveTransfer(line);
        if (!saveText) {
            err << "save import: refused, nothing replaced: " << saveText.error().Text() << "\n";
            return 1;
        }
        // The record is parsed only to prove that the text loads. What gets written further down
        // is the unpacked text, not a new rendering of the record.
        if (const auto record = SaveLoadController::Parse(*saveText); !record) {
            err << "save import: refused, nothing replaced: " << record.error().Text() << "\n";
            return 1;
        }
        // A game playing in the folder would write over the import at its next save.
        std::string lockError;
        // Taken after the text has been validated, so a bad line is refused with 1 whether or not
        // a game is running. The result stays in scope until the import returns, which covers the
        // reading, the setting aside and the write.
        const auto lock = Platform::DataFolderLock::Acquire(options.dataDir, lockError);
        if (!lock) {
            err << "save import: refused, nothing replaced: " << lockError << "\n";
            return 3;
        }
        // The save's own file access, on the data folder, so the old save becomes the backup.
        Platform::RuntimeOptions runtimeOptions;
        runtimeOptions.dataFolder = options.dataDir;
        // The FileIO calls below take no path, so the runtime that carries the data folder has to
        // exist before the first of them and outlast the last.
        Platform::Runtime runtime(runtimeOptions);
        using Dovrak::Engine::Core::FileIO;
        bool hadSave = false;
        // When no save could be read, this whole step is skipped: hadSave stays false and the
        // closing message mentions no backup.
        if (const Platform::FileRead current = FileIO::ReadSave();
            current.status == Platform::FileRead::Status::Read) {
            // Only a save that reads correctly may become the backup; a broken one is set aside.
            if (const auto parsed = SaveLoadController::Parse(current.text)) {
                // Has to come before WriteData, while the old text is still the save in place.
                FileIO::SetSaveKnownGood(current.text);
                hadSave = true;
            } else if (const auto aside = FileIO::SetAsideBrokenSave()) {
                out << "the save there could not be read (" << parsed.error().Text()
                    << "); kept as " << *aside << "\n";
            }
        }
        // By now a broken save may already have been set aside, so a failed write does not always
        // leave the folder as it was.
        if (!FileIO::WriteData(*saveText)) {
            err << "save import: cannot write " << Dovrak::Engine::Core::FileIO::GetSavePath()
                << "\n";
            return 1;
        }
        out << "imported into " << Dovrak::Engine::Core::FileIO::GetSavePath();
        if (hadSave) {
            out << "; the replaced save is kept as "
                << Dovrak::Engine::Core::FileIO::GetBackupPath();
        }
        out << "\n";
        return 0;
    }

    const std::filesystem::path path = SaveFileOf(options);
    const auto text = Platform::Storage::ReadAllText(path);
    if (!text) {
        err << "save " << options.action << ": no save at " << path.string() << "\n";
        return 1;
    }
    // Parsing comes before the choice of action, so a save that does not load is refused for an
    // export just as for a check. An unknown action is likewise reported only once a save has been
    // read and parsed.
    const auto record = SaveLoadController::Parse(*text);
    if (!record) {
        err << path.string() << ": refused: " << record.error().Text() << "\n";
        return 1;
    }
    if (options.action == "check") {
        out << path.string() << ": ok, " << record->idleLevels.size() << " clients, "
            << text->size() << " bytes\n";
    } else if (options.action == "show") {
        out << path.string() << " (" << text->size() << " bytes)\n";
        Show(out, *record);
    } else if (options.action == "export") {
        // Packs the file's text as it was read, so an import elsewhere gets the same bytes,
        // including anything the record does not hold.
        out << EncodeSaveTransfer(*text) << "\n";
    } else {
        err << "save: unknown action '" << options.action << "'\n";
        return 2;
    }
    return 0;
}

}  // namespace Brawnex::Cli
