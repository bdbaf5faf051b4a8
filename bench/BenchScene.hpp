// Composes the scenes the engine benchmarks time, the way the game composes its own main scene.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/Controller.hpp"
#include "engine/core/NotificationCenter.hpp"
#include "idle_engine/RoutineHandler.hpp"
#include "idle_engine/Ticker.hpp"
#include "idle_engine/UpdateElement.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Runtime.hpp"

namespace Brawnex::Bench {

namespace Core = Dovrak::Engine::Core;
namespace Idle = Dovrak::IdleGameEngine;

// A controller that acts on none of the notifications the benchmarks send:
// what most controllers do with most notifications. Without declared rows it
// hears everything and its cost is the floor of a delivery (the cases make
// it a real dispatch); with them it is not called for what it does not handle.
class IgnoringController final : public Core::Controller {
public:
    Core::HandlerTable Handlers() const override {
        using C = IgnoringController;
        static constexpr auto kRows = Core::HandlerRows<C>({
            {Core::Notification::PauseGame, Core::Handle<&C::OnPauseGame>},
            {Core::Notification::ResumeGame, Core::Handle<&C::OnResumeGame>},
            {Core::Notification::DataReset, Core::Handle<&C::OnDataReset>},
            {Core::Notification::ButtonPressed, Core::Handle<&C::OnButtonPressed>},
        });
        return declaredRows ? Core::HandlerTable(kRows) : Core::HandlerTable();
    }
    void OnPauseGame(const Core::NotificationParam*) { paused = true; }
    void OnResumeGame(const Core::NotificationParam*) { paused = false; }
    void OnDataReset(const Core::NotificationParam*) { ++resets; }
    void OnButtonPressed(const Core::NotificationParam*) { ++presses; }

    void OnNotificationReceived(Core::Notification notification,
                                const Core::NotificationParam* /*param*/) override {
        switch (notification) {
            case Core::Notification::PauseGame:
                paused = true;
                break;
            case Core::Notification::ResumeGame:
                paused = false;
                break;
            case Core::Notification::DataReset:
                ++resets;
                break;
            case Core::Notification::ButtonPressed:
                ++presses;
                break;
            default:
                break;
        }
    }

    bool declaredRows = false;  // set before the controller joins the list
    bool paused = false;
    std::uint64_t resets = 0;
    std::uint64_t presses = 0;
};

// A controller that acts on SecondTick and nothing else: the few that handle
// a notification among the many that do not.
class TickCountingController final : public Core::Controller {
public:
    Core::HandlerTable Handlers() const override {
        using C = TickCountingController;
        static constexpr auto kRows = Core::HandlerRows<C>({
            {Core::Notification::SecondTick, Core::Handle<&C::OnSecondTick>},
        });
        return declaredRows ? Core::HandlerTable(kRows) : Core::HandlerTable();
    }
    void OnSecondTick(const Core::NotificationParam*) { ++ticks; }

    void OnNotificationReceived(Core::Notification notification,
                                const Core::NotificationParam* /*param*/) override {
        if (notification == Core::Notification::SecondTick) {
            ++ticks;
        }
    }

    bool declaredRows = false;  // set before the controller joins the list
    std::uint64_t ticks = 0;
};

struct BenchSceneSpec {
    int ignoringControllers = 0;
    // Spread evenly among the ignoring ones (first, middle, last for three).
    int tickCountingControllers = 0;
    // The ignoring and counting controllers declare their rows instead of hearing everything.
    bool declaredRows = false;
    bool ticker = false;
    int updateActions = 0;
};

// The hub object (ApplicationGame, NotificationCenter, RoutineHandler,
// UpdateElement), then the controllers on their own children, appended to the
// hub's list in delivery order, then activation. Not movable: the actions
// point into it.
class BenchScene {
public:
    explicit BenchScene(const BenchSceneSpec& spec)
        : runtime_(Options()), scene_(runtime_.NewScene("Bench")) {
        Platform::SceneObject& hub = scene_.CreateObject("ApplicationGame");
        app_ = &hub.AddComponent<Core::ApplicationGame>();
        app_->notificationCenter = &hub.AddComponent<Core::NotificationCenter>();
        app_->routineHandler = &hub.AddComponent<Idle::RoutineHandler>();
        updater_ = &hub.AddComponent<Idle::UpdateElement>();
        app_->updateElement = updater_;

        Platform::SceneObject& controllers = scene_.CreateObject("Controllers");
        app_->controllerObject = &controllers;
        if (spec.ticker) {
            AddController<Idle::Ticker>(controllers, "Ticker");
        }
        const int total = spec.ignoringControllers + spec.tickCountingControllers;
        int counting = 0;
        for (int i = 0; i < total; ++i) {
            // The k-th counting controller goes at about k * (total - 1) / (n - 1).
            const int n = spec.tickCountingControllers;
            const bool countingHere =
                counting < n && (n == 1 ? i == 0 : i == counting * (total - 1) / (n - 1));
            if (countingHere) {
                AddController<TickCountingController>(
                    controllers, "Counting" + std::to_string(counting++), spec.declaredRows);
            } else {
                AddController<IgnoringController>(controllers, "Ignoring" + std::to_string(i),
                                                  spec.declaredRows);
            }
        }
        for (int i = 0; i < spec.updateActions; ++i) {
            updater_
                ->AddAction([calls = &actionCalls_] { ++*calls; },
                            "bench-action-" + std::to_string(i), Idle::UpdateType::Update)
                .Release();
        }
        scene_.Activate();
    }
    BenchScene(const BenchScene&) = delete;
    BenchScene& operator=(const BenchScene&) = delete;

    Platform::Runtime& GetRuntime() { return runtime_; }
    Core::ApplicationGame& App() const { return *app_; }
    std::size_t ComponentCount() const { return scene_.ComponentCount(); }
    std::size_t ControllerCount() const { return app_->GetAllControllers().size(); }
    // How many times the registered actions have run, all together.
    std::uint64_t ActionCalls() const { return actionCalls_; }

    template <class Fn>
    void ForEachIgnoring(Fn&& fn) const {
        for (const auto& ref : app_->GetAllControllers()) {
            if (auto* c = dynamic_cast<IgnoringController*>(ref.Get()); c != nullptr) {
                fn(*c);
            }
        }
    }

    std::uint64_t TicksCounted() const {
        std::uint64_t sum = 0;
        for (const auto& ref : app_->GetAllControllers()) {
            if (auto* c = dynamic_cast<TickCountingController*>(ref.Get()); c != nullptr) {
                sum += c->ticks;
            }
        }
        return sum;
    }

private:
    // A fixed clock: nothing in the timed paths should depend on the wall.
    static Platform::RuntimeOptions Options() {
        Platform::RuntimeOptions options;
        options.clock = std::make_shared<Platform::FakeClock>(
            Platform::LocalTime(std::chrono::milliseconds(0)));
        return options;
    }

    template <class T>
    void AddController(Platform::SceneObject& parent, std::string name, bool declaredRows = false) {
        T& controller = parent.CreateChild(std::move(name)).AddComponent<T>();
        if constexpr (requires { controller.declaredRows; }) {
            controller.declaredRows = declaredRows;
        }
        app_->controllers->emplace_back(&controller);
    }

    Platform::Runtime runtime_;
    Platform::Scene& scene_;
    Core::ApplicationGame* app_ = nullptr;
    Idle::UpdateElement* updater_ = nullptr;
    std::uint64_t actionCalls_ = 0;
};

}  // namespace Brawnex::Bench
