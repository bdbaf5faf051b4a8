#include "apps/cli/HeadlessRun.hpp"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <iomanip>
#include <map>
#include <ostream>
#include <sstream>
#include <variant>

#include "apps/cli/Script.hpp"
#include "engine/core/ApplicationGame.hpp"
#include "engine/core/Controller.hpp"
#include "engine/core/NotificationCenter.hpp"
#include "engine/core/NotificationParam.hpp"
#include "engine/editable/ButtonScript.hpp"
#include "engine/editable/ButtonType.hpp"
#include "engine/editable/LevelCommonData.hpp"
#include "game/scenes/MainScene.hpp"
#include "idle_engine/DateTimeUtility.hpp"
#include "idle_engine/IdleCommonData.hpp"
#include "platform/cloud/LocalRemoteConfigService.hpp"
#include "platform/core/Button.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/Storage.hpp"

namespace Brawnex::Cli {
namespace {

using Dovrak::Engine::Core::ControllerType;
using Dovrak::Engine::Core::Notification;
using Dovrak::Engine::Editable::ButtonScript;
using Dovrak::Engine::Editable::ButtonType;
using Dovrak::IdleGameEngine::DateTimeUtility;

std::chrono::milliseconds Millis(double seconds) {
    return std::chrono::milliseconds(static_cast<std::int64_t>(std::llround(seconds * 1000.0)));
}

// Plays the scene and keeps the wall clock moving with play time.
class Session {
public:
    Session(const RunOptions& options, std::shared_ptr<Platform::FakeClock> clock,
            std::ostream& out)
        : options_(options),
          clock_(std::move(clock)),
          out_(out),
          runtime_(Platform::RuntimeOptions{
              .clock = clock_, .seed = options.seed, .dataFolder = options.dataDir}) {}

    // False (with the reason in `error`) when the scene data cannot be loaded.
    bool Boot(std::string& error) {
        Scripts::SetupRelated::MainSceneOptions sceneOptions;
        if (options_.assets) {
            sceneOptions.assetsFolder = *options_.assets;
        }
        // Remote values come from "remote_config.json" in the data folder when
        // present; the last activated ones are kept there between runs.
        Platform::LocalRemoteConfigOptions remote;
        remote.dataFolder = runtime_.GetStorage().Folder();
        remote.answerReadinessOnWorkerThread = false;
        sceneOptions.remoteConfig = std::make_shared<Platform::LocalRemoteConfigService>(
            runtime_.GetMainThreadQueue(), remote);
        scene_ = Scripts::SetupRelated::BuildMainScene(runtime_, sceneOptions);
        if (!scene_.error.empty()) {
            error = scene_.error;
            return false;
        }
        // Presses take a player's path: a button whose script hands its type
        // to the button controller, so a paused game ignores them. It has no
        // rect, so nothing draws it or hits it.
        Platform::SceneObject& pressObject = runtime_.GetScene()->CreateObject("ScriptButton");
        pressButton_ = &pressObject.AddComponent<Platform::Button>();
        pressScript_ = &pressObject.AddComponent<ButtonScript>();
        scene_.notificationCenter->SetDeliveryObserver(
            [this](Notification n, const Dovrak::Engine::Core::NotificationParam*, int depth) {
                ++delivered_;
                ++counts_[n];
                if (n == Notification::ShowOfflineTimer) {
                    out_ << OfflineLine();
                }
                if (options_.trace) {
                    out_ << "  f=" << runtime_.GetTime().frameCount << " t=" << std::fixed
                         << std::setprecision(3) << runtime_.GetTime().unscaledTime << "s "
                         << std::string(static_cast<std::size_t>(depth) * 2, ' ')
                         << Dovrak::Engine::Core::NotificationName(n) << " (" << static_cast<int>(n)
                         << ")\n";
                }
            });
        return true;
    }

    Platform::Runtime& GetRuntime() { return runtime_; }

    void Frame(double dt) {
        runtime_.Frame(dt);
        played_ += dt;
        clock_->Advance(Millis(played_) - Millis(played_ - dt));
    }

    void Act(const Action& action) {
        out_ << "  > t=" << std::fixed << std::setprecision(3) << played_ << "s "
             << Describe(action) << "\n";
        std::visit([this](const auto& a) { Do(a); }, action);
    }

    // A phone closes an app by sending it to the background first; so does
    // the end of a run, and the progress made is saved as the game would.
    void Close() { runtime_.SetApplicationPaused(true); }

