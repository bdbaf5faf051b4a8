// Key-value preferences kept in one JSON file of the data folder (consent,
// privacy law and other launch flags). Every change is written at once.
// A broken file is logged and the preferences start empty; nothing throws.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Platform {

class Preferences {
public:
    // Reads the file now if it exists. An empty path keeps everything in memory.
    explicit Preferences(std::filesystem::path file = {});

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // The stored value when the key holds one of that type, else the fallback.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    const std::filesystem::path& File() const { return file_; }

private:
    void Save() const;

    std::filesystem::path file_;
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace Platform
