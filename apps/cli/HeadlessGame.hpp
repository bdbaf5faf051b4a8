// The game without a window: one boot, frame stepping with a fake wall clock
// that follows play time, and the things a player can do. `run`, `sim` and
// `screenshot` all play through this class, so they play the same game.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Notification.hpp"
#include "engine/editable/ButtonType.hpp"
#include "game/data/TutorialElement.hpp"
#include "game/scenes/LoadingScene.hpp"
#include "game/scenes/MainScene.hpp"
#include "idle_engine/IdleEnums.hpp"
#include "platform/core/Button.hpp"
#include "platform/core/Clock.hpp"
#include "platform/core/Runtime.hpp"
#include "platform/core/audio/Haptics.hpp"
#include "platform/core/audio/RecordingAudio.hpp"
#include "platform/core/services/SandboxStore.hpp"
#include "platform/core/services/SimulatedAdNetwork.hpp"

namespace Dovrak::Engine::Core {
class NotificationParam;
}
namespace Platform {
class HttpClient;
}
namespace Dovrak::Engine::Editable {
class ButtonScript;
}

namespace Brawnex::Cli {

struct HeadlessGameOptions {
    std::uint64_t seed = 0;
    std::filesystem::path dataDir = "brawnex-data";
    std::optional<std::filesystem::path> assets = std::nullopt;  // the build's assets/ when empty
    Platform::LocalTime start{};  // the wall clock at the first frame
    // What the data folder is written through; the real disk when empty.
    std::shared_ptr<Platform::FileSystem> files = nullptr;
    // The services file; "services.json" in the data folder when empty.
    std::optional<std::filesystem::path> servicesFile = std::nullopt;
    // The device locale's region ("DE"); a headless run has no device, so
    // none unless given.
    std::optional<std::string> locale = std::nullopt;
};

// One game. It must be created, played and destroyed on one thread (the
// object table, App() and Runtime::Current() belong to the thread); games on
// different threads do not share anything.
class HeadlessGame {
public:
    using Notification = Dovrak::Engine::Core::Notification;
    using Observer = std::function<void(Notification,
                                        const Dovrak::Engine::Core::NotificationParam*, int depth)>;

    explicit HeadlessGame(HeadlessGameOptions options);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Runs the loading scene, off the play clock, until it switches to the
    // main scene or waits for the player (a consent screen); frames then
    // carry it on. False (with the reason in `error`) when the scene data
    // cannot be loaded.
    bool Boot(std::string& error);
    // The loading scene is still up (App() is null until it switches).
    bool InLoadingScene() const { return scene_.app == nullptr; }
    // The consent screen's parts, tapped as a player taps them: "confirm" and
    // "consent" (the sliders), "validate", "policy". Why nothing was tapped, or empty.
    std::string TapConsent(const std::string& part);
    // The stored launch decisions, for progress lines: "law=GDPR country=DE ...".
    std::string LaunchLine() const;
    // Frames and real seconds the launch took inside Boot, not counted as play.
    std::uint64_t BootFrames() const { return bootFrames_; }
    double BootSeconds() const { return bootSeconds_; }
    // Called for every notification delivered, nested ones with their depth.
    // Keep it cheap: it runs tens of thousands of times per simulated minute.
    void SetObserver(Observer observer);

    // One frame of `dt` real seconds; the wall clock moves with play time.
    void Frame(double dt);

    // A tap on a button: its type goes to the button controller, which
    // ignores it while the game is paused (as it does a player's tap). An
    // upgrade button that the screen shows disabled, locked or complete is not
    // pressed (a player's tap cannot buy through it): the reason is returned,
    // empty when the tap was delivered.
    std::string Press(Dovrak::Engine::Editable::ButtonType button);
    // Why the screen would refuse a tap on this button now, or empty.
    std::string WhyPressRefused(Dovrak::Engine::Editable::ButtonType button) const;
    // A tap on the tutorial's own button of a step.
    void PressTutorial(Scripts::Data::TutorialType step);
    // The choice in the client pop-up (first choice, or a switch later).
    void ChooseClient(Dovrak::IdleGameEngine::IdleLevelClientType client, bool first);
    // A pick in the trivia panel, as its answer buttons make it: "right",
    // "wrong", or "1" to "3" (the sheet's order). What was answered, or why
    // nothing was (no question on offer).
    std::string AnswerTrivia(const std::string& answer);
    // The app goes to the background, the wall clock moves on, the app comes back.
    void Background(double seconds);
    void MoveClock(double seconds);
    void SetClock(Platform::LocalTime time) { clock_->Set(time); }
    // With no integers, no param; else a param holding them.
    void Notify(Notification notification, const std::vector<std::int32_t>& ints = {});
    void NotifyInt(Notification notification, std::int32_t value);
    // A phone closes an app by sending it to the background first; the game saves.
    void Close() { runtime_.SetApplicationPaused(true); }

    // Answers the ad on screen (or the next one shown); why it cannot, or empty.
    std::string AnswerAd(Platform::AdAnswer answer);
    // The simulated ad network the game uses ("ads.json" of the assets); null before Boot.
    Platform::SimulatedAdNetwork* GetAdNetwork() const { return adNetwork_.get(); }

    // Why a press would change nothing (the game stays silent), or empty.
    std::string WhyPressIgnored(Dovrak::Engine::Editable::ButtonType button) const;

    double Played() const { return played_; }
    std::uint64_t Backgrounds() const { return backgrounds_; }
    Dovrak::Engine::Core::ApplicationGame* App() const { return scene_.app; }
    Platform::Runtime& GetRuntime() { return runtime_; }
    const Platform::Runtime& GetRuntime() const { return runtime_; }
    const Platform::FakeClock& GetClock() const { return *clock_; }
    // What would have been heard and felt, told to their listeners as it
    // happens (run --trace) and not kept.
    Platform::RecordingAudio& GetAudio() { return *audio_; }
    Platform::RecordingHaptics& GetHaptics() { return *haptics_; }
    // The sandbox store the game buys from (set up by Boot).
    Platform::SandboxStore* Store() const { return store_.get(); }

private:
    bool SwitchToMain(std::string& error);

    HeadlessGameOptions options_;
    std::shared_ptr<Platform::FakeClock> clock_;
    std::shared_ptr<Platform::RecordingAudio> audio_;
    std::shared_ptr<Platform::RecordingHaptics> haptics_;
    Platform::Runtime runtime_;
    std::shared_ptr<Platform::SimulatedAdNetwork> adNetwork_;
    // After the runtime: its callbacks go through the runtime's queue.
    std::unique_ptr<Platform::HttpClient> http_;
    Scripts::SetupRelated::MainSceneOptions sceneOptions_;
    Scripts::SetupRelated::LoadingScene loading_;
    std::shared_ptr<Platform::SandboxStore> store_;
    Scripts::SetupRelated::MainScene scene_;
    std::uint64_t bootFrames_ = 0;
    double bootSeconds_ = 0;
    Platform::Ref<Platform::Button> pressButton_;
    Platform::Ref<Dovrak::Engine::Editable::ButtonScript> pressScript_;
    Observer observer_;
    double played_ = 0;
    std::int64_t clockMillis_ = 0;  // wall-clock milliseconds already added for play time
    std::uint64_t backgrounds_ = 0;
};

}  // namespace Brawnex::Cli