    void Progress() const {
        out_ << "t=" << std::fixed << std::setprecision(1) << played_
             << "s frame=" << runtime_.GetTime().frameCount
             << " ticks=" << Count(Notification::SecondTick) << " notifications=" << delivered_
             << " clock=" << DateTimeUtility::ToDateText(clock_->Now()) << LevelLine() << "\n";
    }

    // What a designer watches: the client's currency and rate, body, week and tutorial.
    std::string LevelLine() const {
        namespace Idle = Dovrak::IdleGameEngine;
        const auto* idle = scene_.app->GetIdleData();
        const auto* data = scene_.app->GetLevelData();
        const Idle::IdleLevel* level = idle != nullptr ? idle->GetCurrentLevel() : nullptr;
        if (level == nullptr || data == nullptr) {
            return {};
        }
        const auto text = [](Idle::IdleCurrency amount) { return amount.ToShortString("#.##"); };
        const bool muscle = level->mode == Idle::IdleLevelType::MuscleBuilding;
        std::ostringstream line;
        line << std::fixed << std::setprecision(2)
             << " client=" << static_cast<int>(level->playerClientType)
             << (muscle ? " energy=" : " stamina=")
             << text(muscle ? level->energyUnit : level->unit)
             << " rate=" << text(muscle ? level->energyUnitPerSecond : level->unitPerSecond) << "/s"
             << " exercise=" << static_cast<int>(level->currentExercise)
             << (idle->isExercising ? "(on)" : "(off)") << " weight=" << level->weightOfPlayer
             << " muscle=" << level->muscleOfPlayer << " week=" << level->week << "+"
             << std::setprecision(0) << level->weekPercentage * 100 << "%"
             << " hydration=" << (muscle ? level->energyValue : level->hydrationValue)
             << " tutorial=" << static_cast<int>(data->LastTutorialFinished())
             << (data->IsSequentialTutorialsOver() ? "(sequence over)" : "") << " tappers=";
        // Supplies in list order; a cooling tapper shows its seconds.
        constexpr const char* kTapperNames[] = {"none", "speed", "stamina", "energy", "power"};
        for (const auto& tapper : level->tapperData) {
            const auto type = static_cast<std::size_t>(tapper.tapperType);
            line << (type < std::size(kTapperNames) ? kTapperNames[type] : "?") << ":"
                 << std::setprecision(0);
            if (tapper.isCoolingDown) {
                line << "(cool " << tapper.tapperCoolDownValue << "s)";
            } else {
                line << tapper.tapperValue;
            }
            line << (&tapper == &level->tapperData.back() ? "" : ",");
        }
        return line.str();
    }

    // What the offline pop-up would show for the absence just measured.
    std::string OfflineLine() const {
        namespace Idle = Dovrak::IdleGameEngine;
        const auto* data = scene_.app->GetLevelData();
        const Idle::IdleLevel* level = scene_.app->GetIdleData()->GetCurrentLevel();
        if (level == nullptr) {
            return {};
        }
        const auto text = [](Idle::IdleCurrency amount) { return amount.ToShortString("#.##"); };
        std::ostringstream line;
        line << std::fixed << std::setprecision(2) << "  offline: away "
             << level->lastDateTimeSeconds << " s, credited " << text(data->staminaOffline)
             << " (150%: +" << text(data->stamina150) << ", 200%: +" << text(data->stamina200)
             << "), weight +" << data->actualWeightGained << " -> " << level->weightOfPlayer
             << (data->isWeightAffectedOffline ? "" : " (below a quantum)") << ", hydration "
             << data->lastDehydration << " -> " << data->currentDehydration << "\n";
        return line.str();
    }

    void Summary() const {
        out_ << "summary: played " << std::fixed << std::setprecision(1) << played_ << " s in "
             << runtime_.GetTime().frameCount << " frames (" << options_.fps << " fps), "
             << Count(Notification::SecondTick) << " SecondTick, " << delivered_
             << " notifications delivered, " << backgrounds_ << " trips to the background\n";
        out_ << "data folder: " << runtime_.GetStorage().PersistentDataPath() << "\n";
    }

private:
    std::size_t Count(Notification n) const {
        const auto it = counts_.find(n);
        return it == counts_.end() ? 0 : it->second;
    }

