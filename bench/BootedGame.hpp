// The booted main scene the per-second benchmarks time: a fake clock, a
// cloud suite that answers at once, five frames of boot, a data folder of
// its own that goes with it, and the debug log silenced.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ApplicationGame.hpp"
#include "engine/core/Controller.hpp"
#include "engine/core/D.hpp"
#include "game/scenes/MainScene.hpp"
#include "platform/cloud/FakeRemoteConfigService.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Runtime.hpp"

namespace Brawnex::Bench {

class BootedGame {
public:
    using Ticks = std::vector<
        std::pair<Dovrak::Engine::Core::Controller*, Dovrak::Engine::Core::HandlerRow::Invoker>>;

    explicit BootedGame(const std::string& folderName)
        : folder_(std::filesystem::temp_directory_path() / folderName) {
        std::filesystem::remove_all(folder_);
        Dovrak::Utilities::D::SetSink(
            [](Dovrak::Utilities::DebugLevel, std::string_view, std::string_view) {});
        Platform::RuntimeOptions options;
        options.clock =
            std::make_shared<Platform::FakeClock>(*Platform::FromCivil({2026, 12, 23, 9}));
        options.dataFolder = folder_;
        runtime_ = std::make_unique<Platform::Runtime>(options);
        Scripts::SetupRelated::MainSceneOptions sceneOptions;
        sceneOptions.remoteConfig = std::make_shared<Platform::FakeRemoteConfigService>();
        scene_ = Scripts::SetupRelated::BuildMainScene(*runtime_, sceneOptions);
        for (int i = 0; i < 5; ++i) {
            runtime_->Frame(1.0 / 30);
        }
    }
    ~BootedGame() {
        runtime_.reset();
        std::filesystem::remove_all(folder_);
    }
    BootedGame(const BootedGame&) = delete;
    BootedGame& operator=(const BootedGame&) = delete;

    bool Ok() const { return scene_.error.empty() && scene_.app != nullptr; }
    Dovrak::Engine::Core::ApplicationGame& App() { return *scene_.app; }

    // The first controller of type T, or null.
    template <class T>
    T* Find() {
        for (const auto& ref : App().GetAllControllers()) {
            if (auto* found = dynamic_cast<T*>(ref.Get())) {
                return found;
            }
        }
        return nullptr;
    }

    // The SecondTick handler of every controller of type T.
    template <class T>
    void AddTickOf(Ticks& into) {
        for (const auto& ref : App().GetAllControllers()) {
            if (auto* controller = dynamic_cast<T*>(ref.Get())) {
                for (const Dovrak::Engine::Core::HandlerRow& row : controller->Handlers()) {
                    if (row.notification == Dovrak::Engine::Core::Notification::SecondTick) {
                        into.emplace_back(controller, row.invoke);
                    }
                }
            }
        }
    }

private:
    std::filesystem::path folder_;
    std::unique_ptr<Platform::Runtime> runtime_;
    Scripts::SetupRelated::MainScene scene_;
};

}  // namespace Brawnex::Bench
