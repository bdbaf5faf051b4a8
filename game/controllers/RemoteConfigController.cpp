/*
 * Runs one round of remote configuration: waits for the cloud services, hands over the authored
 * defaults, fetches, activates and writes the values into the level data. A coroutine does the
 * waiting frame by frame, with a deadline for each wait, so a step that never answers cannot hold
 * up the start of play. The paths with and without a service meet in SetRemoteValues, which walks
 * rcDefaultValues, keeps the value in force where an integer or the offline table is refused, and
 * then announces the end. isRunning_ spans the round and keeps a second one from starting inside
 * it.
 */
#include "game/controllers/RemoteConfigController.hpp"

#include <charconv>
#include <cmath>
#include <system_error>
#include <utility>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/D.hpp"
#include "engine/core/Helpers.hpp"
#include "engine/core/JsonRecord.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/controllers/RCValueBounds.hpp"
#include "game/launch/RemoteConfigDataHolder.hpp"
#include "platform/core/JsonText.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/Time.hpp"

namespace Brawnex::Scripts::ControllerRelated {

using Dovrak::Engine::Core::Mode;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Core::NotificationParam;
using Dovrak::Engine::Core::ReadJson;
using Dovrak::Utilities::D;
using Platform::AsyncStep;
using Platform::AsyncStepPtr;

namespace {

// Used only when stepTimeoutSeconds is NaN or infinite; an infinite wait would never give up on a
// silent step.
constexpr float kDefaultStepTimeoutSeconds = 5.0f;

// Seconds as their shortest text ("0.2 s", not "0.200000 s").
std::string SecondsText(double seconds) {
    return Dovrak::Engine::Core::FloatText(static_cast<float>(seconds)) + " s";
}

// A member's number from its text form; 0 when it has none.
float NumberFromText(const ReadJson& item, const char* member) {
    if (!item.is_object()) {
        return 0;
    }
    const auto it = item.find(member);
    if (it == item.end()) {
        return 0;
    }
    std::string text;
    if (it->is_string()) {
        text = it->get<std::string>();
    } else if (it->is_number()) {
        // A JSON number goes through its text as well, so 12.5 and "12.5" are read by the same
        // code below.
        text = it->dump();
    } else {
        return 0;
    }
    std::string_view view = text;
    // std::from_chars skips no blanks and takes no plus sign, so " +3.5 " has to be cut down to
    // "3.5" first.
    while (!view.empty() && (view.front() == ' ' || view.front() == '\t')) {
        view.remove_prefix(1);
    }
    while (!view.empty() && (view.back() == ' ' || view.back() == '\t')) {
        view.remove_suffix(1);
    }
    if (!view.empty() && view.front() == '+') {
        view.remove_prefix(1);
    }
    float value = 0;
    // `end` shows how far the number reached: "12kg" stops at the k and so gives 0, not 12. An
    // empty text is an error here and gives 0 too.
    const auto [end, ec] = std::from_chars(view.data(), view.data() + view.size(), value);
    // "nan", "inf" and overflow would poison every weight computed from the band.
    if (ec != std::errc() || end != view.data() + view.size() || !std::isfinite(value)) {
        return 0;
    }
    return value;
}

// A remote text as it goes into a log line: long texts are cut.
std::string ForLog(const std::string& text) {
    constexpr std::size_t kLongest = 120;
    // A text of 121 bytes is logged as its first 120 and three dots; one of 120 is logged whole.
    return text.size() <= kLongest ? text : text.substr(0, kLongest) + "...";
}

// Waiting is over once the step has answered or its time is up.
bool IsWaitOver(const AsyncStepPtr& step, double now, double deadline) {
    // The null test comes first because the next one dereferences the step. A missing step ends
    // the wait at once and is reported by Completed.
    return !step || step->IsDone() || now >= deadline;
}

// Logs a step that did not complete; true when it completed.
bool Completed(const AsyncStepPtr& step, const char* what, double timeout) {
    if (!step) {
        D::LogWarning(std::string("RemoteConfig: ") + what + " gave no answer");
        return false;
    }
    // Asked before IsDone, so a faulted step is reported with its own error whether or not it also
    // counts as done.
    if (step->IsFaulted()) {
        D::LogWarning(std::string("RemoteConfig: ") + what + " failed: " + step->Error());
        return false;
    }
    // The step's state decides here, not the clock: an answer that arrives in the same frame as
    // the deadline still counts.
    if (!step->IsDone()) {
        D::LogWarning(std::string("RemoteConfig: ") + what + " did not answer within " +
                      SecondsText(timeout) + "; taken as failed");
        return false;
    }
    return true;
}

}  // namespace

Dovrak::Engine::Core::HandlerTable RemoteConfigController::Handlers() const {
    using C = RemoteConfigController;
    using Dovrak::Engine::Core::Handle;
    static constexpr auto kRows = Dovrak::Engine::Core::HandlerRows<C>({
        {Notification::SetUpRemoteConfig, Handle<&C::OnSetUpRemoteConfig>},
    });
    return kRows;
}

void RemoteConfigController::OnSetUpRemoteConfig(const NotificationParam*) {
    SetUpRemoteConfig();
}

double RemoteConfigController::RealNow() const {
    // Unscaled time, so a slowed or paused game does not stretch the deadlines.
    return GetTime().unscaledTime;
}

double RemoteConfigController::StepTimeout() const {
    const float t =
        std::isfinite(stepTimeoutSeconds) ? stepTimeoutSeconds : kDefaultStepTimeoutSeconds;
    // Zero and negative settings both become 0, which puts the deadline at the present moment: a
    // wait then ends at its first check unless the step has already answered.
    return t > 0 ? static_cast<double>(t) : 0.0;
}

void RemoteConfigController::SetUpRemoteConfig() {
    // A second start while one runs would answer RemoteConfigSet twice and start play twice.
    if (isRunning_) {
        D::LogWarning("RemoteConfig: SetUpRemoteConfig while remote configuration runs; ignored",
                      this);
        return;
    }
    // Cleared again only in SetRemoteValues, so each way out of a round has to pass through there;
    // otherwise later starts would be ignored.
    isRunning_ = true;
    App()->Notify(Notification::ShowServerFetch);
    if (!remoteConfigService) {
        D::LogError("RemoteConfig: no remote-configuration service; the authored defaults apply",
                    this);
        // No coroutine is started on this path: the defaults are applied and RemoteConfigSet goes
        // out before this call returns.
        ApplyAuthoredDefaults();
        return;
    }
    dataHolder = GetScene().FindObjectOfType<LoadingSceneRelated::RemoteConfigDataHolder>();
    if (dataHolder && dataHolder->IsRemoteConfigSet()) {
        // A holder that is already set takes the place of the readiness answer, so the dependency
        // check is not started and the first wait is passed without a pause.
        cloudStatus->isCloudInitialized.store(true);
    } else {
        StartCloudServices();
    }
    // The service is handed over as a shared_ptr by value, so the coroutine keeps it alive across
    // its pauses even if the member is replaced.
    StartRoutine(HandleCloudInitialization(remoteConfigService));
}

void RemoteConfigController::StartCloudServices() {
    // The answer is not awaited here; HandleCloudInitialization polls the flags of cloudStatus on
    // each frame.
    remoteConfigService->CheckAndFixDependencies(Platform::CloudReadiness::Recorder(cloudStatus));
}

Platform::Routine RemoteConfigController::HandleCloudInitialization(
    std::shared_ptr<Platform::RemoteConfigService> service) {
    // Read once, so a later change of the setting does not affect this round. Each of the four
    // waits gets the full time anew: at 5 s each, a round can take about 20 s.
    const double timeout = StepTimeout();

    // 1. Readiness.
    double deadline = RealNow() + timeout;
    bool failureLogged = false;
    while (!cloudStatus->isCloudInitialized.load()) {
        // An answer without readiness is logged once, not on each frame. The loop still goes on to
        // the deadline, so readiness that comes later is accepted.
        if (!failureLogged && cloudStatus->hasAnswered.load()) {
            failureLogged = true;
            D::LogError("RemoteConfig: could not resolve all dependencies: " +
                            std::string(Platform::DependencyStatusName(DependencyStatus())),
                        this);
        }
        if (RealNow() >= deadline) {
            D::LogError("RemoteConfig: the cloud suite is not ready after " + SecondsText(timeout) +
                            "; the authored defaults apply",
                        this);
            ApplyAuthoredDefaults();
            co_return;
        }
        co_await Platform::NextFrame{};
    }

    // 2. Defaults.
    D::Log("RemoteConfig configured and ready!", this);
    const AsyncStepPtr defaults = service->SetDefaults(DefaultValues());
    deadline = RealNow() + timeout;
    while (!IsWaitOver(defaults, RealNow(), deadline)) {
        co_await Platform::NextFrame{};
    }
    // The outcome is only logged. A failure here does not stop the fetch, which may still bring
    // values.
    Completed(defaults, "setting the defaults", timeout);

    // 3. Fetch.
    const AsyncStepPtr fetch = service->Fetch();
    deadline = RealNow() + timeout;
    while (!IsWaitOver(fetch, RealNow(), deadline)) {
        co_await Platform::NextFrame{};
    }
    // Without a completed fetch there is nothing new to activate, so that step is left out and the
    // values the service already holds are applied.
    if (!Completed(fetch, "the fetch", timeout)) {
        // 4. The defaults, or the values activated in an earlier run.
        D::LogError("Local Value", this);
        SetRemoteValues(*service);
        co_return;
    }

    // 5. Activation.
    const AsyncStepPtr activate = service->Activate();
    deadline = RealNow() + timeout;
    while (!IsWaitOver(activate, RealNow(), deadline)) {
        co_await Platform::NextFrame{};
    }
    // As with the defaults, a failure is logged and the round goes on, since SetRemoteValues has
    // to run for play to start.
    Completed(activate, "the activation", timeout);
    D::LogError("Remote Value", this);
    SetRemoteValues(*service);
}

Platform::RemoteConfigMap RemoteConfigController::DefaultValues() const {
    Platform::RemoteConfigMap values;
    for (const RCValueDefault& entry : rcDefaultValues) {
        switch (entry.valueType) {
            case TypeOfValue::Integer:
                values.emplace(entry.nameOfField, std::int64_t{entry.intValue});
                break;
            case TypeOfValue::Float:
                values.emplace(entry.nameOfField, static_cast<double>(entry.floatValue));
                break;
            case TypeOfValue::String:
                values.emplace(entry.nameOfField, entry.stringValue);
                break;
            case TypeOfValue::Bool:
                values.emplace(entry.nameOfField, entry.boolValue);
                break;
            // An entry with no value kind puts no key into the map.
            case TypeOfValue::None:
                break;
        }
    }
    return values;
}

void RemoteConfigController::ApplyAuthoredDefaults() {
    // Kept in a named local so that the map is still there while SetRemoteValues reads through the
    // view made from it. Taking this route gives the defaults the same range checks and
    // notifications as fetched values.
    const Platform::RemoteConfigMap defaults = DefaultValues();
    SetRemoteValues(Platform::RemoteConfigMapValues(defaults));
}

void RemoteConfigController::SetRemoteValues(const Platform::RemoteConfigValues& values) {
    Dovrak::Engine::Editable::LevelCommonData* level = App()->GetLevelData();
    // Only the values are skipped without level data; the notifications at the end still go out,
    // so whatever waits for them is not left hanging.
    if (level == nullptr) {
        D::LogError("RemoteConfig: no LevelCommonData; no remote value applied", this);
    } else {
        // A whole number is taken only within the range of its entry; the
        // value in force (the authored one) stays otherwise.
        const auto integer = [&](const RCValueDefault& entry, std::int32_t& target) {
            // The bool tells the caller whether the target was written, so that a value derived
            // from it is recomputed only then.
            if (const auto read = RemoteInteger(entry, values, target)) {
                target = *read;
                return true;
            }
            return false;
        };
        for (const RCValueDefault& entry : rcDefaultValues) {
            const std::string& key = entry.nameOfField;
            switch (entry.type) {
                case RCType::FSTimerAfterRV:
                    integer(entry, level->maxCoolDownAfterRVSeconds);
                    break;
                case RCType::FSFrquency:
                    integer(entry, level->maxFSSeconds);
                    break;
                case RCType::FSLaunchDelay:
                    integer(entry, level->maxGapOnLaunchSeconds);
                    break;
                case RCType::FloatingRVFrequency:
                    integer(entry, level->rrvIntervalSecondsFixed);
                    break;
                case RCType::DayTimerDuration:
                    if (integer(entry, level->secondsPerWeek)) {
                        // Integer division drops the half: 61 seconds per week give 30. It has to
                        // follow the write above, as it reads the new length.
                        level->secondsToCalculateEarning = level->secondsPerWeek / 2;
                    }
                    break;
                case RCType::TappersLimit:
                    if (integer(entry, level->maxTaps)) {
                        // Kept at half of the tap limit in the same way: 25 taps give 12. A
                        // refused limit leaves both numbers as they were.
                        level->midTapLimit = level->maxTaps / 2;
                    }
                    break;
                case RCType::AbTest:
                    ApplyAbTest(values.GetString(key));
                    break;
                case RCType::TriviaURL:
                    ApplyTriviaUrl(values.GetString(key));
                    break;
                case RCType::TriviaOn:
                    // Unlike the integers, this is written without a check, so the value in force
                    // is replaced whatever the service returns.
                    level->isTriviaOn = values.GetBool(key);
                    D::Log(std::string("TriviaOn ") + (level->isTriviaOn ? "true" : "false"), this);
                    break;
                case RCType::TriviaInterval:
                    integer(entry, level->maxTriviaTime);
                    // Shows the value now in force, which is the earlier one when the remote
                    // number was refused.
                    D::Log("TriviaInterval " + std::to_string(level->maxTriviaTime), this);
                    break;
                case RCType::OfflineRC:
                    ApplyOfflineRC(key, values.GetString(key));
                    break;
                case RCType::None:
                default:
                    break;
            }
        }
    }
    // Cleared before the notifications, so a handler of RemoteConfigSet may start another round
    // without being turned away.
    isRunning_ = false;
    App()->Notify(Notification::HideServerFetch);
    App()->Notify(Notification::RemoteConfigSet);
}

void RemoteConfigController::ApplyAbTest(const std::string& group) {
    Dovrak::Engine::Editable::LevelCommonData& level = *App()->GetLevelData();
    // Copied before SetABTest overwrites it; read afterwards, it would equal the new group and no
    // first join would be seen.
    const std::string remembered = level.ABTest();
    level.SetABTest(group);
    if (group != "A") {
        NotificationParam param(Mode::stringData);
        param.stringData.Add(group);
        // Going from "A" to "B" sends ABPanelFirstJoin and then ABPanelJoin; "B" on the next round
        // sends only ABPanelJoin. Group "A" sends neither.
        if (group != remembered) {
            App()->Notify(Notification::ABPanelFirstJoin, &param);
        }
        App()->Notify(Notification::ABPanelJoin, &param);
    }
    if (!level.IsFirstAppLaunchTriggered()) {
        // Set before the notification, so a handler that leads back here does not announce the
        // first launch twice.
        level.SetIsFirstAppLaunchTriggered(true);
        App()->Notify(Notification::IsFirstAppLaunch);
    }
}

void RemoteConfigController::ApplyTriviaUrl(const std::string& url) {
    Dovrak::Engine::Editable::LevelCommonData& level = *App()->GetLevelData();
    // Cleared in both cases, before either notification goes out, so their handlers start from
    // trivia that is not yet set.
    level.isTriviaSet = false;
    if (url != level.TriviaURL()) {
        // Stored before the download is announced, so a handler that reads the saved address gets
        // the new one. An unchanged address asks for a fetch instead.
        level.SetTriviaURL(url);
        App()->Notify(Notification::DownloadTriviaData);
    } else {
        App()->Notify(Notification::FetchTriviaData);
    }
}

std::optional<std::int32_t> RemoteConfigController::RemoteInteger(
    const RCValueDefault& entry, const Platform::RemoteConfigValues& values, std::int32_t inForce) {
    // May be empty for a type without an integer range; the value is then refused whatever the
    // number is.
    const auto range = IntegerRangeFor(entry.type);
    // Read as text first, so that a value with no whole-number reading is
    // refused and named rather than read as 0.
    const std::string text = values.GetString(entry.nameOfField);
    const auto number = Platform::RemoteConfigRead::AsInt64(Platform::RemoteConfigValue(text));
    // The range is tested on the 64-bit number, before narrowing: 4294967297 cast to 32 bits first
    // would turn into 1 and could pass.
    if (range && number && range->Holds(*number)) {
        return static_cast<std::int32_t>(*number);
    }
    Platform::Log::Warning("remote configuration: " + entry.nameOfField + " = \"" + ForLog(text) +
                           "\" refused: must be " +
                           (range ? RangeText(*range) : std::string("a whole number")) + "; " +
                           std::to_string(inForce) + " stays");
    return std::nullopt;
}

void RemoteConfigController::ApplyOfflineRC(const std::string& key, const std::string& text) {
    auto bands = ParseOfflineWeightInfo(text);
    // Reading and checking share one text: the parser's error if it failed, otherwise the verdict
    // on the bands. Empty means accepted, so the parser's errors must carry a reason, or the
    // failed result would be dereferenced below.
    const std::string why = bands ? CheckOfflineWeightBands(*bands) : bands.error().Text();
    if (!why.empty()) {
        Platform::Log::Warning("remote configuration: " + key + " = \"" + ForLog(text) +
                               "\" refused: OfflineRC " + why +
                               "; the authored offline weight table stays");
        return;
    }
    // The table is replaced as a whole and only after all its bands have passed, so a bad entry
    // never leaves a mix of old and new bands.
    App()->GetLevelData()->offlineWeightInfo = std::move(*bands);
}

Platform::Result<std::vector<Data::OfflineWeightInfo>>
RemoteConfigController::ParseOfflineWeightInfo(std::string_view text) {
    const Platform::JsonParseResult parsed = Platform::ParseJsonText(text);
    if (!parsed.Ok()) {
        return Platform::Error{
            {},
            parsed.syntaxError ? std::string("is not JSON") : "is refused: " + parsed.Describe()};
    }
    const ReadJson& document = *parsed.value;
    const auto items = document.is_object() ? document.find("Items") : document.end();
    // is_object is asked again first, because for any other kind of document `items` is just a
    // placeholder. An empty "Items" list passes and yields no bands.
    if (!document.is_object() || items == document.end() || !items->is_array()) {
        return Platform::Error{{}, "has no \"Items\" list"};
    }
    std::vector<Data::OfflineWeightInfo> read;
    read.reserve(items->size());
    for (const ReadJson& item : *items) {
        Data::OfflineWeightInfo band;
        // A missing or unreadable member becomes 0, and an item that is not an object becomes a
        // band of four zeros. Nothing is rejected at this point; ApplyOfflineRC leaves that to
        // CheckOfflineWeightBands.
        band.limitIntervalU = NumberFromText(item, "limitIntervalU");
        band.limitIntervalL = NumberFromText(item, "limitIntervalL");
        band.weightGainValue = NumberFromText(item, "weightGainValue");
        band.timeInSeconds = NumberFromText(item, "timeInSeconds");
        read.push_back(band);
    }
    return read;
}

}  // namespace Brawnex::Scripts::ControllerRelated
