/*
 * Turns the JSON files of the assets' tuning folder into the game's data records and refuses
 * values that break a rule. A loader reads the text through ReadJsonAsset or LoadList, converts
 * it, runs its checks and hands the result over; a failed conversion and a broken rule both come
 * back as a Platform::Error that names the file. Most loaders build a local copy and assign it
 * last, while the level and music loaders fill the caller's object before their checks. The checks
 * that take IdleCommonData compare the data of two files, so both sides must be loaded first.
 */
#include "game/data/TuningLoader.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <tuple>

#include "engine/core/Helpers.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/controllers/RCValueBounds.hpp"
#include "game/controllers/VersionController.hpp"
#include "game/data/AccessoriesData.hpp"
#include "game/data/AccessoriesViewData.hpp"
#include "game/data/DailyRewardData.hpp"
#include "game/data/IdleCardioBodyScoreData.hpp"
#include "game/data/IdleMuscleBodyScoreData.hpp"
#include "game/data/MusicData.hpp"
#include "game/data/ObjectiveData.hpp"
#include "game/data/TutorialData.hpp"
#include "idle_engine/ExerciseCatalogue.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "platform/core/JsonText.hpp"
#include "platform/core/Storage.hpp"

namespace Brawnex::Scripts::Data {

using Dovrak::Engine::Core::ReadJson;

std::filesystem::path DefaultAssetsFolder() {
    // The environment variable wins over BRAWNEX_ASSETS_DIR. A variable that is set but empty
    // counts as unset, since an empty path would make the tuning files be looked up relative to
    // the working directory.
    if (const char* fromEnvironment = std::getenv("BRAWNEX_ASSETS");
        fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return fromEnvironment;
    }
    return BRAWNEX_ASSETS_DIR;
}

// Keeps two failures apart: a file that cannot be read gets a fixed reason, while text that does
// not parse gets the parser's own description. The loaders pass either error on unchanged, so the
// path given here is the one the user sees.
Platform::Result<ReadJson> ReadJsonAsset(const std::filesystem::path& file) {
    const auto text = Platform::Storage::ReadAllText(file);
    if (!text) {
        return Platform::Error{file.string(), "cannot be read"};
    }
    Platform::JsonParseResult parsed = Platform::ParseJsonText(*text);
    if (!parsed.Ok()) {
        return Platform::Error{file.string(), parsed.Describe()};
    }
    // Moves the parsed tree out instead of copying it; `parsed` is a local that is not used again,
    // and the Ok() test above comes before its value is touched.
    return std::move(*parsed.value);
}

namespace {

// The first rule the values break, as "key: reason", or empty.
std::string CheckLevelTuning(const Dovrak::Engine::Editable::LevelCommonData& l) {
    using ControllerRelated::VersionController;
    // Comes before the comparison below, so IsLower is only asked about a version that has at
    // least three numbers.
    if (VersionController::Numbers(l.version).size() < 3) {
        return "version: needs three numbers, major.minor.patch";
    }
    // Only a lower version is refused, so 1.20.5 itself passes.
    if (VersionController::IsLower(l.version, "1.20.5")) {
        return "version: this build must be at least 1.20.5";
    }
    if (l.maxTaps <= 0) {
        return "maxTaps: must be above 0";
    }
    // Both ends are allowed: with maxTaps at 50, a midTapLimit of 0 or 50 passes and 51 is
    // refused. maxTaps has been found to be above 0 by now, so the range is never empty.
    if (l.midTapLimit < 0 || l.midTapLimit > l.maxTaps) {
        return "midTapLimit: must lie between 0 and maxTaps";
    }
    if (l.autosaveSeconds < 0 || l.autosaveSeconds > 24 * 60 * 60) {
        return "autosaveSeconds: must lie between 0 (off) and 86400";
    }
    if (l.secondsPerWeek <= 0) {
        return "secondsPerWeek: must be above 0";
    }
    if (l.completeSecondsForOneRewardDay <= 0) {
        return "completeSecondsForOneRewardDay: must be above 0";
    }
    // Equal bounds pass here and in the two reward ranges below; such a range simply holds a
    // single value.
    if (l.rrvIntervalSeconds1 > l.rrvIntervalSeconds2) {
        return "rrvIntervalSeconds1: must not exceed rrvIntervalSeconds2";
    }
    if (l.diamondRewardMinMax.x > l.diamondRewardMinMax.y) {
        return "diamondRewardMinMax: the minimum exceeds the maximum";
    }
    if (l.popularityRewardMinMax.x > l.popularityRewardMinMax.y) {
        return "popularityRewardMinMax: the minimum exceeds the maximum";
    }
    if (l.objectiveTotalSeconds <= 0) {
        return "objectiveTotalSeconds: must be above 0";
    }
    for (float level :
         {l.dehydrationLevelWarning, l.dehydrationLevelDanger, l.dehydrationLevelDangerPump}) {
        if (level < 0 || level > Dovrak::IdleGameEngine::IdleLevel::kFullGauge) {
            return "dehydrationLevelWarning: hydration levels lie between 0 and 100";
        }
    }
    // The minimum is tested against 0 first, so a maximum that is not below it cannot be negative
    // either. Equal values pass. The cast makes the comparison one between floats, as
    // maximumOfflineSeconds is not an integer.
    if (l.minimumOfflineSeconds < 0 ||
        l.maximumOfflineSeconds < static_cast<float>(l.minimumOfflineSeconds)) {
        return "maximumOfflineSeconds: must not be below minimumOfflineSeconds";
    }
    return {};
}

// The most diamonds an amount of the tuning may hold: the balance is shown
// whole and goes through a float in places, which is exact to here.
constexpr double kMostDiamonds = 1e9;

// The first amount of the tuning the game cannot charge, grant or show, as
// "key: reason", or empty: prices above nothing, diamond amounts a float
// holds, the remote-configurable values within the ranges a remote value is
// held to, and an offline weight table the time away can use.
std::string CheckLevelAmounts(const Dovrak::Engine::Editable::LevelCommonData& l) {
    using Dovrak::Engine::Core::FloatText;
    using Dovrak::IdleGameEngine::IdleCurrency;
    const IdleCurrency most(kMostDiamonds);
    using Amount = std::pair<const char*, const IdleCurrency*>;
    // Charged in diamonds: a price above 0 and a diamond amount.
    const Amount diamondPrices[] = {
        {"tt1Cost", &l.tt1Cost},
        {"tt2Cost", &l.tt2Cost},
        {"tt3Cost", &l.tt3Cost},
        {"tt4Cost", &l.tt4Cost},
        {"rehydrationDiamondCurrency", &l.rehydrationDiamondCurrency},
        {"offlineDiamondCost", &l.offlineDiamondCost},
        {"tapperDiamondValue", &l.tapperDiamondValue},
    };
    // Zero counts as no price: an amount has to be strictly positive to pass.
    const auto isPrice = [](const IdleCurrency& price) { return price.Sign() > 0; };
    for (const auto& [key, price] : diamondPrices) {
        if (!isPrice(*price)) {
            return std::string(key) + ": a price must be above 0";
        }
    }
    if (!isPrice(l.defaultPopularityPriceForClients)) {
        return "defaultPopularityPriceForClients: a price must be above 0";
    }
    // Walks the catalogue rather than a list of names, so an exercise added there with an unlock
    // price is checked without a change here. `unlockCost` is a pointer to a member of
    // LevelCommonData, applied to `l` by `.*`; it is null for an exercise that has no price, and
    // such an entry is skipped before the pointer is used.
    for (const auto& exercise : Dovrak::IdleGameEngine::kExerciseCatalogue) {
        if (exercise.unlockCost != nullptr && !isPrice(l.*exercise.unlockCost)) {
            return std::string(exercise.unlockCostKey) + ": a price must be above 0";
        }
    }
    // Unlike the prices above, this one may be 0; only a negative amount is refused.
    if (l.defaultHydrationPrice.Sign() < 0) {
        return "defaultHydrationPrice: a price must not be negative";
    }
    if (l.rewardClaimDiamondValue <= 0) {
        return "rewardClaimDiamondValue: a price must be above 0";
    }
    if (l.videosForMuscleGame < 0) {
        return "videosForMuscleGame: must not be negative";
    }
    // Amounts that are granted or held rather than charged, so 0 is fine for them. They are kept
    // apart from diamondPrices for that reason, and both lists meet the same upper limit below.
    const Amount diamonds[] = {
        {"diamondsDefault", &l.diamondsDefault},
        {"diamond1", &l.diamond1},
        {"diamond2", &l.diamond2},
        {"diamond3", &l.diamond3},
        {"diamond4", &l.diamond4},
        {"diamond5", &l.diamond5},
        {"diamond6", &l.diamond6},
        {"diamondPack", &l.diamondPack},
        {"diamondFree", &l.diamondFree},
        {"cheatDiamonds", &l.cheatDiamonds},
        {"diamondsForMuscleGame", &l.diamondsForMuscleGame},
    };
    // The prices pass through here a second time: the loop above only made sure they are above 0,
    // and this one also caps them at 1000000000. The spans let arrays of different lengths, 11 and
    // 7 entries, share one loop without copying an amount.
    for (const std::span<const Amount> list :
         {std::span<const Amount>(diamonds), std::span<const Amount>(diamondPrices)}) {
        for (const auto& [key, amount] : list) {
            if (amount->Sign() < 0 || *amount > most) {
                return std::string(key) + ": diamonds lie between 0 and 1000000000";
            }
        }
    }
    // Testing the lower end against 0 and the upper end against the cap is enough for the whole
    // range, because CheckLevelTuning has already refused a minimum above its maximum. A range of
    // 5 to 20 passes; one of -1 to 20 fails on its lower end.
    for (const auto& [key, range] :
         {std::pair{"diamondRewardMinMax", l.diamondRewardMinMax},
          std::pair{"popularityRewardMinMax", l.popularityRewardMinMax}}) {
        if (range.x < 0 || static_cast<double>(range.y) > kMostDiamonds) {
            return std::string(key) + ": rewards lie between 0 and 1000000000";
        }
    }
    for (const auto& [key, product] :
         {std::pair{"d1", &l.d1}, std::pair{"d2", &l.d2}, std::pair{"d3", &l.d3},
          std::pair{"d4", &l.d4}, std::pair{"d5", &l.d5}, std::pair{"d6", &l.d6},
          std::pair{"removeAds", &l.removeAds}, std::pair{"dPack", &l.dPack},
          std::pair{"pHydration", &l.pHydration}, std::pair{"pWeightGain", &l.pWeightGain},
          std::pair{"ptStamina", &l.ptStamina}, std::pair{"ptSpeed", &l.ptSpeed},
          std::pair{"ptEnergy", &l.ptEnergy}, std::pair{"ptPower", &l.ptPower}}) {
        // Written as "not above 0" rather than "0 or less" so that a NaN, for which each ordered
        // comparison is false, is refused too. The second test catches infinity, which is above 0.
        if (!(product->iapValue > 0) || !std::isfinite(product->iapValue)) {
            return std::string(key) + ".iapValue: is " + FloatText(product->iapValue) +
                   ", a price must be above 0";
        }
    }
    using ControllerRelated::IntegerRangeFor;
    using ControllerRelated::RCType;
    // Ties a tuning key to the remote value that can stand in for it, so the authored number is
    // held to the same range. A new integer setting that can be configured remotely needs a row
    // here to be checked.
    const std::tuple<const char*, RCType, std::int32_t> remote[] = {
        {"maxCoolDownAfterRVSeconds", RCType::FSTimerAfterRV, l.maxCoolDownAfterRVSeconds},
        {"maxFSSeconds", RCType::FSFrquency, l.maxFSSeconds},
        {"maxGapOnLaunchSeconds", RCType::FSLaunchDelay, l.maxGapOnLaunchSeconds},
        {"rrvIntervalSecondsFixed", RCType::FloatingRVFrequency, l.rrvIntervalSecondsFixed},
        {"secondsPerWeek", RCType::DayTimerDuration, l.secondsPerWeek},
        {"maxTaps", RCType::TappersLimit, l.maxTaps},
        {"maxTriviaTime", RCType::TriviaInterval, l.maxTriviaTime},
    };
    for (const auto& [key, type, value] : remote) {
        // IntegerRangeFor may give no range for a type; the value then passes unchecked. The range
        // is tested first, so it is dereferenced only when there is one.
        if (const auto range = IntegerRangeFor(type); range && !range->Holds(value)) {
            return std::string(key) + ": is " + std::to_string(value) + ", must be " +
                   ControllerRelated::RangeText(*range);
        }
    }
    // The message is expected to begin with "Items". Cutting those five characters and putting the
    // tuning key in front turns "Items[2]..." into "offlineWeightInfo[2]...". If the wording of
    // CheckOfflineWeightBands changes, this has to change with it: the cut goes by length and does
    // not look at the text, and substr throws on a message shorter than five characters.
    if (const std::string problem = ControllerRelated::CheckOfflineWeightBands(l.offlineWeightInfo);
        !problem.empty()) {
        // The bands' message names them as the remote entry does ("Items[i]").
        return "offlineWeightInfo" + problem.substr(std::string("Items").size());
    }
    return {};
}

}  // namespace

// Fills `level` directly and checks it afterwards, so its values may be relied on only when the
// result is a success. On a failure some or all of them may already have been replaced.
Platform::Result<void> LoadLevelCommonTuning(const std::filesystem::path& assetsFolder,
                                             Dovrak::Engine::Editable::LevelCommonData& level) {
    const std::filesystem::path file = assetsFolder / "tuning" / "level_common.json";
    const auto j = ReadJsonAsset(file);
    if (!j) {
        return j.error();
    }
    try {
        // The typed null pointer is passed for its type, which picks the field table of
        // LevelCommonData; there is no object behind it. A field missing from the file is an error
        // rather than a silent default.
        Dovrak::Engine::Core::FromJsonFields(
            *j, level,
            TuningFieldsOf(static_cast<const Dovrak::Engine::Editable::LevelCommonData*>(nullptr)),
            std::string(), /*requireAll=*/true);
    } catch (const std::exception& e) {
        return Platform::Error{file.string(), e.what()};
    }
    // This check has to stay ahead of CheckLevelAmounts, which takes it as given that the minimum
    // of each reward range does not exceed its maximum.
    if (const std::string problem = CheckLevelTuning(level); !problem.empty()) {
        return Platform::Error{file.string(), problem};
    }
    if (const std::string problem = CheckLevelAmounts(level); !problem.empty()) {
        return Platform::Error{file.string(), problem};
    }
    return {};
}

namespace {

// Reads one required list field of a tuning file.
template <class T>
Platform::Result<void> LoadList(const std::filesystem::path& file, const char* key,
                                std::vector<T>& list) {
    // Each call reads and parses the file anew, so a loader that wants two lists, such as
    // LoadDailyRewardsTuning, goes through its file twice. That keeps the calls independent of
    // each other: neither needs the parsed tree of the other.
    const auto j = ReadJsonAsset(file);
    if (!j) {
        return j.error();
    }
    // The object test comes first, as a file whose top level is a list or a number has no keys to
    // look up. An empty list under the key is accepted here; callers that need at least one entry
    // test for it themselves.
    if (!j->is_object() || !j->contains(key)) {
        return Platform::Error{file.string(), std::string(key) + ": missing"};
    }
    try {
        // Converted into a local list and moved over only when the whole of it was read, so an
        // entry that throws halfway leaves the caller's list as it was.
        std::vector<T> read;
        Dovrak::Engine::Core::FromJsonValue((*j)[key], read, key);
        list = std::move(read);
    } catch (const std::exception& e) {
        return Platform::Error{file.string(), e.what()};
    }
    return {};
}

}  // namespace

// Loads the tracks into `music` and then checks them, so the list has been replaced even when a
// later rule fails; use it only after a success.
Platform::Result<void> LoadMusicTuning(const std::filesystem::path& assetsFolder,
                                       MusicData& music) {
    const auto file = assetsFolder / "tuning" / "music.json";
    if (auto loaded = LoadList(file, "musicData", music.musicData); !loaded) {
        return loaded;
    }
    for (std::size_t i = 0; i < music.musicData.size(); ++i) {
        // Compares each track with those before it, so a pair is met once and the later of the two
        // is reported. For types A, B, A the error names musicData[2].
        for (std::size_t k = 0; k < i; ++k) {
            if (music.musicData[k].musicType == music.musicData[i].musicType) {
                return Platform::Error{
                    file.string(),
                    "musicData[" + std::to_string(i) + "].musicType: two tracks of the same type"};
            }
        }
    }
    // The empty test must stand first, since calling front() on an empty vector is undefined. The
    // position matters as well as the presence: a Default track further down the list does not
    // satisfy the rule.
    if (music.musicData.empty() || music.musicData.front().musicType != MusicType::Default) {
        return Platform::Error{file.string(),
                               "musicData[0].musicType: the first track must be the Default one"};
    }
    // The remaining rules live in CheckMusicTracks. It is handed the file name so that it can
    // build its own error, and its result is returned as it is.
    return CheckMusicTracks(music, file.string());
}

Platform::Result<void> LoadDailyRewardsTuning(const std::filesystem::path& assetsFolder,
                                              DailyRewardData& rewards) {
    const auto file = assetsFolder / "tuning" / "daily_rewards.json";
    // Both lists are read into this object and checked together. An error in either, or in how
    // they fit each other, returns before `rewards` is touched.
    DailyRewardData checked;
    if (auto loaded = LoadList(file, "rewardsHolder", checked.rewardsHolder); !loaded) {
        return loaded;
    }
    if (auto loaded = LoadList(file, "dailyRewardsHolder", checked.dailyRewardsHolder); !loaded) {
        return loaded;
    }
    if (std::string broken = checked.Check(); !broken.empty()) {
        return Platform::Error{file.string(), std::move(broken)};
    }
    rewards.rewardsHolder = std::move(checked.rewardsHolder);
    rewards.dailyRewardsHolder = std::move(checked.dailyRewardsHolder);
    // Not a list read from the file above: it is taken from the same checked object as the other
    // two, so the three always belong together. Whatever else `rewards` holds keeps its value, as
    // the object is not replaced as a whole.
    rewards.actualDailyRewards = std::move(checked.actualDailyRewards);
    return {};
}

Platform::Result<void> LoadAccessoriesTuning(const std::filesystem::path& assetsFolder,
                                             AccessoriesData& accessories) {
    const auto file = assetsFolder / "tuning" / "accessories.json";
    std::vector<Accessory> read;
    if (auto loaded = LoadList(file, "accessories", read); !loaded) {
        return loaded;
    }
    // LoadList accepts an empty list, so the rule that there must be an accessory is enforced
    // here, ahead of the general check.
    if (read.empty()) {
        return Platform::Error{file.string(), "accessories: the game needs at least one accessory"};
    }
    // Check() works on an AccessoriesData, so the list is put into a temporary one. The caller's
    // list changes only after the check has passed.
    AccessoriesData checked;
    checked.accessories = std::move(read);
    if (std::string broken = checked.Check(); !broken.empty()) {
        return Platform::Error{file.string(), std::move(broken)};
    }
    accessories.accessories = std::move(checked.accessories);
    return {};
}

// Reads the "images" list of the same file that LoadAccessoriesTuning takes "accessories" from.
// The two loads do not depend on each other and may run in either order. An empty image list is
// accepted.
Platform::Result<void> LoadAccessoryImages(const std::filesystem::path& assetsFolder,
                                           AccessoriesViewData& view) {
    const auto file = assetsFolder / "tuning" / "accessories.json";
    std::vector<AccessoryImage> read;
    if (auto loaded = LoadList(file, "images", read); !loaded) {
        return loaded;
    }
    for (std::size_t i = 0; i < read.size(); ++i) {
        // An enum read from a number can hold a value that has no enumerator, so the range is
        // tested on the number itself. 0 and 14 are both refused; one bad entry rejects the whole
        // list.
        const auto type = static_cast<int>(read[i].type);
        if (type < 1 || type > 13) {
            return Platform::Error{
                file.string(),
                "images[" + std::to_string(i) + "].type: must be an AccessoriesType (1 to 13)"};
        }
    }
    view.images = std::move(read);
    return {};
}

namespace {

// Reads the list of scene paths under `key` of the object `j`; a missing key is no objects.
void ReadPaths(const ReadJson& j, const char* key, const std::string& at,
               std::vector<std::string>& paths) {
    // Cleared first, so that a missing or null key leaves an empty list and not what the caller's
    // vector held before.
    paths.clear();
    const auto it = j.find(key);
    if (it == j.end() || it->is_null()) {
        return;
    }
    // `at` serves the messages only. With "tutorialElements[2]" and "showOnStartWaitWaiting" an
    // entry that is not text is reported as "tutorialElements[2].showOnStartWaitWaiting[0]".
    const std::string where = at + "." + key;
    if (!it->is_array()) {
        throw Dovrak::Engine::Core::JsonRecordError(where + ": expected a list of scene paths");
    }
    for (std::size_t i = 0; i < it->size(); ++i) {
        const ReadJson& item = (*it)[i];
        if (!item.is_string()) {
            throw Dovrak::Engine::Core::JsonRecordError(where + "[" + std::to_string(i) +
                                                        "]: expected a scene path");
        }
        paths.push_back(item.get<std::string>());
    }
}

// The scene paths of one authored element, in the order of its references.
TutorialElementPaths ReadElementPaths(const ReadJson& j, const std::string& at,
                                      TutorialType tutorialType) {
    using Dovrak::Engine::Core::JsonRecordError;
    TutorialElementPaths paths;
    // Carries the element's type along, so that a set of paths can be matched with its element by
    // type as well as by position.
    paths.type = tutorialType;
    if (const auto it = j.find("animations"); it != j.end() && it->is_array()) {
        for (std::size_t i = 0; i < it->size(); ++i) {
            const std::string where = at + ".animations[" + std::to_string(i) + "].gObj";
            const ReadJson& animation = (*it)[i];
            // An animation without a path is an error and is not skipped: skipping it would move
            // the following paths one place forward, and they would no longer line up with the
            // element's animations.
            if (!animation.contains("gObj") || !animation["gObj"].is_string()) {
                throw JsonRecordError(where + ": expected a scene path");
            }
            paths.animations.push_back(animation["gObj"].get<std::string>());
        }
    }
    if (const auto it = j.find("objects"); it != j.end() && it->is_array()) {
        for (std::size_t i = 0; i < it->size(); ++i) {
            // An entry is added before its paths are read, so that an object with nothing to hide
            // still takes its place. If the first object hides nothing and the second hides two
            // things, the lists have 0 and 2 entries and index 1 still means the second object.
            paths.objects.emplace_back();
            ReadPaths((*it)[i], "objectsToHide", at + ".objects[" + std::to_string(i) + "]",
                      paths.objects.back());
        }
    }
    ReadPaths(j, "objectsToBeHiddenBeforeComplete", at, paths.objectsToBeHiddenBeforeComplete);
    ReadPaths(j, "objectsToBeHiddenAfterComplete", at, paths.objectsToBeHiddenAfterComplete);
    ReadPaths(j, "showOnStartWaitWaiting", at, paths.showOnStartWaitWaiting);
    return paths;
}

// Notifications come from the file as plain values, which may match no enumerator. One counts as
// known when it has a name.
bool IsKnown(Dovrak::Engine::Core::Notification n) {
    return !Dovrak::Engine::Core::NotificationName(n).empty();
}

// Prints the number, because a notification that gets here has no name to show.
std::string UnknownNotification(const std::string& key, Dovrak::Engine::Core::Notification n) {
    return key + ": unknown notification " + std::to_string(static_cast<std::int32_t>(n));
}

// The first rule the elements break, as "key: reason", or empty.
std::string CheckTutorialElements(const std::vector<TutorialElement>& elements,
                                  const std::vector<TutorialType>& eventTutorials) {
    using Dovrak::Engine::Core::Notification;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const TutorialElement& e = elements[i];
        const std::string at = "tutorialElements[" + std::to_string(i) + "]";
        // An empty name marks a value outside the known types. This test stands before the
        // messages further down that print the type by name, so those have a name to print.
        if (TutorialTypeName(e.type).empty()) {
            return at + ".type: unknown tutorial type " +
                   std::to_string(static_cast<std::int32_t>(e.type));
        }
        if (e.type == TutorialType::None) {
            return at + ".type: None is not a step";
        }
        // Types must be unique because the lists refer to a step by its type alone; with two
        // elements of one type such a reference would be ambiguous. The later element is the one
        // reported.
        for (std::size_t k = 0; k < i; ++k) {
            if (elements[k].type == e.type) {
                return at + ".type: a second element of type " +
                       std::string(TutorialTypeName(e.type));
            }
        }
        // The type must be a known one, but unlike an entry of the two tutorial lists it is not
        // required here to have an element of its own.
        if (TutorialTypeName(e.nextSequenceTutorial).empty()) {
            return at + ".nextSequenceTutorial: unknown tutorial type " +
                   std::to_string(static_cast<std::int32_t>(e.nextSequenceTutorial));
        }
        if (!IsKnown(e.eventNotification)) {
            return UnknownNotification(at + ".eventNotification", e.eventNotification);
        }
        for (const auto* list : {&e.onTutorialStart, &e.onTutorialComplete}) {
            // The loop variable points at one of the two vectors of `e`, so comparing addresses
            // tells which one it is and which key belongs in the message.
            const char* key =
                list == &e.onTutorialStart ? ".onTutorialStart[" : ".onTutorialComplete[";
            for (std::size_t k = 0; k < list->size(); ++k) {
                if (!IsKnown((*list)[k])) {
                    return UnknownNotification(at + key + std::to_string(k) + "]", (*list)[k]);
                }
            }
        }
        // Showing a step sends these; an event step they bring up would show
        // itself again inside its own showing, without end.
        const bool isEvent =
            std::find(eventTutorials.begin(), eventTutorials.end(), e.type) != eventTutorials.end();
        const bool sentByItsShowing = e.eventNotification == Notification::CloseAllPopUp ||
                                      e.eventNotification == Notification::ShowChooseClientPopUp ||
                                      std::find(e.onTutorialStart.begin(), e.onTutorialStart.end(),
                                                e.eventNotification) != e.onTutorialStart.end();
        // Both conditions are needed. A step listed in eventTutorials that waits for X and also
        // sends X from onTutorialStart is refused, while the same step listed only in
        // sequentialTutorials passes, as the notification does not bring it up. CloseAllPopUp and
        // ShowChooseClientPopUp count as sent even when onTutorialStart does not list them.
        if (isEvent && sentByItsShowing) {
            return at + ".eventNotification: sent by the showing of the step itself";
        }
    }
    return {};
}

// The first rule a list breaks, as "key: reason", or empty.
std::string CheckTutorialList(const char* key, const std::vector<TutorialType>& list,
                              const std::vector<TutorialElement>& elements) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string at = std::string(key) + "[" + std::to_string(i) + "]";
        const std::string_view name = TutorialTypeName(list[i]);
        if (name.empty()) {
            return at + ": unknown tutorial type " +
                   std::to_string(static_cast<std::int32_t>(list[i]));
        }
        // Searches only the entries before this one; getting the end of that stretch back means
        // not found. For A, B, A the third entry is found at position 0 and refused. The first
        // entry searches an empty stretch and so cannot be a duplicate.
        if (std::find(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(i), list[i]) !=
            list.begin() + static_cast<std::ptrdiff_t>(i)) {
            return at + ": " + std::string(name) + " is listed twice";
        }
        // The rule runs one way: each listed type needs an element, while an element that no list
        // mentions is accepted.
        if (std::none_of(elements.begin(), elements.end(),
                         [&](const TutorialElement& e) { return e.type == list[i]; })) {
            return at + ": no element of type " + std::string(name);
        }
    }
    return {};
}

