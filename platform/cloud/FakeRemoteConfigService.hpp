// A remote-configuration service whose every answer a test (or a scripted
// run) decides: readiness now, later, from another thread or never; each step
// completed, failed or left pending; what a fetch brings. It records the calls.
#pragma once

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/core/RemoteConfigService.hpp"

namespace Platform {

// Main thread only, except the readiness answer given from its own thread,
// which the destructor joins.
class FakeRemoteConfigService final : public RemoteConfigService {
public:
    enum class Readiness { Now, FromThread, Later, Never };
    enum class Outcome { Complete, Fail, Pending };

    ~FakeRemoteConfigService() override {
        if (answerThread_.joinable()) {
            answerThread_.join();
        }
    }

    // How the next readiness check answers, and with what.
    Readiness readiness = Readiness::Now;
    DependencyStatus readinessStatus = DependencyStatus::Available;
    Outcome defaultsOutcome = Outcome::Complete;
    Outcome fetchOutcome = Outcome::Complete;
    Outcome activateOutcome = Outcome::Complete;
    // What a fetch that completes brings.
    RemoteConfigMap remoteValues;
    // The values in force: as a previous run left them, then as activated.
    RemoteConfigMap activeValues;
    // What the game gave as defaults.
    RemoteConfigMap defaults;
    // "CheckAndFixDependencies", "SetDefaults", "Fetch", "Activate", in call order.
    std::vector<std::string> calls;
    // Steps left pending, in call order.
    std::vector<AsyncStepPtr> pendingSteps;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onAnswer) override {
        calls.emplace_back("CheckAndFixDependencies");
        switch (readiness) {
            case Readiness::Now:
                onAnswer(readinessStatus);
                break;
            case Readiness::FromThread:
                if (answerThread_.joinable()) {
                    answerThread_.join();
                }
                answerThread_ = std::thread(
                    [answer = std::move(onAnswer), status = readinessStatus] { answer(status); });
                break;
            case Readiness::Later:
                laterAnswer_ = std::move(onAnswer);
                break;
            case Readiness::Never:
                break;
        }
    }

    // Gives the answer held back by Readiness::Later.
    void AnswerNow() {
        if (laterAnswer_) {
            std::exchange(laterAnswer_, nullptr)(readinessStatus);
        }
    }

    AsyncStepPtr SetDefaults(RemoteConfigMap values) override {
        calls.emplace_back("SetDefaults");
        defaults = std::move(values);
        return Answer(defaultsOutcome, "defaults refused");
    }

    AsyncStepPtr Fetch() override {
        calls.emplace_back("Fetch");
        if (fetchOutcome == Outcome::Complete) {
            fetched_ = remoteValues;
            hasFetched_ = true;
        }
        return Answer(fetchOutcome, "fetch failed");
    }

    AsyncStepPtr Activate() override {
        calls.emplace_back("Activate");
        if (activateOutcome == Outcome::Complete && hasFetched_) {
            activeValues = fetched_;
            hasFetched_ = false;
        }
        return Answer(activateOutcome, "activation failed");
    }

    std::string GetString(std::string_view key) const override {
        return RemoteConfigRead::FirstReading(RemoteConfigRead::AsText, key,
                                              {&activeValues, &defaults});
    }
    std::int64_t GetLong(std::string_view key) const override {
        return RemoteConfigRead::FirstReading(RemoteConfigRead::AsInt64, key,
                                              {&activeValues, &defaults});
    }
    bool GetBool(std::string_view key) const override {
        return RemoteConfigRead::FirstReading(RemoteConfigRead::AsBool, key,
                                              {&activeValues, &defaults});
    }

private:
    AsyncStepPtr Answer(Outcome outcome, const char* error) {
        switch (outcome) {
            case Outcome::Complete:
                return AsyncStep::Completed();
            case Outcome::Fail:
                return AsyncStep::Failed(error);
            case Outcome::Pending:
                break;
        }
        return pendingSteps.emplace_back(AsyncStep::Make());
    }

    std::function<void(DependencyStatus)> laterAnswer_;
    std::thread answerThread_;
    RemoteConfigMap fetched_;
    bool hasFetched_ = false;
};

}  // namespace Platform