    void Do(const PressAction& a) {
        Platform::Button* button = pressButton_.Get();
        ButtonScript* script = pressScript_.Get();
        if (button == nullptr || script == nullptr) {
            return;
        }
        // Why a press changes nothing, told here because the game stays silent.
        const auto* app = scene_.app;
        if (!script->HasStarted()) {
            out_ << "    ignored: the scene has not started yet\n";
        } else if (app->GetController(ControllerType::ButtonController) == nullptr) {
            out_ << "    ignored: the scene has no button controller to press " << a.button << "\n";
        } else if (app->IsGamePaused()) {
            out_ << "    ignored: the game is paused\n";
        }
        // The parser accepts only names of the enumeration.
        script->type =
            Dovrak::Engine::Editable::ButtonTypeFromName(a.button).value_or(ButtonType::None);
        button->Click();
    }
    void Do(const BackgroundAction& a) {
        ++backgrounds_;
        runtime_.SetApplicationPaused(true);
        clock_->Advance(Millis(a.seconds));
        runtime_.SetApplicationPaused(false);
    }
    void Do(const ClockMoveAction& a) { clock_->Advance(Millis(a.seconds)); }
    void Do(const ClockSetAction& a) { clock_->Set(a.time); }
    void Do(const NotifyAction& a) { scene_.app->Notify(a.notification); }
    void Do(const NotifyIntAction& a) {
        Dovrak::Engine::Core::NotificationParam param(0);
        param.intData.Add(a.value);
        scene_.app->Notify(a.notification, &param);
    }

    const RunOptions& options_;
    std::shared_ptr<Platform::FakeClock> clock_;
    std::ostream& out_;
    Platform::Runtime runtime_;
    Scripts::SetupRelated::MainScene scene_;
    Platform::Ref<Platform::Button> pressButton_;
    Platform::Ref<ButtonScript> pressScript_;
    std::map<Notification, std::size_t> counts_;
    std::size_t delivered_ = 0;
    std::size_t backgrounds_ = 0;
    double played_ = 0;
};

}  // namespace

int RunHeadless(const RunOptions& options, std::ostream& out, std::ostream& err) {
    return RunHeadless(options, out, err, RunHooks{});
}

int RunHeadless(const RunOptions& options, std::ostream& out, std::ostream& err,
                const RunHooks& hooks) {
    if (!(options.fps > 0) || !std::isfinite(options.fps) || !(options.seconds >= 0)) {
        err << "run: --fps must be above 0 and --seconds at least 0\n";
        return 2;
    }
    std::vector<TimedAction> actions;
    if (options.script) {
        const auto text = Platform::Storage::ReadAllText(*options.script);
        if (!text) {
            err << "run: cannot read script " << options.script->string() << "\n";
            return 2;
        }
        auto parsed = ParseScript(*text);
        if (auto* e = std::get_if<ScriptError>(&parsed)) {
            err << options.script->string() << ":" << e->line << ": " << e->message << "\n";
            return 2;
        }
        actions = std::get<std::vector<TimedAction>>(std::move(parsed));
    }
    Platform::LocalTime start = Platform::SystemClock{}.Now();
    if (options.start) {
        const auto parsed = DateTimeUtility::ParseDateText(*options.start);
        if (!parsed) {
            err << "run: --start needs MM/dd/yyyy HH:mm:ss, not '" << *options.start << "'\n";
            return 2;
        }
        start = *parsed;
    }
    start = std::chrono::floor<std::chrono::seconds>(start);

    auto clock = std::make_shared<Platform::FakeClock>(start);
    Session session(options, clock, out);
    if (std::string error; !session.Boot(error)) {
        err << "run: the scene data cannot be loaded: " << error << "\n";
        return 2;
    }
    if (hooks.onBooted) {
        Platform::Runtime& runtime = session.GetRuntime();
        if (const std::string error = hooks.onBooted(runtime, *runtime.GetScene());
            !error.empty()) {
            err << "run: " << error << "\n";
            return 2;
        }
    }

    const double dt = 1.0 / options.fps;
    const auto frames = static_cast<std::uint64_t>(std::llround(options.seconds * options.fps));
    const double every =
        options.progressEvery > 0 ? options.progressEvery : std::max(1.0, options.seconds / 20.0);
    out << "brawnex headless: " << options.seconds << " s at " << options.fps
        << " fps, clock starts " << DateTimeUtility::ToDateText(start) << "\n";
    std::size_t next = 0;
    double nextProgress = every;
    for (std::uint64_t f = 0; f < frames; ++f) {
        const double now = static_cast<double>(f) * dt;
        while (next < actions.size() && actions[next].at <= now + 1e-9) {
            session.Act(actions[next++].action);
        }
        session.Frame(dt);
        const double played = static_cast<double>(f + 1) * dt;
        if (played + 1e-9 >= nextProgress) {
            session.Progress();
            nextProgress += every;
        }
    }
    while (next < actions.size()) {
        session.Act(actions[next++].action);
    }
    const bool finished = !hooks.beforeClose || hooks.beforeClose(session.GetRuntime());
    session.Close();
    session.Summary();
    return finished ? 0 : 1;
}

}  // namespace Brawnex::Cli
