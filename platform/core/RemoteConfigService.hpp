// The remote-configuration part of the cloud suite, as the game sees it:
// a readiness check, defaults, fetch, activate and typed reads per key. The
// game depends on this interface only; platform/cloud has the stand-ins.
//
// Threads: every call is made on the main thread. The readiness answer may
// come on any thread; the asynchronous steps report through an AsyncStep that
// the main thread polls once per frame, whichever thread finishes it.
#pragma once

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <variant>

namespace Platform {

// A value as the service boxes it.
using RemoteConfigValue = std::variant<std::int64_t, double, std::string, bool>;
using RemoteConfigMap = std::map<std::string, RemoteConfigValue, std::less<>>;

enum class DependencyStatus : std::int32_t {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdateRequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

constexpr std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}

// The outcome of one asynchronous step. Whoever does the work (any thread)
// calls Complete or Fail once; later calls are ignored. The main thread polls.
class AsyncStep {
public:
    enum class State : std::int32_t { Pending, Completed, Failed };

    static std::shared_ptr<AsyncStep> Make() { return std::make_shared<AsyncStep>(); }
    static std::shared_ptr<AsyncStep> Completed() {
        auto step = Make();
        step->Complete();
        return step;
    }
    static std::shared_ptr<AsyncStep> Failed(std::string error) {
        auto step = Make();
        step->Fail(std::move(error));
        return step;
    }

    void Complete() { Finish(State::Completed, {}); }
    void Fail(std::string error) { Finish(State::Failed, std::move(error)); }

    State GetState() const { return state_.load(std::memory_order_acquire); }
    bool IsDone() const { return GetState() != State::Pending; }
    bool IsCompleted() const { return GetState() == State::Completed; }
    bool IsFaulted() const { return GetState() == State::Failed; }
    // Why the step failed; empty until it has.
    std::string Error() const { return IsFaulted() ? error_ : std::string(); }

private:
    void Finish(State state, std::string error) {
        if (claimed_.exchange(true, std::memory_order_acq_rel)) {
            return;
        }
        error_ = std::move(error);  // published by the release store below
        state_.store(state, std::memory_order_release);
    }

    std::atomic<bool> claimed_{false};
    std::atomic<State> state_{State::Pending};
    std::string error_;
};

using AsyncStepPtr = std::shared_ptr<AsyncStep>;

// Where a readiness answer lands. Shared between the asker and the answering
// thread, so an answer that comes late never writes into a destroyed object.
struct CloudReadiness {
    std::atomic<DependencyStatus> dependencyStatus{DependencyStatus::UnavailableOther};
    std::atomic<bool> hasAnswered{false};
    std::atomic<bool> isCloudInitialized{false};

