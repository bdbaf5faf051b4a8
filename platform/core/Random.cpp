/*
 * Expands one seed into four state words and feeds every kind of draw from the same generator
 * step. Any draw therefore moves the one shared sequence forward, so adding, removing or
 * reordering calls changes all later results for a given seed.
 */
#include "platform/core/Random.hpp"

namespace Platform {
namespace {

std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) {
    // Needs k from 1 to 63, since shifting by the full 64 bits is undefined.
    return (x << k) | (x >> (64 - k));
}

}  // namespace

void Random::Seed(std::uint64_t seed) {
    // SplitMix64 advances the local seed on each pass, so the four words differ and even seed 0
    // avoids the all-zero state, which the generator could never leave.
    for (auto& s : state_) {
        s = SplitMix64(seed);
    }
}

// xoshiro256**: small, fast and well tested.
std::uint64_t Random::NextU64() {
    const std::uint64_t result = Rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 45);
    return result;
}

double Random::NextDouble() {
    return static_cast<double>(NextU64() >> 11) * 0x1.0p-53;
}

std::int32_t Random::Range(std::int32_t minInclusive, std::int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps the draw exactly uniform.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    std::uint64_t r = NextU64();
    // The limit is a multiple of span, so every remainder is equally likely. For span 10 it ends
    // in 610, and the five highest 64-bit values are redrawn.
    while (r >= limit) {
        r = NextU64();
    }
    return static_cast<std::int32_t>(static_cast<std::int64_t>(minInclusive) +
                                     static_cast<std::int64_t>(r % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    // Dividing by 2^53 - 1, the largest 53-bit value, lets u reach exactly 1, unlike NextDouble.
    const double u = static_cast<double>(NextU64() >> 11) / static_cast<double>((1ull << 53) - 1);
    return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * u);
}

}  // namespace Platform
