// The keys of the outside services (ad network, attribution, store, IP
// geolocation). They never live in the sources, the assets or the save: they
// come from a services file in the data folder (or one named on the command
// line) and the environment, which wins. Each is checked against its shape; a
// missing or malformed one leaves its service off, with a log line naming the
// setting and never the value.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace Platform {

class FileSystem;
class Random;

// A text that must not be shown. Printing it, in a log line, a trace or a
// file, gives "***"; only a service's own set-up reads the value.
class Secret {
public:
    Secret() = default;
    explicit Secret(std::string value) : value_(std::move(value)) {}

    // For handing the key to its service, and nothing else.
    const std::string& Reveal() const { return value_; }
    bool Empty() const { return value_.empty(); }

    static constexpr std::string_view kShown = "***";
    std::string_view Shown() const { return kShown; }
    friend std::ostream& operator<<(std::ostream& out, const Secret&) { return out << kShown; }

private:
    std::string value_;
};

enum class Credential : std::size_t {
    AdSdkKey,           // "sdkKey": 86 letters, digits and underscores
    InterstitialUnit,   // "interstitialUnit": 16 lowercase hexadecimal digits
    RewardedVideoUnit,  // "rvUnit": 16 lowercase hexadecimal digits
    AttributionDevKey,  // "attributionDevKey": 22 letters and digits
    StorePublicKey,     // "storePublicKey": 392 Base64 characters (an RSA public key)
    GeolocationApiKey,  // "geolocationApiKey": 56 lowercase hexadecimal digits
};
inline constexpr std::size_t kCredentialCount = 6;

struct CredentialShape {
    Credential credential;
    std::string_view setting;      // the key in the services file
    std::string_view environment;  // the environment variable that overrides it
    std::string_view description;  // the shape, in words, for log lines
};

// One row per credential, in the order of the enumeration.
const std::array<CredentialShape, kCredentialCount>& CredentialShapes();
const CredentialShape& ShapeOf(Credential credential);
// Whether `value` has the credential's shape.
bool HasShape(Credential credential, std::string_view value);

class ServiceCredentials {
public:
    // The name of the services file in the data folder.
    static constexpr std::string_view kFileName = "services.json";

    using Environment = std::function<std::optional<std::string>(std::string_view name)>;
    // The process environment.
    static Environment ProcessEnvironment();

    // Reads `file` (a JSON object of setting → text; a missing file is no
    // error, an unreadable or malformed one is logged and ignored), then the
    // environment. Logs one line per credential that is missing or malformed.
    static ServiceCredentials Load(FileSystem& files, const std::filesystem::path& file,
                                   const Environment& environment);
    // Only the shape check, for tests and tools: `values` by setting name.
    static ServiceCredentials FromValues(
        const std::function<std::optional<std::string>(std::string_view setting)>& values);

    // The credential when it was given with the right shape; null otherwise,
    // and the service that needs it stays off.
    const Secret* Get(Credential credential) const;
    bool Has(Credential credential) const { return Get(credential) != nullptr; }

    // A services file of random test credentials of the right shapes.
    static std::string TestFileText(Random& random);

private:
    void Set(Credential credential, std::string_view value, std::string_view source);

    std::array<std::optional<Secret>, kCredentialCount> values_{};
};

}  // namespace Platform
