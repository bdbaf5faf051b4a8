// The frame driver: owns the scene, time, routines, clock, random source,
// storage, preferences and the main-thread queue of one running game.
// The desktop feeds Frame() real frame times; tests and the simulator feed
// fixed steps. Main thread only, except MainThreadQueue::Post.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Clock.hpp"
#include "platform/core/MainThreadQueue.hpp"
#include "platform/core/Preferences.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Routine.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/Storage.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/audio/AudioDevice.hpp"
#include "platform/core/audio/Haptics.hpp"

namespace Platform {

struct RuntimeOptions {
    std::shared_ptr<Clock> clock;      // the system clock when empty
    std::uint64_t seed = 0;            // seed of the random source
    std::filesystem::path dataFolder;  // persistent data; a temporary folder when empty
    std::shared_ptr<FileSystem> files =
        nullptr;  // what the storage writes through; the real disk when empty
    // Where sounds and vibrations go; recorded, never heard, when empty.
    std::shared_ptr<AudioDevice> audio = nullptr;
    std::shared_ptr<HapticDevice> haptics = nullptr;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    int maxFixedStepsPerFrame = 8;  // a long frame does not trigger a spiral of fixed steps
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime most recently created on this thread and still alive.
    static Runtime* Current();

    // Replaces the current scene (the old one is destroyed). Compose it, then
    // Activate() it, or let the first frame do so.
    Scene& NewScene(std::string name);
    Scene* GetScene() const { return scene_.get(); }

    // Advances everything by one frame of `realSeconds` of real time.
    void Frame(double realSeconds);

    // The app goes to the background (true) or comes back (false).
    void SetApplicationPaused(bool paused);
    bool IsApplicationPaused() const { return applicationPaused_; }

    const Time& GetTime() const { return time_; }
    void SetTimeScale(float scale);
    // How much larger than the layout's own size text is drawn (the player's
    // text size); labels grown past their rect shrink back into it.
    float GetTextScale() const { return textScale_; }
    void SetTextScale(float scale);

    // The player's reduced-motion comfort: tweens jump to their end (loops
    // rest), particle effects neither emit nor keep their dots, looks that
    // pulse or shake hold still. On the runtime, not the scene, so that it
    // outlives every scene change (the loading scene, then the game's).
    void SetReducedMotion(bool on);
    bool ReducedMotion() const { return reducedMotion_; }

    Clock& GetClock() const { return *clock_; }
    const std::shared_ptr<Clock>& GetClockPtr() const { return clock_; }
    Random& GetRandom() { return random_; }
    Storage& GetStorage() { return storage_; }
    const Storage& GetStorage() const { return storage_; }
    Preferences& GetPreferences() { return preferences_; }
    const Preferences& GetPreferences() const { return preferences_; }
    MainThreadQueue& GetMainThreadQueue() { return queue_; }
    RoutineScheduler& GetRoutines() { return routines_; }
    AudioDevice& GetAudio() const { return *audio_; }
    HapticDevice& GetHaptics() const { return *haptics_; }

private:
    void AdvanceTime(double realSeconds);
    void RunFixedSteps();

    RuntimeOptions options_;
    Time time_;
    std::shared_ptr<Clock> clock_;
    std::shared_ptr<AudioDevice> audio_;
    std::shared_ptr<HapticDevice> haptics_;
    Random random_;
    Storage storage_;
    Preferences preferences_;
    MainThreadQueue queue_;
    RoutineScheduler routines_;
    std::unique_ptr<Scene> scene_;
    double fixedAccumulator_ = 0;
    bool applicationPaused_ = false;
    float textScale_ = 1;
    bool reducedMotion_ = false;
    Runtime* previous_ = nullptr;
};

}  // namespace Platform
