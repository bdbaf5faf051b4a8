// A sound held in memory: mono samples in [-1, 1] at one sample rate. Clips
// are made once and shared read-only (sources, the mixer and the audio thread
// hold them by shared pointer).
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Platform {

struct SoundClip {
    std::string name;
    int sampleRate = 22050;
    std::vector<float> samples;

    double Seconds() const {
        return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0;
    }
};

using ClipRef = std::shared_ptr<const SoundClip>;

}  // namespace Platform
