// The cloud suite's remote configuration as a local service a user can run:
// defaults from the game, fetched values from an override file in the data
// folder or from an address, and the activated values kept in the data
// folder so that the next start begins with them.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "platform/core/RemoteConfigService.hpp"
#include "platform/core/Result.hpp"

namespace Platform {

class HttpClient;
class MainThreadQueue;

struct LocalRemoteConfigOptions {
    // Holds the override file and the activated values.
    std::filesystem::path dataFolder;
    // Optional source of fetched values (http or https); empty means none.
    std::string url;
    // The whole GET, connection included.
    std::chrono::milliseconds fetchTimeout{5000};
    // As a phone's suite does; a headless run answers on the calling thread
    // instead, so that the frame on which play starts is always the same.
    bool answerReadinessOnWorkerThread = true;
};

// Fetch reads "<dataFolder>/remote_config.json" when it exists, else GETs the
// address; both hold one flat JSON object of key → text, number or true/false
// (an object or a list as a value stands for its JSON text), nested at most
// kJsonDepthLimit deep and read in time linear in its size. With neither,
// or when the source cannot be read, the fetch fails and the values in force
// stay. Activate writes the values to "<dataFolder>/remote_config_active.json"
// (atomically), which the constructor reads back.
//
// Main thread only. Threads: the readiness check answers from a worker
// thread; a GET runs on the HTTP client's threads and completes its step on
// the main thread. The destructor joins both, and results that arrive later
// are dropped, so the service may be destroyed at any time.
class LocalRemoteConfigService final : public RemoteConfigService {
public:
    static constexpr std::string_view kOverrideFileName = "remote_config.json";
    static constexpr std::string_view kActiveFileName = "remote_config_active.json";

    // `queue` (the runtime's) must outlive the service.
    LocalRemoteConfigService(MainThreadQueue& queue, LocalRemoteConfigOptions options);
    ~LocalRemoteConfigService() override;
    LocalRemoteConfigService(const LocalRemoteConfigService&) = delete;
    LocalRemoteConfigService& operator=(const LocalRemoteConfigService&) = delete;

    // Available once the data folder exists or could be made.
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onAnswer) override;
    AsyncStepPtr SetDefaults(RemoteConfigMap defaults) override;
    AsyncStepPtr Fetch() override;
    AsyncStepPtr Activate() override;

    std::string GetString(std::string_view key) const override;
    std::int64_t GetLong(std::string_view key) const override;
    bool GetBool(std::string_view key) const override;

    // A flat JSON object as values; a failure names `source` and the key
    // when the text is not such an object.
    static Result<RemoteConfigMap> ParseValues(std::string_view text, std::string_view source);
    static std::string ValuesToJson(const RemoteConfigMap& values);

private:
    void TakeFetched(RemoteConfigMap values, AsyncStep& step);

    LocalRemoteConfigOptions options_;
    std::unique_ptr<HttpClient> http_;
    std::thread readinessCheck_;
    RemoteConfigMap defaults_;
    RemoteConfigMap fetched_;
    RemoteConfigMap active_;
    bool hasFetched_ = false;
};

}  // namespace Platform