    // A readiness callback that only stores into `readiness`; safe on any thread.
    static std::function<void(DependencyStatus)> Recorder(std::shared_ptr<CloudReadiness> target) {
        return [target = std::move(target)](DependencyStatus status) {
            target->dependencyStatus.store(status);
            if (status == DependencyStatus::Available) {
                target->isCloudInitialized.store(true);
            }
            target->hasAnswered.store(true);
        };
    }
};

// Conversions of a boxed value to the three readings. Nothing when the value
// has no such reading (a text that is no number, a number too large).
namespace RemoteConfigRead {

inline std::string Trim(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

inline std::optional<std::int64_t> FromDouble(double d) {
    // 2^63 is exactly representable; anything at or past it does not fit.
    constexpr double kLimit = 9223372036854775808.0;
    if (!std::isfinite(d) || d >= kLimit || d < -kLimit) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(d);  // toward zero
}

inline std::optional<std::string> AsText(const RemoteConfigValue& value) {
    struct Visitor {
        std::string operator()(std::int64_t v) const { return std::to_string(v); }
        std::string operator()(double v) const {
            char buffer[32];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
            return std::string(buffer, result.ptr);
        }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
    };
    return std::visit(Visitor{}, value);
}

inline std::optional<std::int64_t> AsInt64(const RemoteConfigValue& value) {
    if (const auto* i = std::get_if<std::int64_t>(&value)) {
        return *i;
    }
    if (const auto* d = std::get_if<double>(&value)) {
        return FromDouble(*d);
    }
    if (const auto* b = std::get_if<bool>(&value)) {
        return *b ? 1 : 0;
    }
    const std::string text = Trim(std::get<std::string>(value));
    if (text.empty()) {
        return std::nullopt;
    }
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (*first == '+') {
        ++first;
    }
    std::int64_t whole = 0;
    if (auto [end, ec] = std::from_chars(first, last, whole); ec == std::errc() && end == last) {
        return whole;
    }
    double real = 0;
    if (auto [end, ec] = std::from_chars(first, last, real); ec == std::errc() && end == last) {
        return FromDouble(real);
    }
    return std::nullopt;
}

inline std::optional<bool> AsBool(const RemoteConfigValue& value) {
    if (const auto* b = std::get_if<bool>(&value)) {
        return *b;
    }
    if (const auto* i = std::get_if<std::int64_t>(&value)) {
        return *i != 0;
    }
    if (const auto* d = std::get_if<double>(&value)) {
        return *d != 0;
    }
    std::string text = Trim(std::get<std::string>(value));
    std::transform(text.begin(), text.end(), text.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    if (text == "true" || text == "1" || text == "yes" || text == "on") {
        return true;
    }
    if (text == "false" || text == "0" || text == "no" || text == "off") {
        return false;
    }
    return std::nullopt;
}

// The first of `layers`, in order, that holds `key` with a reading of the
// asked kind, else the kind's zero value: "", 0, false.
template <class T>
T FirstReading(std::optional<T> (*read)(const RemoteConfigValue&), std::string_view key,
               std::initializer_list<const RemoteConfigMap*> layers) {
    for (const RemoteConfigMap* layer : layers) {
        if (const auto it = layer->find(key); it != layer->end()) {
            if (std::optional<T> value = read(it->second)) {
                return *std::move(value);
            }
        }
    }
    return T{};
}

}  // namespace RemoteConfigRead

// Typed reads of the values in force.
class RemoteConfigValues {
public:
    virtual ~RemoteConfigValues() = default;
    virtual std::string GetString(std::string_view key) const = 0;
    virtual std::int64_t GetLong(std::string_view key) const = 0;
    virtual bool GetBool(std::string_view key) const = 0;
};

// Reads from a plain map (the authored defaults when no service is there).
class RemoteConfigMapValues final : public RemoteConfigValues {
public:
    explicit RemoteConfigMapValues(const RemoteConfigMap& values) : values_(values) {}
    std::string GetString(std::string_view key) const override {
        return RemoteConfigRead::FirstReading(RemoteConfigRead::AsText, key, {&values_});
    }
    std::int64_t GetLong(std::string_view key) const override {
        return RemoteConfigRead::FirstReading(RemoteConfigRead::AsInt64, key, {&values_});
    }
    bool GetBool(std::string_view key) const override {
        return RemoteConfigRead::FirstReading(RemoteConfigRead::AsBool, key, {&values_});
    }

private:
    const RemoteConfigMap& values_;
};

// The service. Reads give the activated value of a key, else its default,
// else "", 0 or false; a value without a reading of the asked kind counts as
// absent.
class RemoteConfigService : public RemoteConfigValues {
public:
    // Starts the readiness check; `onAnswer` runs once, on any thread, maybe
    // after this call returns. It must only store (see CloudReadiness).
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onAnswer) = 0;
    // Replaces the defaults.
    virtual AsyncStepPtr SetDefaults(RemoteConfigMap defaults) = 0;
    // Fetches fresh values from the source, never from a cache.
    virtual AsyncStepPtr Fetch() = 0;
    // Makes the last fetched values the ones in force.
    virtual AsyncStepPtr Activate() = 0;
};

}  // namespace Platform
