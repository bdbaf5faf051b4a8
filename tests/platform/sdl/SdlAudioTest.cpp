// The SDL sound device: with SDL's dummy driver the callback mixes and a
// one-shot ends by itself; with no usable driver the sounds are recorded.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <memory>
#include <thread>

#include "platform/core/audio/RecordingAudio.hpp"
#include "platform/sdl/SdlAudio.hpp"

namespace {

Platform::ClipRef ShortClip() {
    return std::make_shared<const Platform::SoundClip>(
        Platform::SoundClip{"short", 22050, std::vector<float>(1102, 0.25f)});
}

TEST(SdlAudio, WithoutAUsableDriverSoundsAreRecorded) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const auto audio = Platform::OpenSdlAudio();
    ::unsetenv("SDL_AUDIODRIVER");
    EXPECT_NE(dynamic_cast<Platform::RecordingAudio*>(audio.get()), nullptr);
}

TEST(SdlAudio, TheDummyDriverMixesAndEndsAOneShot) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto audio = Platform::OpenSdlAudio();
    ::unsetenv("SDL_AUDIODRIVER");
    ASSERT_EQ(dynamic_cast<Platform::RecordingAudio*>(audio.get()), nullptr);
    const auto loop = audio->Play(ShortClip(), {.loop = true}, "loop");
    const auto once = audio->Play(ShortClip(), {}, "once");
    EXPECT_TRUE(audio->IsPlaying(once));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (audio->IsPlaying(once) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_FALSE(audio->IsPlaying(once));  // 50 ms of sound, mixed away
    EXPECT_TRUE(audio->IsPlaying(loop));
    audio->Stop(loop);
    EXPECT_FALSE(audio->IsPlaying(loop));
    audio->SetMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(audio->GetMasterVolume(), 0.5f);
}

TEST(SdlAudio, WithoutAGameControllerAPulseIsOnlyLogged) {
    const auto haptics = Platform::OpenSdlHaptics();
    haptics->Rumble("heavy", 0.9f, 35);  // must not fail without a device
    SUCCEED();
}

}  // namespace
