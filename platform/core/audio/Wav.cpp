/*
 * Encodes a clip as a 16-bit mono PCM WAV file, built whole in memory and then written in one go.
 */
#include "platform/core/audio/Wav.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace Platform {
namespace {

// Lowest byte first, as WAV requires: 22050 in 4 bytes becomes 22 56 00 00 in hex.
void Put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xffu));
    }
}

}  // namespace

std::string WavBytes(const SoundClip& clip) {
    const auto dataBytes = static_cast<std::uint32_t>(clip.samples.size() * 2);
    const auto rate = static_cast<std::uint32_t>(clip.sampleRate);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // Counts all that follows this field: the 44-byte header less its first 8 bytes, plus the
    // data. Two samples give 40.
    Put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);        // size of the format chunk
    Put(out, 1, 2);         // PCM
    Put(out, 1, 2);         // mono
    Put(out, rate, 4);      // samples per second
    Put(out, rate * 2, 4);  // bytes per second
    Put(out, 2, 2);         // bytes per frame
    Put(out, 16, 2);        // bits per sample
    out += "data";
    Put(out, dataBytes, 4);
    for (float sample : clip.samples) {
        const float clamped = std::isfinite(sample) ? std::clamp(sample, -1.0f, 1.0f) : 0.0f;
        // The clamp keeps this within 16 bits: -1 becomes -32767 and 1 becomes 32767.
        const auto value = static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
        Put(out, static_cast<std::uint16_t>(value), 2);
    }
    return out;
}

Result<void> WriteWav(const SoundClip& clip, const std::filesystem::path& file) {
    // Empties an existing file at once, so its old content is gone even if the write then fails.
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    if (!stream) {
        return Error{file.string(), "cannot be opened for writing"};
    }
    const std::string bytes = WavBytes(clip);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Pushes out buffered bytes, so that a failure to write them shows in the check below.
    stream.flush();
    if (!stream) {
        return Error{file.string(), "could not be written"};
    }
    return {};
}

}  // namespace Platform
