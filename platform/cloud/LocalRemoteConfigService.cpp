/*
 * Turns JSON text from a file or an HTTP reply into typed configuration values and moves them
 * through three maps. Fetch parses into fetched_, which the getters do not read; Activate moves
 * that map into active_ and writes it to disk, and the constructor loads that file into active_
 * again. The getters pass active_ ahead of defaults_ to the RemoteConfigRead helpers. The override
 * file, the HTTP body and the saved file all go through ParseValues, so the same rules hold for
 * each. A fetch therefore changes no reading until Activate is called.
 */
#include "platform/cloud/LocalRemoteConfigService.hpp"

#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>
#include <utility>

#include "platform/core/JsonText.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Storage.hpp"
#include "platform/net/HttpClient.hpp"

namespace Platform {

namespace {

using Json = nlohmann::json;

// The order of the tests matters: is_number_integer is also true for unsigned numbers, so these
// are taken out first and range-checked. Null matches no branch and gives nullopt, which
// ParseValues turns into an error.
std::optional<RemoteConfigValue> ToValue(const Json& j) {
    if (j.is_boolean()) {
        return j.get<bool>();
    }
    if (j.is_number_unsigned()) {
        const auto u = j.get<std::uint64_t>();
        // 9223372036854775807 still fits and stays an integer; 9223372036854775808 would turn
        // negative in the cast, so it becomes a double and may lose its low digits.
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return static_cast<std::int64_t>(u);
        }
        return static_cast<double>(u);
    }
    if (j.is_number_integer()) {
        return j.get<std::int64_t>();
    }
    if (j.is_number_float()) {
        return j.get<double>();
    }
    if (j.is_string()) {
        return j.get<std::string>();
    }
    if (j.is_object() || j.is_array()) {
        // The list [1, 2] becomes the text "[1,2]": dump without an indent drops the whitespace of
        // the source.
        return j.dump();
    }
    return std::nullopt;
}

}  // namespace

LocalRemoteConfigService::LocalRemoteConfigService(MainThreadQueue& queue,
                                                   LocalRemoteConfigOptions options)
    : options_(std::move(options)) {
    // Without an address http_ stays null, which Fetch tests before it makes a request.
    if (!options_.url.empty()) {
        http_ = std::make_unique<HttpClient>(queue);
    }
    const std::filesystem::path activeFile = options_.dataFolder / kActiveFileName;
    if (const auto text = Storage::ReadAllText(activeFile)) {
        if (auto values = ParseValues(*text, activeFile.string())) {
            active_ = std::move(*values);
        } else {
            // The file is left as it is; the next activation replaces it.
            Log::Warning("remote configuration: last activated values not used: " +
                         values.error().Text());
        }
    }
}

LocalRemoteConfigService::~LocalRemoteConfigService() {
    // Destroying a std::thread that is still joinable ends the process, so this waits for the
    // check, its callback included.
    if (readinessCheck_.joinable()) {
        readinessCheck_.join();
    }
}

void LocalRemoteConfigService::CheckAndFixDependencies(
    std::function<void(DependencyStatus)> onAnswer) {
    // Assigning to a joinable std::thread would end the process too, so a second call blocks until
    // the earlier check has answered.
    if (readinessCheck_.joinable()) {
        readinessCheck_.join();
    }
    auto check = [folder = options_.dataFolder, answer = std::move(onAnswer)] {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        // ec is tested before is_directory reuses it, so an error from creating the folder is not
        // overwritten.
        const bool usable = !ec && std::filesystem::is_directory(folder, ec);
        if (answer) {
            answer(usable ? DependencyStatus::Available : DependencyStatus::UnavailableOther);
        }
    };
    // On this path onAnswer has already run when the call returns.
    if (!options_.answerReadinessOnWorkerThread) {
        check();
        return;
    }
    readinessCheck_ = std::thread(std::move(check));
}

AsyncStepPtr LocalRemoteConfigService::SetDefaults(RemoteConfigMap defaults) {
    defaults_ = std::move(defaults);
    return AsyncStep::Completed();
}

void LocalRemoteConfigService::TakeFetched(RemoteConfigMap values, AsyncStep& step) {
    fetched_ = std::move(values);
    hasFetched_ = true;
    step.Complete();
}

