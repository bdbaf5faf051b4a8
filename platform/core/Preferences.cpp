/*
 * Loads a JSON object into memory once, at construction, and answers every read from that copy
 * without touching the disk again. Each setter changes the copy and then rewrites the whole file
 * through Save. The copy is an object from the start and is only ever replaced by another object,
 * which the key lookups and the indexed writes rely on.
 */
#include "platform/core/Preferences.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/Storage.hpp"

namespace Platform {

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    if (file_.empty()) {
        return;
    }
    const auto text = Storage::ReadAllText(file_);
    if (!text) {
        return;
    }
    // With exceptions off, bad syntax yields a discarded value, which is not an object either, so
    // broken text and valid JSON such as [1] take the same branch.
    auto parsed = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_object()) {
        Log::Error("preferences file " + file_.string() +
                   " is not a JSON object; starting with empty preferences");
        return;
    }
    values_ = std::move(parsed);
}

bool Preferences::HasKey(std::string_view key) const {
    return values_.contains(key);
}

void Preferences::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    // Deleting an absent key writes nothing.
    if (it != values_.end()) {
        values_.erase(it);
        Save();
    }
}

void Preferences::DeleteAll() {
    values_ = nlohmann::json::object();
    Save();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const auto it = values_.find(key);
    // A number stored as a float is not an integer here: after SetFloat("x", 2.0f), GetInt("x", 7)
    // returns 7. GetFloat is looser and accepts both kinds.
    return it != values_.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const auto it = values_.find(key);
    return it != values_.end() && it->is_number() ? it->get<float>() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto it = values_.find(key);
    return it != values_.end() && it->is_string() ? it->get<std::string>() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) {
    values_[std::string(key)] = value;
    Save();
}

void Preferences::SetFloat(std::string_view key, float value) {
    values_[std::string(key)] = value;
    Save();
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    values_[std::string(key)] = std::string(value);
    Save();
}

void Preferences::Save() const {
    if (!file_.empty()) {
        // Bytes that are not UTF-8 are replaced: saving must not throw.
        Storage::WriteAllText(
            file_, values_.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    }
}

}  // namespace Platform
