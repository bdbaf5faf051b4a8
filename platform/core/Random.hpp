// The one random source of a game. Seeded, and the same sequence on every
// machine and compiler (the standard distributions are not), so a headless run
// with a seed repeats exactly.
#pragma once

#include <cstdint>

namespace Platform {

class Random {
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }
    void Seed(std::uint64_t seed);

    std::uint64_t NextU64();
    // Uniform in [0, 1).
    double NextDouble();
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    std::int32_t Range(std::int32_t minInclusive, std::int32_t maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);

private:
    std::uint64_t state_[4]{};
};

}  // namespace Platform