// The first list the tutorial cannot run without that is empty, as "key: reason", or empty.
std::string CheckTutorialNeeds(const std::vector<TutorialElement>& elements,
                               const std::vector<TutorialType>& sequential) {
    // Only these two lists must have entries; eventTutorials may be empty. LoadTutorialTuning runs
    // this check first, so a file with no steps gets this plain reason instead of complaints about
    // missing elements.
    if (elements.empty()) {
        return "tutorialElements: the tutorial needs at least one step";
    }
    if (sequential.empty()) {
        return "sequentialTutorials: the first launch needs at least one step to show";
    }
    return {};
}

}  // namespace

Platform::Result<void> LoadTutorialTuning(const std::filesystem::path& assetsFolder,
                                          TutorialData& tutorial) {
    using Dovrak::Engine::Core::FromJsonValue;
    const auto file = assetsFolder / "tuning" / "tutorial.json";
    const auto j = ReadJsonAsset(file);
    if (!j) {
        return j.error();
    }
    // The results gather in locals until the checks are done, so a file that is refused leaves
    // `tutorial` as it was.
    std::vector<TutorialType> sequential;
    std::vector<TutorialType> events;
    std::vector<TutorialElement> elements;
    std::vector<TutorialElementPaths> paths;
    float pauses[3] = {0, 0, 0};
    // Shares its order with `pauses`: the value of key i lands in pauses[i], and the assignments
    // at the end of the function rely on 0, 1 and 2 meaning stamina, speed and quote. A change to
    // one needs the same change to the other.
    static constexpr const char* kPauseKeys[3] = {
        "pauseBeforeStaminaTapper", "pauseBeforeSpeedTapper", "pauseBeforeShowingQuote"};
    try {
        if (!j->is_object()) {
            throw Dovrak::Engine::Core::JsonRecordError("expected an object");
        }
        // Asks for the top-level keys up front, so a missing one is reported by name before any
        // value is converted, and the subscripts below are used on keys that exist.
        for (const char* key : {"sequentialTutorials", "eventTutorials", "tutorialElements",
                                kPauseKeys[0], kPauseKeys[1], kPauseKeys[2]}) {
            if (!j->contains(key)) {
                throw Dovrak::Engine::Core::JsonRecordError(std::string(key) + ": missing");
            }
        }
        FromJsonValue((*j)["sequentialTutorials"], sequential, "sequentialTutorials");
        FromJsonValue((*j)["eventTutorials"], events, "eventTutorials");
        for (std::size_t i = 0; i < 3; ++i) {
            FromJsonValue((*j)[kPauseKeys[i]], pauses[i], kPauseKeys[i]);
        }
        const ReadJson& list = (*j)["tutorialElements"];
        if (!list.is_array()) {
            throw Dovrak::Engine::Core::JsonRecordError("tutorialElements: expected a list");
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string at = "tutorialElements[" + std::to_string(i) + "]";
            // Only these two fields are demanded of an element at this point; the conversion below
            // deals with the rest. The object test runs before contains, so an entry that is a
            // bare number or text is reported as missing its type.
            for (const char* key : {"type", "countOfButtonsPress"}) {
                if (!list[i].is_object() || !list[i].contains(key)) {
                    throw Dovrak::Engine::Core::JsonRecordError(at + "." + key + ": missing");
                }
            }
            TutorialElement element;
            FromJsonValue(list[i], element, at);
            // The order matters: `element` must be converted before its type is read here, and may
            // be moved away only after that. Adding to both vectors once per entry keeps them the
            // same length, so paths[i] belongs to elements[i].
            paths.push_back(ReadElementPaths(list[i], at, element.type));
            elements.push_back(std::move(element));
        }
    } catch (const std::exception& e) {
        return Platform::Error{file.string(), e.what()};
    }
    // The checks run until one reports a problem, and only that first one reaches the caller. The
    // elements are checked before the lists, so the lists are compared with elements whose types
    // are known and unique.
    std::string problem = CheckTutorialNeeds(elements, sequential);
    if (problem.empty()) {
        problem = CheckTutorialElements(elements, events);
    }
    if (problem.empty()) {
        problem = CheckTutorialList("sequentialTutorials", sequential, elements);
    }
    if (problem.empty()) {
        problem = CheckTutorialList("eventTutorials", events, elements);
    }
    if (!problem.empty()) {
        return Platform::Error{file.string(), problem};
    }
    // From here on nothing can be refused. tutorialElements and elementPaths must be replaced
    // together, since they correspond index by index.
    tutorial.tutorialElements = std::move(elements);
    tutorial.elementPaths = std::move(paths);
    tutorial.sequentialTutorials = std::move(sequential);
    tutorial.eventTutorials = std::move(events);
    tutorial.pauseBeforeStaminaTapper = pauses[0];
    tutorial.pauseBeforeSpeedTapper = pauses[1];
    tutorial.pauseBeforeShowingQuote = pauses[2];
    return {};
}

