/*
 * Sounds go out through one SDL device: game calls change voices in a Mixer, and SDL's audio
 * thread pulls mono float samples from that same Mixer, so the two sides meet under the device
 * lock. Open must succeed before anything is heard; when it fails, the caller gets a
 * RecordingAudio in place of the device. Rumble is separate: it looks for a controller once, at
 * construction, and turns a pulse into a log line when no controller takes it.
 */
#include "platform/sdl/SdlAudio.hpp"

#include <SDL.h>

#include <algorithm>
#include <span>
#include <string>

#include "platform/core/Log.hpp"
#include "platform/core/audio/Mixer.hpp"
#include "platform/core/audio/RecordingAudio.hpp"

namespace Platform {
namespace {

constexpr int kSampleRate = 44100;
// 1024 frames at 44100 Hz last about 23 ms, so a changed voice can take about that long to be
// heard. A smaller block reacts sooner but leaves the mixer less time.
constexpr Uint16 kFramesPerCallback = 1024;

// Every call that touches the voices holds SDL's lock of the audio thread,
// so the callback never mixes a half-changed voice.
class SdlAudio final : public AudioDevice {
public:
    SdlAudio() = default;
    // The device holds this object's address as its callback data, so the object must stay where
    // it was made.
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override {
        // Closing the device ends the callbacks. That has to happen here, before the members go,
        // because the callback reads mixer_.
        if (device_ != 0) {
            SDL_CloseAudioDevice(device_);
        }
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // False (the reason logged) when SDL has no device to give.
    bool Open() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("no audio: ") + SDL_GetError() +
                         "; sounds are recorded, not heard");
            return false;
        }
        SDL_AudioSpec wanted{};
        wanted.freq = kSampleRate;
        wanted.format = AUDIO_F32SYS;
        wanted.channels = 1;
        wanted.samples = kFramesPerCallback;
        wanted.callback = &SdlAudio::Callback;
        wanted.userdata = this;
        SDL_AudioSpec got{};
        // The 0 for allowed changes makes SDL convert to whatever the hardware wants, so the
        // callback keeps getting 44100 Hz mono floats, the rate mixer_ was built with.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
        if (device_ == 0) {
            Log::Warning(std::string("no audio device: ") + SDL_GetError() +
                         "; sounds are recorded, not heard");
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        Log::Info(std::string("audio on ") + SDL_GetCurrentAudioDriver() + ", " +
                  std::to_string(got.freq) + " Hz");
        // SDL opens a device paused; the callback starts to run from here.
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }

    VoiceId Play(const ClipRef& clip, const VoiceSettings& settings, std::string_view) override {
        Lock lock(device_);
        // The result is worked out before the lock's destructor runs, so the whole mixer call is
        // covered.
        return mixer_.Play(clip, settings);
    }
    void Stop(VoiceId voice) override {
        Lock lock(device_);
        mixer_.Stop(voice);
    }
    void SetVolume(VoiceId voice, float volume) override {
        Lock lock(device_);
        mixer_.SetVolume(voice, volume);
    }
    void SetPitch(VoiceId voice, float pitch) override {
        Lock lock(device_);
        mixer_.SetPitch(voice, pitch);
    }
    bool IsPlaying(VoiceId voice) const override {
        Lock lock(device_);
        return mixer_.IsPlaying(voice);
    }
    void SetMasterVolume(float volume) override {
        Lock lock(device_);
        mixer_.SetMasterVolume(volume);
    }
    float GetMasterVolume() const override {
        Lock lock(device_);
        return mixer_.GetMasterVolume();
    }

private:
    // Holds the device's lock for one scope. An id of 0 means no device is open, hence no callback
    // to keep out, and both lock and unlock are skipped.
    struct Lock {
        explicit Lock(SDL_AudioDeviceID id) : device(id) {
            if (device != 0) {
                SDL_LockAudioDevice(device);
            }
        }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        ~Lock() {
            if (device != 0) {
                SDL_UnlockAudioDevice(device);
            }
        }
        SDL_AudioDeviceID device;
    };

    static void Callback(void* self, Uint8* stream, int bytes) {
        auto* out = reinterpret_cast<float*>(stream);
        // SDL gives the length in bytes: 4096 bytes are 1024 floats, which with one channel are
        // 1024 frames.
        const auto count = static_cast<std::size_t>(bytes) / sizeof(float);
        // No Lock here, since SDL already holds the device's lock while it runs the callback.
        static_cast<SdlAudio*>(self)->mixer_.Mix(std::span<float>(out, count));
    }

    SDL_AudioDeviceID device_ = 0;
    Mixer mixer_{kSampleRate};
};

class SdlHaptics final : public HapticDevice {
public:
    SdlHaptics() {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
            Log::Info(std::string("no game controllers: ") + SDL_GetError() +
                      "; vibrations are logged");
            return;
        }
        // Set only after the subsystem started, so the destructor undoes no more than was done.
        initialised_ = true;
        // The search ends at the first controller that opens; one plugged in later is not picked
        // up.
        for (int i = 0; i < SDL_NumJoysticks() && controller_ == nullptr; ++i) {
            if (SDL_IsGameController(i) == SDL_TRUE) {
                controller_ = SDL_GameControllerOpen(i);
            }
        }
        if (controller_ == nullptr) {
            Log::Info("no game controller to rumble; vibrations are logged");
        }
    }
    SdlHaptics(const SdlHaptics&) = delete;
    SdlHaptics& operator=(const SdlHaptics&) = delete;
    ~SdlHaptics() override {
        if (controller_ != nullptr) {
            SDL_GameControllerClose(controller_);
        }
        if (initialised_) {
            SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        }
    }

    void Rumble(std::string_view kind, float strength, int milliseconds) override {
        // Clamped first, since a value outside 0..1 would not fit 16 bits: 0.5 becomes 32767, and
        // 1.7 counts as 1 and becomes 65535.
        const auto level = static_cast<Uint16>(std::clamp(strength, 0.0f, 1.0f) * 0xffff);
        const auto duration = static_cast<Uint32>(std::max(milliseconds, 0));
        // SDL returns 0 on success, so a controller that refuses the rumble falls through to the
        // log line as well.
        if (controller_ != nullptr &&
            SDL_GameControllerRumble(controller_, level, level, duration) == 0) {
            return;
        }
        Log::Info("vibration " + std::string(kind) + " (" + std::to_string(milliseconds) +
                  " ms): no rumble device");
    }

private:
    SDL_GameController* controller_ = nullptr;
    bool initialised_ = false;
};

}  // namespace

std::shared_ptr<AudioDevice> OpenSdlAudio() {
    auto audio = std::make_shared<SdlAudio>();
    if (audio->Open()) {
        return audio;
    }
    return std::make_shared<RecordingAudio>();
}

std::shared_ptr<HapticDevice> OpenSdlHaptics() {
    return std::make_shared<SdlHaptics>();
}

}  // namespace Platform
