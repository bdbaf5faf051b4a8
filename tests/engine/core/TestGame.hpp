// A minimal game scene for engine tests: the hub with its notification
// center, update hub and routine handler, on a fake clock, plus whatever
// controllers a test adds, in delivery order.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/Controller.hpp"
#include "engine/core/NotificationCenter.hpp"
#include "engine/core/NotificationParam.hpp"
#include "idle_engine/RoutineHandler.hpp"
#include "idle_engine/UpdateElement.hpp"
#include "platform/core/Runtime.hpp"

namespace TestSupport {

using namespace Dovrak::Engine::Core;

// Writes "name:Notification" for everything it receives, then runs an optional reaction.
class RecordingController : public Controller {
public:
    std::string label;
    // Not owned. When it is null nothing is written, though the reaction still runs.
    std::vector<std::string>* log = nullptr;
    std::function<void(Notification, const NotificationParam*)> onReceive;

    // The entry is written before the reaction, so nested deliveries appear after it and a
    // throwing reaction does not lose it.
    void OnNotificationReceived(Notification n, const NotificationParam* p) override {
        if (log != nullptr) {
            log->push_back(label + ":" + std::string(NotificationName(n)));
        }
        if (onReceive) {
            onReceive(n, p);
        }
    }
};

// The result of FromCivil is dereferenced unchecked, so the parts must form a valid date and time.
inline Platform::LocalTime At(int year, int month, int day, int hour, int minute, int second) {
    return *Platform::FromCivil({year, month, day, hour, minute, second, 0});
}

class TestGame {
    static Platform::RuntimeOptions Options(std::shared_ptr<Platform::Clock> c) {
        Platform::RuntimeOptions o;
        o.clock = std::move(c);
        return o;
    }

public:
    // The hub's parts are linked by hand here and nothing is activated yet, so a test can still
    // add controllers and data before start-up.
    TestGame()
        : clock(std::make_shared<Platform::FakeClock>(At(2026, 12, 23, 9, 0, 0))),
          runtime(Options(clock)) {
        Platform::Scene& scene = runtime.NewScene("Test");
        hub = &scene.CreateObject("Hub");
        app = &hub->AddComponent<ApplicationGame>();
        center = &hub->AddComponent<NotificationCenter>();
        app->notificationCenter = center;
        updater = &hub->AddComponent<Dovrak::IdleGameEngine::UpdateElement>();
        app->updateElement = updater;
        routines = &hub->AddComponent<Dovrak::IdleGameEngine::RoutineHandler>();
        app->routineHandler = routines;
        controllers = &scene.CreateObject("Controllers");
    }

    // Appends to the hub's list, so call order is delivery order. The component belongs to its
    // scene object; the reference is only borrowed.
    template <class T>
    T& Add(const std::string& name) {
        T& c = controllers->CreateChild(name).AddComponent<T>();
        app->controllers->emplace_back(&c);
        return c;
    }

    // The recorder keeps a pointer to this object's log, so a TestGame must stay where it was
    // built.
    RecordingController& Recorder(const std::string& name) {
        auto& r = Add<RecordingController>(name);
        r.label = name;
        r.log = &log;
        return r;
    }

    // Call this once the scene is composed. Tests usually clear the log afterwards to drop what
    // start-up delivered.
    void Activate() { runtime.GetScene()->Activate(); }
    void Frames(int count, double seconds) {
        for (int i = 0; i < count; ++i) {
            runtime.Frame(seconds);
        }
    }

    std::vector<std::string> log;
    // Must stay declared before runtime: members are built in this order, and runtime's options
    // take the clock.
    std::shared_ptr<Platform::FakeClock> clock;
    Platform::Runtime runtime;
    // This and the pointers below refer to objects of the runtime's scene and own nothing.
    Platform::SceneObject* hub = nullptr;
    Platform::SceneObject* controllers = nullptr;
    ApplicationGame* app = nullptr;
    NotificationCenter* center = nullptr;
    Dovrak::IdleGameEngine::UpdateElement* updater = nullptr;
    Dovrak::IdleGameEngine::RoutineHandler* routines = nullptr;
};

}  // namespace TestSupport