namespace {

// The first rule the labels and bands of a record break, as "key: reason", or empty.
std::string CheckBodyScoreLabels(const Dovrak::IdleGameEngine::BodyScoreDataInfo& record) {
    // Labels and their bands are matched by position, so the counts must agree. Both may be empty.
    if (record.text.size() != record.textInterval.size()) {
        return "text: needs one label for each band of textInterval";
    }
    for (std::size_t i = 0; i < record.minMaxMainInterval.size(); ++i) {
        const auto& main = record.minMaxMainInterval[i];
        // Indexes the score bands with the position of the main band, so the caller must have made
        // sure that both lists have the same length; LoadBodyScoreTuning does that just before the
        // call.
        const auto& score = record.minMaxScoreInterval[i];
        // Infinity and NaN are refused in any of the four ends, since arithmetic on such a band
        // would carry them into the scores. The order of the ends within a band is not tested
        // here.
        if (!std::isfinite(main.x) || !std::isfinite(main.y) || !std::isfinite(score.x) ||
            !std::isfinite(score.y)) {
            return "minMaxMainInterval[" + std::to_string(i) + "]: bands must be finite numbers";
        }
    }
    return {};
}

}  // namespace

Platform::Result<void> LoadBodyScoreTuning(const std::filesystem::path& assetsFolder,
                                           IdleCardioBodyScoreData& cardio,
                                           IdleMuscleBodyScoreData& muscle) {
    using Dovrak::Engine::Core::JsonField;
    using Dovrak::IdleGameEngine::BodyScoreDataInfo;
    const auto file = assetsFolder / "tuning" / "body_scores.json";
    const auto j = ReadJsonAsset(file);
    if (!j) {
        return j.error();
    }
    // Read into copies, so a broken file leaves the components as they were.
    struct Holder {
        // Holds just the records the file supplies. A new record needs a member here, a JsonField
        // entry, a row in `records` and an assignment at the end; without the row it would be
        // neither checked nor prepared by SetUpChanges.
        BodyScoreDataInfo maleBodyFat, maleBmi, maleVisceralFat, maleWaterData, maleBodyScoreData;
    } c;
    struct MuscleHolder {
        float carryOverBodyScore = 0, maxBodyScorePerMuscle = 0, maxScorePerMuscle = 0;
        BodyScoreDataInfo maleArmsMuscle, maleLegsMuscle, maleChestMuscle, maleAbsMuscle,
            maleBackMuscle, maleShoulderMuscle, maleEnergyData, maleBodyScoreData;
    } m;
    try {
        if (!j->is_object() || !j->contains("cardio") || !j->contains("muscle")) {
            throw Dovrak::Engine::Core::JsonRecordError("cardio, muscle: both tables are needed");
        }
        Dovrak::Engine::Core::FromJsonFields(
            (*j)["cardio"], c,
            std::make_tuple(JsonField("maleBodyFat", &Holder::maleBodyFat),
                            JsonField("maleBmi", &Holder::maleBmi),
                            JsonField("maleVisceralFat", &Holder::maleVisceralFat),
                            JsonField("maleWaterData", &Holder::maleWaterData),
                            JsonField("maleBodyScoreData", &Holder::maleBodyScoreData)),
            "cardio", true);
        using MH = MuscleHolder;
        Dovrak::Engine::Core::FromJsonFields(
            (*j)["muscle"], m,
            std::make_tuple(JsonField("carryOverBodyScore", &MH::carryOverBodyScore),
                            JsonField("maxBodyScorePerMuscle", &MH::maxBodyScorePerMuscle),
                            JsonField("maxScorePerMuscle", &MH::maxScorePerMuscle),
                            JsonField("maleArmsMuscle", &MH::maleArmsMuscle),
                            JsonField("maleLegsMuscle", &MH::maleLegsMuscle),
                            JsonField("maleChestMuscle", &MH::maleChestMuscle),
                            JsonField("maleAbsMuscle", &MH::maleAbsMuscle),
                            JsonField("maleBackMuscle", &MH::maleBackMuscle),
                            JsonField("maleShoulderMuscle", &MH::maleShoulderMuscle),
                            JsonField("maleEnergyData", &MH::maleEnergyData),
                            JsonField("maleBodyScoreData", &MH::maleBodyScoreData)),
            "muscle", true);
    } catch (const std::exception& e) {
        return Platform::Error{file.string(), e.what()};
    }
    // Pairs each record with the key used in messages. The pointers are not const because
    // SetUpChanges below alters the local records in place. The three plain numbers of the muscle
    // table have no bands and so no row.
    const std::pair<const char*, BodyScoreDataInfo*> records[] = {
        {"cardio.maleBodyFat", &c.maleBodyFat},
        {"cardio.maleBmi", &c.maleBmi},
        {"cardio.maleVisceralFat", &c.maleVisceralFat},
        {"cardio.maleWaterData", &c.maleWaterData},
        {"cardio.maleBodyScoreData", &c.maleBodyScoreData},
        {"muscle.maleArmsMuscle", &m.maleArmsMuscle},
        {"muscle.maleLegsMuscle", &m.maleLegsMuscle},
        {"muscle.maleChestMuscle", &m.maleChestMuscle},
        {"muscle.maleAbsMuscle", &m.maleAbsMuscle},
        {"muscle.maleBackMuscle", &m.maleBackMuscle},
        {"muscle.maleShoulderMuscle", &m.maleShoulderMuscle},
        {"muscle.maleEnergyData", &m.maleEnergyData},
        {"muscle.maleBodyScoreData", &m.maleBodyScoreData}};
    for (const auto& [key, record] : records) {
        // An input band is turned into a score by the score band at the same position, so the two
        // lists must be equally long and have at least one entry. This must stay ahead of
        // CheckBodyScoreLabels, which indexes both lists with one counter.
        if (record->minMaxMainInterval.empty() ||
            record->minMaxMainInterval.size() != record->minMaxScoreInterval.size()) {
            return Platform::Error{file.string(), std::string(key) +
                                                      ".minMaxScoreInterval: needs one score band "
                                                      "for each of at least one input band"};
        }
        if (const std::string problem = CheckBodyScoreLabels(*record); !problem.empty()) {
            return Platform::Error{file.string(), std::string(key) + "." + problem};
        }
        // Runs on the local record, after its checks and before the copies below, so the
        // components receive records that are already prepared and need no call of their own here.
        record->SetUpChanges();
    }
    // The two overall score tables must have the same number of bands: 5 for cardio and 4 for
    // muscle is refused. Only the counts are compared, not the limits of the bands.
    if (c.maleBodyScoreData.minMaxMainInterval.size() !=
        m.maleBodyScoreData.minMaxMainInterval.size()) {
        return Platform::Error{
            file.string(),
            "muscle.maleBodyScoreData.minMaxMainInterval: needs as many bands as "
            "cardio.maleBodyScoreData"};
    }
    // Assigned one by one, so whatever else the two components hold stays as it is. No return lies
    // between these lines: either both components are updated or neither is.
    cardio.maleBodyFat = c.maleBodyFat;
    cardio.maleBmi = c.maleBmi;
    cardio.maleVisceralFat = c.maleVisceralFat;
    cardio.maleWaterData = c.maleWaterData;
    cardio.maleBodyScoreData = c.maleBodyScoreData;
    muscle.carryOverBodyScore = m.carryOverBodyScore;
    muscle.maxBodyScorePerMuscle = m.maxBodyScorePerMuscle;
    muscle.maxScorePerMuscle = m.maxScorePerMuscle;
    muscle.maleArmsMuscle = m.maleArmsMuscle;
    muscle.maleLegsMuscle = m.maleLegsMuscle;
    muscle.maleChestMuscle = m.maleChestMuscle;
    muscle.maleAbsMuscle = m.maleAbsMuscle;
    muscle.maleBackMuscle = m.maleBackMuscle;
    muscle.maleShoulderMuscle = m.maleShoulderMuscle;
    muscle.maleEnergyData = m.maleEnergyData;
    muscle.maleBodyScoreData = m.maleBodyScoreData;
    return {};
}

