// Writes a clip as a 16-bit mono PCM WAV file.
#pragma once

#include <filesystem>
#include <string>

#include "platform/core/Result.hpp"
#include "platform/core/audio/SoundClip.hpp"

namespace Platform {

// The bytes of the WAV file of `clip`.
std::string WavBytes(const SoundClip& clip);

Result<void> WriteWav(const SoundClip& clip, const std::filesystem::path& file);

}  // namespace Platform
