#include "game/data/TuningLoader.hpp"

#include <cstdlib>

#include "engine/editable/LevelCommonData.hpp"
#include "game/controllers/VersionController.hpp"
#include "game/data/AccessoriesData.hpp"
#include "game/data/MusicData.hpp"
#include "platform/core/Storage.hpp"

namespace Brawnex::Scripts::Data {

using Dovrak::Engine::Core::ReadJson;

std::filesystem::path DefaultAssetsFolder() {
    if (const char* fromEnvironment = std::getenv("BRAWNEX_ASSETS");
        fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return fromEnvironment;
    }
    return BRAWNEX_ASSETS_DIR;
}

std::optional<ReadJson> ReadJsonAsset(const std::filesystem::path& file, std::string& error) {
    const auto text = Platform::Storage::ReadAllText(file);
    if (!text) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    ReadJson j = ReadJson::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) {
        error = file.string() + ": not JSON";
        return std::nullopt;
    }
    return j;
}

namespace {

// The first rule the values break, as "key: reason", or empty.
std::string CheckLevelTuning(const Dovrak::Engine::Editable::LevelCommonData& l) {
    using ControllerRelated::VersionController;
    if (VersionController::Numbers(l.version).size() < 3) {
        return "version: needs three numbers, major.minor.patch";
    }
    if (VersionController::IsLower(l.version, "1.20.5")) {
        return "version: this build must be at least 1.20.5";
    }
    if (l.maxTaps <= 0) {
        return "maxTaps: must be above 0";
    }
    if (l.midTapLimit < 0 || l.midTapLimit > l.maxTaps) {
        return "midTapLimit: must lie between 0 and maxTaps";
    }
    if (l.secondsPerWeek <= 0) {
        return "secondsPerWeek: must be above 0";
    }
    if (l.rrvIntervalSeconds1 > l.rrvIntervalSeconds2) {
        return "rrvIntervalSeconds1: must not exceed rrvIntervalSeconds2";
    }
    if (l.diamondRewardMinMax.x > l.diamondRewardMinMax.y) {
        return "diamondRewardMinMax: the minimum exceeds the maximum";
    }
    if (l.popularityRewardMinMax.x > l.popularityRewardMinMax.y) {
        return "popularityRewardMinMax: the minimum exceeds the maximum";
    }
    for (float level :
         {l.dehydrationLevelWarning, l.dehydrationLevelDanger, l.dehydrationLevelDangerPump}) {
        if (level < 0 || level > 100) {
            return "dehydrationLevelWarning: hydration levels lie between 0 and 100";
        }
    }
    if (l.minimumOfflineSeconds < 0 ||
        l.maximumOfflineSeconds < static_cast<float>(l.minimumOfflineSeconds)) {
        return "maximumOfflineSeconds: must not be below minimumOfflineSeconds";
    }
    return {};
}

}  // namespace

bool LoadLevelCommonTuning(const std::filesystem::path& assetsFolder,
                           Dovrak::Engine::Editable::LevelCommonData& level, std::string& error) {
    const std::filesystem::path file = assetsFolder / "tuning" / "level_common.json";
    const auto j = ReadJsonAsset(file, error);
    if (!j) {
        return false;
    }
    try {
        Dovrak::Engine::Core::FromJsonFields(
            *j, level,
            TuningFieldsOf(static_cast<const Dovrak::Engine::Editable::LevelCommonData*>(nullptr)),
            std::string(), /*requireAll=*/true);
    } catch (const std::exception& e) {
        error = file.string() + ": " + e.what();
        return false;
    }
    if (const std::string problem = CheckLevelTuning(level); !problem.empty()) {
        error = file.string() + ": " + problem;
        return false;
    }
    return true;
}

namespace {

// Reads one required list field of a tuning file.
template <class T>
bool LoadList(const std::filesystem::path& file, const char* key, std::vector<T>& list,
              std::string& error) {
    const auto j = ReadJsonAsset(file, error);
    if (!j) {
        return false;
    }
    if (!j->is_object() || !j->contains(key)) {
        error = file.string() + ": " + key + ": missing";
        return false;
    }
    try {
        std::vector<T> read;
        Dovrak::Engine::Core::FromJsonValue((*j)[key], read, key);
        list = std::move(read);
    } catch (const std::exception& e) {
        error = file.string() + ": " + e.what();
        return false;
    }
    return true;
}

}  // namespace

bool LoadMusicTuning(const std::filesystem::path& assetsFolder, MusicData& music,
                     std::string& error) {
    const auto file = assetsFolder / "tuning" / "music.json";
    if (!LoadList(file, "musicData", music.musicData, error)) {
        return false;
    }
    for (std::size_t i = 0; i < music.musicData.size(); ++i) {
        for (std::size_t k = 0; k < i; ++k) {
            if (music.musicData[k].musicType == music.musicData[i].musicType) {
                error = file.string() + ": musicData[" + std::to_string(i) +
                        "].musicType: two tracks of the same type";
                return false;
            }
        }
    }
    if (music.musicData.empty() || music.musicData.front().musicType != MusicType::Default) {
        error = file.string() + ": musicData[0].musicType: the first track must be the Default one";
        return false;
    }
    return true;
}

bool LoadAccessoriesTuning(const std::filesystem::path& assetsFolder, AccessoriesData& accessories,
                           std::string& error) {
    const auto file = assetsFolder / "tuning" / "accessories.json";
    if (!LoadList(file, "accessories", accessories.accessories, error)) {
        return false;
    }
    for (std::size_t i = 0; i < accessories.accessories.size(); ++i) {
        if (accessories.accessories[i].price < 0) {
            error = file.string() + ": accessories[" + std::to_string(i) +
                    "].price: must not be negative";
            return false;
        }
    }
    return true;
}

}  // namespace Brawnex::Scripts::Data