// Compares the unlock price shown for an exercise, from the idle data, with the one charged, from
// the level data. Both must be loaded already; nothing is changed, and the first difference found
// is returned as the error.
Platform::Result<void> CheckUnlockPrices(const Dovrak::Engine::Editable::LevelCommonData& level,
                                         const Dovrak::IdleGameEngine::IdleCommonData& idle) {
    for (std::size_t l = 0; l < idle.idleLevels.size(); ++l) {
        const auto& infos = idle.idleLevels[l].idleInfos;
        for (std::size_t i = 0; i < infos.size(); ++i) {
            const Dovrak::IdleGameEngine::IdleCurrency* price = level.UnlockCost(infos[i].unitType);
            // Three cases pass: an exercise the level data has no price for, one that is not
            // locked at the start and so is not sold, and one whose two prices agree. The null
            // test comes first because the last test dereferences the pointer.
            if (price == nullptr || !infos[i].isLockedByDefault || infos[i].unlockCost == *price) {
                continue;
            }
            Dovrak::IdleGameEngine::IdleCurrency shown = infos[i].unlockCost;
            Dovrak::IdleGameEngine::IdleCurrency charged = *price;
            return Platform::Error{
                "idle_common.json",
                "idleLevels[" + std::to_string(l) + "].idleInfos[" + std::to_string(i) +
                    "].unlockCost is " + shown.ToShortString("#.##") +
                    " but level_common.json charges " + charged.ToShortString("#.##") +
                    " for that exercise; the screen would show one price and take the other"};
        }
    }
    return {};
}

