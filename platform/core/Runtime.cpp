#include "platform/core/Runtime.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/core/Log.hpp"
#include "platform/core/audio/RecordingAudio.hpp"
#include "platform/core/view/ParticleEffect.hpp"

namespace Platform {
namespace {

thread_local Runtime* tCurrent = nullptr;

// The data folder of runtimes given none: one per process, in the shared
// temporary folder, named and created at once by mkdtemp so that no one else
// can have made it first. Removed at exit if nothing was written to it.
class ProcessDataFolder {
public:
    ProcessDataFolder() {
        std::error_code error;
        std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
        if (error) {
            temporary = "/tmp";
        }
        std::string pattern = (temporary / "brawnex-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            const int why = errno;
            Log::Error("cannot create a data folder like " + pattern + ": " + std::strerror(why) +
                       "; keeping data in ./brawnex-data");
            path_ = "brawnex-data";
            return;
        }
        path_ = pattern;
        created_ = true;
    }
    ProcessDataFolder(const ProcessDataFolder&) = delete;
    ProcessDataFolder& operator=(const ProcessDataFolder&) = delete;
    ~ProcessDataFolder() {
        if (created_) {
            std::error_code error;
            std::filesystem::remove(path_, error);  // only when empty
        }
    }

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    bool created_ = false;
};

const std::filesystem::path& DefaultDataFolder() {
    static const ProcessDataFolder folder;
    return folder.Path();
}

}  // namespace

Runtime::Runtime(RuntimeOptions options)
    : options_(std::move(options)),
      clock_(options_.clock ? options_.clock : std::make_shared<SystemClock>()),
      audio_(options_.audio ? options_.audio : std::make_shared<RecordingAudio>()),
      haptics_(options_.haptics ? options_.haptics : std::make_shared<RecordingHaptics>()),
      random_(options_.seed),
      storage_(options_.dataFolder.empty() ? DefaultDataFolder() : options_.dataFolder,
               options_.files),
      preferences_(storage_.Folder() / "preferences.json"),
      routines_(time_),
      previous_(tCurrent) {
    time_.fixedDeltaTime = options_.fixedDeltaTime;
    time_.maximumDeltaTime = options_.maximumDeltaTime;
    tCurrent = this;
}

Runtime::~Runtime() {
    // The scene goes first: its components may still stop routines or read time.
    scene_.reset();
    // Runtimes may end in any order: unlink this one wherever it sits in the
    // chain, or a later one would hand back a dangling "previous".
    if (tCurrent == this) {
        tCurrent = previous_;
        return;
    }
    for (Runtime* r = tCurrent; r != nullptr; r = r->previous_) {
        if (r->previous_ == this) {
            r->previous_ = previous_;
            return;
        }
    }
}

Runtime* Runtime::Current() {
    return tCurrent;
}

Scene& Runtime::NewScene(std::string name) {
    scene_.reset();
    scene_ = std::make_unique<Scene>(*this, std::move(name));
    scene_->GetTweens().SetReducedMotion(reducedMotion_);
    return *scene_;
}

void Runtime::SetReducedMotion(bool on) {
    reducedMotion_ = on;
    if (!scene_) {
        return;
    }
    scene_->GetTweens().SetReducedMotion(on);
    if (on) {
        // Dots in the air go at once, not at their effect's next update.
        for (ParticleEffect* effect : scene_->FindObjectsOfType<ParticleEffect>()) {
            effect->Stop(true);
        }
    }
}

void Runtime::SetTimeScale(float scale) {
    time_.timeScale = std::isfinite(scale) ? std::max(scale, 0.0f) : 1.0f;
}

void Runtime::SetTextScale(float scale) {
    // Smaller than the layout or absurdly large is no choice the game offers.
    textScale_ = std::isfinite(scale) ? std::clamp(scale, 1.0f, 2.0f) : 1.0f;
}

void Runtime::AdvanceTime(double realSeconds) {
    // A clock hiccup (negative or not a number) counts as no time at all.
    const double real = std::isfinite(realSeconds) ? std::max(realSeconds, 0.0) : 0.0;
    const double game = std::min(real, static_cast<double>(time_.maximumDeltaTime)) *
                        static_cast<double>(time_.timeScale);
    ++time_.frameCount;
    time_.unscaledDeltaTime = static_cast<float>(real);
    time_.deltaTime = static_cast<float>(game);
    time_.unscaledTime += real;
    time_.time += game;
    fixedAccumulator_ += game;
}

void Runtime::RunFixedSteps() {
    const float frameDelta = time_.deltaTime;
    const double step = time_.fixedDeltaTime;
    int steps = 0;
    time_.inFixedStep = true;
    time_.deltaTime = time_.fixedDeltaTime;
    while (step > 0 && fixedAccumulator_ >= step && steps < options_.maxFixedStepsPerFrame) {
        fixedAccumulator_ -= step;
        time_.fixedTime += step;
        ++steps;
        scene_->RunFixedUpdate();
    }
    if (steps == options_.maxFixedStepsPerFrame) {
        fixedAccumulator_ = std::min(fixedAccumulator_, step);
    }
    time_.inFixedStep = false;
    time_.deltaTime = frameDelta;
}

void Runtime::Frame(double realSeconds) {
    // 1. Clamp and scale this frame's time.
    AdvanceTime(realSeconds);
    if (!scene_) {
        queue_.Drain();
        routines_.ResumeDue();
        return;
    }
    // 2. Results that other threads handed over since the last frame.
    queue_.Drain();
    // 3. Components created since the last frame start before they update.
    scene_->StartPending();
    // 4. Fixed steps for the game time that has built up.
    RunFixedSteps();
    // 5. Per-frame update.
    scene_->RunUpdate();
    // 5b. Tweens, on game or real time.
    scene_->GetTweens().Tick(time_);
    // 6. Routines whose wait is over.
    routines_.ResumeDue();
    // 7. After-frame update.
    scene_->RunLateUpdate();
    // 7b. With motion reduced, tweens that routines or late updates started
    // end in this frame too.
    scene_->GetTweens().Settle();
    // 8. Destruction asked for during the frame.
    scene_->FlushDestroyed();
}

void Runtime::SetApplicationPaused(bool paused) {
    if (paused == applicationPaused_) {
        return;
    }
    applicationPaused_ = paused;
    if (scene_) {
        scene_->SendApplicationPause(paused);
    }
}

}  // namespace Platform