// An override file that exists but cannot be read or parsed fails the step; the address is not
// tried in its place.
AsyncStepPtr LocalRemoteConfigService::Fetch() {
    const std::filesystem::path overrideFile = options_.dataFolder / kOverrideFileName;
    if (Storage::Exists(overrideFile)) {
        auto step = AsyncStep::Make();
        const auto text = Storage::ReadAllText(overrideFile);
        if (!text) {
            step->Fail(overrideFile.string() + ": cannot be read");
        } else if (auto values = ParseValues(*text, overrideFile.string())) {
            TakeFetched(std::move(*values), *step);
        } else {
            const std::string error = values.error().Text();
            Log::Error("remote configuration: refused: " + error);
            step->Fail(error);
        }
        return step;
    }
    if (!http_) {
        return AsyncStep::Failed("no source of remote values: neither " + overrideFile.string() +
                                 " nor an address");
    }
    auto step = AsyncStep::Make();
    const std::string source = HttpClient::ForLog(options_.url);
    // The client drops this callback once the service (its owner) is gone.
    http_->Get(options_.url, options_.fetchTimeout, [this, step, source](HttpResult result) {
        if (!result.error.empty()) {
            step->Fail(source + ": " + result.error);
            return;
        }
        if (!result.Succeeded()) {
            step->Fail(source + ": HTTP status " + std::to_string(result.status));
            return;
        }
        if (auto values = ParseValues(result.body, source)) {
            TakeFetched(std::move(*values), *step);
        } else {
            step->Fail(values.error().Text());
        }
    });
    return step;
}

AsyncStepPtr LocalRemoteConfigService::Activate() {
    // The flag, not fetched_.empty(), decides: a fetched {} is a valid result, and activating it
    // empties active_ so that only the defaults remain.
    if (!hasFetched_) {
        return AsyncStep::Completed();  // nothing new: the values in force stay
    }
    active_ = std::move(fetched_);
    // A moved-from map is valid but its content is unspecified, so it is emptied explicitly.
    fetched_.clear();
    hasFetched_ = false;
    const std::filesystem::path activeFile = options_.dataFolder / kActiveFileName;
    // active_ has already been replaced here, so a failed write fails the step but the getters
    // still read the new values.
    if (!Storage::WriteAllText(activeFile, ValuesToJson(active_))) {
        return AsyncStep::Failed("values in force for this run only: cannot write " +
                                 activeFile.string());
    }
    return AsyncStep::Completed();
}

std::string LocalRemoteConfigService::GetString(std::string_view key) const {
    return RemoteConfigRead::FirstReading(RemoteConfigRead::AsText, key, {&active_, &defaults_});
}

std::int64_t LocalRemoteConfigService::GetLong(std::string_view key) const {
    return RemoteConfigRead::FirstReading(RemoteConfigRead::AsInt64, key, {&active_, &defaults_});
}

bool LocalRemoteConfigService::GetBool(std::string_view key) const {
    return RemoteConfigRead::FirstReading(RemoteConfigRead::AsBool, key, {&active_, &defaults_});
}

// All or nothing: a single null value refuses the whole text, and the values before it are
// discarded.
Result<RemoteConfigMap> LocalRemoteConfigService::ParseValues(std::string_view text,
                                                              std::string_view source) {
    // Bounded: a value that is a list or an object is written out again as
    // text, by a walk as deep as the value.
    JsonParseResult parsed = ParseJsonText(text, kJsonDepthLimit);
    if (!parsed.Ok()) {
        return Error{std::string(source), parsed.Describe()};
    }
    const Json& j = *parsed.value;
    if (!j.is_object()) {
        return Error{std::string(source),
                     std::string("expected an object of key and value, found ") + j.type_name()};
    }
    RemoteConfigMap values;
    for (const auto& [key, value] : j.items()) {
        auto boxed = ToValue(value);
        if (!boxed) {
            return Error{std::string(source), key + ": expected a text, a number or true/false"};
        }
        values.emplace_hint(values.end(), key, std::move(*boxed));  // already in key order
    }
    return values;
}

// Values keep their kind when ParseValues reads them back: the double 3.0 is written as 3.0, not
// 3, and a list held as the text "[1,2]" is written as a JSON string and returns as that text.
std::string LocalRemoteConfigService::ValuesToJson(const RemoteConfigMap& values) {
    // The map is already in key order, as a keyed object keeps it; an object
    // that keeps insertion order would search its keys on every insertion.
    Json j = Json::object();
    auto hint = j.get_ref<Json::object_t&>().end();
    // A plain loop variable: clang before 16 cannot capture a structured binding.
    for (const auto& entry : values) {
        const std::string& key = entry.first;
        std::visit(
            [&](const auto& v) {
                hint = j.get_ref<Json::object_t&>().emplace_hint(hint, key, Json(v));
                // emplace_hint returns the new element; one past it is the end again, the right
                // hint for the next, larger key.
                ++hint;
            },
            entry.second);
    }
    return j.dump(2) + "\n";
}

}  // namespace Platform