namespace {

template <class Types>
std::string ListOfTypes(const Types& types) {
    std::string text = "[";
    for (const auto type : types) {
        // The text starts as "[", so a length above 1 means an entry has been written and a comma
        // is due. Types 1 and 4 give "[1, 4]", and an empty list gives "[]".
        text += (text.size() > 1 ? ", " : "") + std::to_string(static_cast<int>(type));
    }
    return text + "]";
}

}  // namespace

Platform::Result<void> CheckExerciseOrder(const Dovrak::Engine::Editable::LevelCommonData& level,
                                          const Dovrak::IdleGameEngine::IdleCommonData& idle) {
    // The expected order is the cardio exercises followed by the muscle ones. With cardio 1, 2 and
    // muscle 5, each client must list its records as 1, 2, 5; the same types as 1, 5, 2 do not
    // match, and neither does a shorter or longer list.
    std::vector<Dovrak::IdleGameEngine::IdleUnitType> order = level.cardioExerciseOrder;
    order.insert(order.end(), level.muscleExerciseOrder.begin(), level.muscleExerciseOrder.end());
    for (std::size_t l = 0; l < idle.idleLevels.size(); ++l) {
        std::vector<Dovrak::IdleGameEngine::IdleUnitType> records;
        for (const auto& info : idle.idleLevels[l].idleInfos) {
            records.push_back(info.unitType);
        }
        if (records == order) {
            continue;
        }
        // Without a match the play screen would never be set up.
        return Platform::Error{"level_common.json",
                               "cardioExerciseOrder + muscleExerciseOrder " + ListOfTypes(order) +
                                   " (" + std::to_string(order.size()) +
                                   " entries) does not match idle_common.json: idleLevels[" +
                                   std::to_string(l) + "].idleInfos " + ListOfTypes(records) +
                                   " (" + std::to_string(records.size()) + " records)"};
    }
    return {};
}

