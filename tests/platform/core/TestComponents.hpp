// Shared doubles for the platform core tests: a component that writes its
// lifecycle calls into a log and can act in any phase, a scene fixture, a log
// capture and a temporary data folder.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.hpp"
#include "platform/core/Runtime.hpp"
#include "support/TempFolder.hpp"

namespace TestSupport {

using CallLog = std::vector<std::string>;

// Writes "label.Hook" for every lifecycle call, then runs the matching action.
class Probe : public Platform::Component {
public:
    using Action = std::function<void(Probe&)>;

    Probe(CallLog& log, std::string label) : log_(&log), label_(std::move(label)) {}

    Action onAwake, onStart, onUpdate, onLateUpdate, onFixedUpdate, onDestroy;
    std::function<void(Probe&, bool)> onPause;
    int updates = 0;
    int fixedUpdates = 0;

    const std::string& Label() const { return label_; }

protected:
    void Awake() override { Record("Awake", onAwake); }
    void Start() override { Record("Start", onStart); }
    void Update() override {
        ++updates;
        Record("Update", onUpdate);
    }
    void LateUpdate() override { Record("LateUpdate", onLateUpdate); }
    void FixedUpdate() override {
        ++fixedUpdates;
        Record("FixedUpdate", onFixedUpdate);
    }
    void OnApplicationPause(bool paused) override {
        log_->push_back(label_ + (paused ? ".Pause" : ".Resume"));
        if (onPause) {
            onPause(*this, paused);
        }
    }
    void OnDestroy() override { Record("OnDestroy", onDestroy); }

private:
    void Record(const char* hook, const Action& action) {
        log_->push_back(label_ + "." + hook);
        if (action) {
            action(*this);
        }
    }

    CallLog* log_;
    std::string label_;
};

// A second type, for lookups by type.
class OtherProbe : public Probe {
public:
    using Probe::Probe;
};

// Names each case of a parameterised test after its row's `name`.
struct RowName {
    template <class Row>
    std::string operator()(const ::testing::TestParamInfo<Row>& p) const {
        return p.param.name;
    }
};

inline std::size_t CountOf(const CallLog& log, const std::string& entry) {
    return static_cast<std::size_t>(std::count(log.begin(), log.end(), entry));
}

// A runtime with a fresh scene. Fixed steps are off so that the log shows only
// the per-frame hooks; tests of fixed steps build their own runtime.
class SceneFixture : public ::testing::Test {
protected:
    static Platform::RuntimeOptions NoFixedSteps() {
        Platform::RuntimeOptions options;
        options.fixedDeltaTime = 0;
        return options;
    }

    Probe& Add(Platform::SceneObject& object, std::string label) {
        return object.AddComponent<Probe>(log, std::move(label));
    }
    void Frame() { runtime.Frame(1.0 / 30); }

    CallLog log;  // before the runtime: components still write to it as the scene goes
    Platform::Runtime runtime{NoFixedSteps()};
    Platform::Scene& scene = runtime.NewScene("test");
};

// Collects every platform log message written on this thread while alive.
class CapturedLog {
public:
    CapturedLog()
        : sink_([this](Platform::LogLevel level, std::string_view message) {
              entries.emplace_back(level, std::string(message));
          }) {}

    bool Contains(Platform::LogLevel level, std::string_view part) const {
        return std::any_of(entries.begin(), entries.end(), [&](const auto& e) {
            return e.first == level && e.second.find(part) != std::string::npos;
        });
    }

    std::vector<std::pair<Platform::LogLevel, std::string>> entries;

private:
    Platform::ScopedLogSink sink_;
};

// A fresh, uniquely named folder under the system's temporary folder.
class TempFolderFixture : public ::testing::Test {
protected:
    void SetUp() override { folder = TestSupport::MakeTestFolder("test"); }
    void TearDown() override { TestSupport::RemoveTestFolder(folder); }

    std::filesystem::path folder;
};

}  // namespace TestSupport
