#include "platform/core/services/ServiceCredentials.hpp"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/core/FileSystem.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Random.hpp"

namespace Platform {

namespace {

constexpr std::size_t kFileLimit = 64 * 1024;

bool IsLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}
bool IsLowerHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}
bool IsBase64(char c) {
    return IsLetterOrDigit(c) || c == '+' || c == '/';
}

struct ShapeRule {
    std::size_t length;
    bool (*allowed)(char);
    std::string_view alphabet;  // what TestFileText draws from
};

constexpr std::string_view kLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::string_view kKeyLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";
constexpr std::string_view kHex = "0123456789abcdef";
constexpr std::string_view kBase64 =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

ShapeRule RuleOf(Credential credential) {
    switch (credential) {
        case Credential::AdSdkKey:
            return {86, [](char c) { return IsLetterOrDigit(c) || c == '_'; }, kKeyLetters};
        case Credential::InterstitialUnit:
        case Credential::RewardedVideoUnit:
            return {16, IsLowerHex, kHex};
        case Credential::AttributionDevKey:
            return {22, IsLetterOrDigit, kLetters};
        case Credential::StorePublicKey:
            return {392, IsBase64, kBase64};
        case Credential::GeolocationApiKey:
            return {56, IsLowerHex, kHex};
    }
    return {0, IsLetterOrDigit, kLetters};
}

// A Base64 text may end in up to two '=' of padding.
bool HasBase64Shape(std::string_view value, std::size_t length) {
    if (value.size() != length)
        return false;
    std::size_t end = value.size();
    for (int pad = 0; pad < 2 && end > 0 && value[end - 1] == '='; ++pad)
        --end;
    return std::all_of(value.begin(), value.begin() + static_cast<std::ptrdiff_t>(end), IsBase64);
}

}  // namespace

const std::array<CredentialShape, kCredentialCount>& CredentialShapes() {
    static const std::array<CredentialShape, kCredentialCount> shapes{{
        {Credential::AdSdkKey, "sdkKey", "BRAWNEX_SDK_KEY", "86 letters, digits and underscores"},
        {Credential::InterstitialUnit, "interstitialUnit", "BRAWNEX_INTERSTITIAL_UNIT",
         "16 lowercase hexadecimal digits"},
        {Credential::RewardedVideoUnit, "rvUnit", "BRAWNEX_RV_UNIT",
         "16 lowercase hexadecimal digits"},
        {Credential::AttributionDevKey, "attributionDevKey", "BRAWNEX_ATTRIBUTION_DEV_KEY",
         "22 letters and digits"},
        {Credential::StorePublicKey, "storePublicKey", "BRAWNEX_STORE_PUBLIC_KEY",
         "392 Base64 characters"},
        {Credential::GeolocationApiKey, "geolocationApiKey", "BRAWNEX_GEOLOCATION_API_KEY",
         "56 lowercase hexadecimal digits"},
    }};
    return shapes;
}

const CredentialShape& ShapeOf(Credential credential) {
    return CredentialShapes()[static_cast<std::size_t>(credential)];
}

bool HasShape(Credential credential, std::string_view value) {
    const ShapeRule rule = RuleOf(credential);
    if (credential == Credential::StorePublicKey)
        return HasBase64Shape(value, rule.length);
    return value.size() == rule.length && std::all_of(value.begin(), value.end(), rule.allowed);
}

ServiceCredentials::Environment ServiceCredentials::ProcessEnvironment() {
    return [](std::string_view name) -> std::optional<std::string> {
        const std::string key(name);
        if (const char* value = std::getenv(key.c_str()))
            return std::string(value);
        return std::nullopt;
    };
}

void ServiceCredentials::Set(Credential credential, std::string_view value,
                             std::string_view source) {
    const CredentialShape& shape = ShapeOf(credential);
    auto& slot = values_[static_cast<std::size_t>(credential)];
    if (HasShape(credential, value)) {
        slot = Secret(std::string(value));
        return;
    }
    // The value itself is never logged: a malformed key may still be a real one.
    Log::Warning("Service setting \"" + std::string(shape.setting) + "\" from " +
                 std::string(source) + " is not " + std::string(shape.description) + " (" +
                 std::to_string(value.size()) + " characters); its service stays off");
    slot.reset();
}

ServiceCredentials ServiceCredentials::FromValues(
    const std::function<std::optional<std::string>(std::string_view setting)>& values) {
    ServiceCredentials credentials;
    for (const CredentialShape& shape : CredentialShapes()) {
        if (auto value = values(shape.setting))
            credentials.Set(shape.credential, *value, "values");
    }
    return credentials;
}

ServiceCredentials ServiceCredentials::Load(FileSystem& files, const std::filesystem::path& file,
                                            const Environment& environment) {
    ServiceCredentials credentials;
    const FileRead read = files.ReadRegular(file, kFileLimit);
    nlohmann::json settings = nlohmann::json::object();
    if (read.status == FileRead::Status::Unreadable) {
        Log::Warning("Services file " + file.string() + " cannot be read (" + read.reason +
                     "); using the environment only");
    } else if (read.status == FileRead::Status::Read) {
        nlohmann::json parsed = nlohmann::json::parse(read.text, nullptr, false);
        if (parsed.is_object()) {
            settings = std::move(parsed);
        } else {
            Log::Warning("Services file " + file.string() +
                         " is not a JSON object; using the environment only");
        }
    }
    const std::string fromFile = "the services file";
    for (const CredentialShape& shape : CredentialShapes()) {
        std::optional<std::string> value;
        std::string source = fromFile;
        const auto member = settings.find(std::string(shape.setting));
        if (member != settings.end()) {
            if (member->is_string()) {
                value = member->get<std::string>();
            } else {
                Log::Warning("Service setting \"" + std::string(shape.setting) +
                             "\" in the services file is not a text; ignored");
            }
        }
        if (environment) {
            if (auto fromEnvironment = environment(shape.environment)) {
                value = std::move(fromEnvironment);
                source = "the environment (" + std::string(shape.environment) + ")";
            }
        }
        if (!value) {
            Log::Info("Service setting \"" + std::string(shape.setting) +
                      "\" is not set; its service stays off");
            continue;
        }
        credentials.Set(shape.credential, *value, source);
    }
    return credentials;
}

const Secret* ServiceCredentials::Get(Credential credential) const {
    const auto& slot = values_[static_cast<std::size_t>(credential)];
    return slot ? &*slot : nullptr;
}

std::string ServiceCredentials::TestFileText(Random& random) {
    nlohmann::json settings = nlohmann::json::object();
    for (const CredentialShape& shape : CredentialShapes()) {
        const ShapeRule rule = RuleOf(shape.credential);
        std::string value(rule.length, ' ');
        for (char& c : value) {
            c = rule.alphabet[static_cast<std::size_t>(
                random.Range(0, static_cast<std::int32_t>(rule.alphabet.size())))];
        }
        settings[std::string(shape.setting)] = value;
    }
    return settings.dump(2) + "\n";
}

}  // namespace Platform