Platform::Result<void> CheckCurrentLevel(const Dovrak::Engine::Editable::LevelCommonData& level,
                                         const Dovrak::IdleGameEngine::IdleCommonData& idle) {
    const std::size_t clients = idle.idleLevels.size();
    // The negative case is settled first, so the cast to an unsigned type sees only values from 0
    // up. With 3 clients the valid values are 0 to 2. With no clients any value is refused, which
    // also catches an empty idleLevels that CheckExerciseOrder lets through.
    if (level.currentLevelDefault < 0 ||
        static_cast<std::size_t>(level.currentLevelDefault) >= clients) {
        return Platform::Error{"level_common.json", "currentLevelDefault: is " +
                                                        std::to_string(level.currentLevelDefault) +
                                                        ", but idle_common.json has " +
                                                        std::to_string(clients) +
                                                        " client(s) in idleLevels"};
    }
    return {};
}

Platform::Result<void> LoadObjectiveTuning(const std::filesystem::path& assetsFolder,
                                           ObjectiveData& objectives) {
    const auto file = assetsFolder / "tuning" / "objectives.json";
    const auto j = ReadJsonAsset(file);
    if (!j) {
        return j.error();
    }
    const char* key = "objectiveSets";
    if (!j->is_object() || !j->contains(key) || !(*j)[key].is_array()) {
        return Platform::Error{file.string(), std::string(key) + ": missing or not a list"};
    }
    // The sets are built here and reach `objectives` only after Validate accepts them, so each
    // early return below leaves the caller's data alone.
    ObjectiveData read;
    try {
        const ReadJson& sets = (*j)[key];
        for (std::size_t s = 0; s < sets.size(); ++s) {
            const std::string at = std::string(key) + "[" + std::to_string(s) + "]";
            // The structure is tested by hand before the conversion so that the message can name
            // the set, as in "objectiveSets[1].unlockExercise: missing".
            if (!sets[s].is_object() || !sets[s].contains("unlockExercise")) {
                return Platform::Error{file.string(), at + ".unlockExercise: missing"};
            }
            if (!sets[s].contains("missions") || !sets[s]["missions"].is_array()) {
                return Platform::Error{file.string(), at + ".missions: missing or not a list"};
            }
            // The reference stays valid for the rest of this pass, because nothing is added to
            // objectiveSets until the next one. The inner loop grows only the missions of this
            // set.
            ObjectiveSet& set = read.objectiveSets.emplace_back();
            Dovrak::Engine::Core::FromJsonValue(sets[s]["unlockExercise"], set.unlockExercise,
                                                at + ".unlockExercise");
            const ReadJson& missions = sets[s]["missions"];
            for (std::size_t m = 0; m < missions.size(); ++m) {
                // Every authored field is required; the others are derived.
                Dovrak::Engine::Core::FromJsonFields(
                    missions[m], set.missions.emplace_back(),
                    AuthoredFieldsOf(static_cast<const ObjectiveMission*>(nullptr)),
                    at + ".missions[" + std::to_string(m) + "]", /*requireAll=*/true);
            }
        }
    } catch (const std::exception& e) {
        return Platform::Error{file.string(), e.what()};
    }
    // Runs once the sets are complete, as it judges them as a whole. Only the reason is taken from
    // its error; the file name is put in here, since the data itself does not know where it came
    // from.
    if (auto valid = read.Validate(); !valid) {
        return Platform::Error{file.string(), valid.error().what};
    }
    objectives.objectiveSets = std::move(read.objectiveSets);
    return {};
}

// Makes sure the missions can fill a set in the tightest case, using the objectives and the idle
// data after both are loaded. It changes neither.
Platform::Result<void> CheckObjectivePools(const ObjectiveData& objectives,
                                           const Dovrak::IdleGameEngine::IdleCommonData& idle) {
    namespace Idle = Dovrak::IdleGameEngine;
    const char* file = "objectives.json";
    // An empty id means there is no such mission. This is a single requirement on the objectives
    // as a whole, so it is tested once, ahead of the loop over the clients.
    if (objectives.GetObjectiveId(Idle::IdleUnitType::Treadmill, MissionType::Tutorial).empty()) {
        return Platform::Error{file,
                               "objectiveSets: the Treadmill set needs a Tutorial mission, "
                               "the first objective while the tutorials run"};
    }
    for (const Idle::IdleLevel& level : idle.idleLevels) {
        // Each client is tried in both modes. One that starts with no exercise in a mode is not
        // skipped: the question is then asked with an empty list of types.
        for (const Idle::IdleLevelType mode :
             {Idle::IdleLevelType::FatBurning, Idle::IdleLevelType::MuscleBuilding}) {
            // The fewest exercises a client of this mode ever has unlocked
            // (those it starts with and never loses), once every one-time
            // mission is claimed: the draw must still find a full set there.
            std::vector<Idle::IdleUnitType> types;
            for (const Idle::IdleInfo& info : level.idleInfos) {
                // An exercise counts only when it is unlocked and not locked by default. One that
                // is unlocked in the data but marked as locked by default is left out, as the
                // client cannot be relied on to have it.
                if (info.mode == mode && info.isUnlocked && !info.isLockedByDefault) {
                    types.push_back(info.unitType);
                }
            }
            const ExerciseSegregation eligible = objectives.GetEligibleMissions(mode, types);
            // Counts only ids that still lead to a mission with a type. If three repeatable ids
            // come back and one of them has type None, 2 remain and the client is refused; exactly
            // 3 is enough.
            const auto drawable =
                std::count_if(eligible.repetitiveExercises.begin(),
                              eligible.repetitiveExercises.end(), [&](std::int32_t id) {
                                  return objectives.GetMissionType(id) != MissionType::None;
                              });
            if (static_cast<std::size_t>(drawable) < 3) {
                return Platform::Error{
                    file, "objectiveSets: client " + std::to_string(level.index) + " in mode " +
                              std::to_string(static_cast<std::int32_t>(mode)) + " can draw " +
                              std::to_string(drawable) +
                              " repeatable mission(s) with only the exercises of idle_common.json "
                              "it starts with; a set needs 3"};
            }
        }
    }
    return {};
}

}  // namespace Brawnex::Scripts::Data
